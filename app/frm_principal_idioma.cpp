// The main window's language: loading the chosen language and the language window.
#include "app/frm_principal.h"
#include "app/ui_traducao_qt.h"
#include "platform/erro.h"
#include "platform/interacao.h"
#include "settings/frm_idiomas.h"

using namespace korvan;

void Tform_principal_korvan::carregar_traducao() {
    const QString arquivo = arquivo_idioma();
    if (arquivo != idioma_nao_encontrado) lerid_ = carregar_idioma(arquivo);
    aplicar_idioma();
}

void Tform_principal_korvan::DefinirIdioma1Click() {
    Tform_idiomas form_idiomas(lerid_, ui_, this);
    form_idiomas.listar_idiomas();
    form_idiomas.selecionar_idioma(ler_idioma_definido());
    form_idiomas.idioma_escolhidoChange();
    if (executar_modal(form_idiomas) != QDialog::Accepted) return;
    // Nothing selected (the remembered language is not in the folder): nothing changes.
    const QString nome = form_idiomas.idioma_selecionado();
    if (nome.isEmpty()) return;
    try {
        definir_idioma(nome);
    } catch (const erro_korvan& erro) {
        ui_.mensagem(erro.texto(), icone_mensagem::erro, botao_ok);
        return;
    }
    carregar_traducao();
    // The toolkit's own buttons and dialogs follow (the start-up installed them for the first).
    const QString arquivo = arquivo_idioma();
    if (arquivo != idioma_nao_encontrado) instalar_traducao_qt(localidade_idioma(arquivo));
}
