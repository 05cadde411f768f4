// The main window's list commands: the formatted list opens the list generation window, the
// unformatted one writes the track rows as they stand.
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "app/frm_principal.h"
#include "app/ui_acoes_edicao.h"
#include "listgen/exportar_lista.h"
#include "listgen/frm_gerar_lista_mp3.h"
#include "platform/interacao.h"
#include "settings/entradas.h"
#include "settings/lembrancas.h"

using namespace korvan;

void Tform_principal_korvan::gerar_listaExecute() {
    if (faixas_.quantidade() == 0) {
        ui_.mensagem(lerid_(entrada::aviso_projeto_sem_faixas_lista), icone_mensagem::aviso,
                     botao_ok);
        return;
    }
    // The list window and its own dialogs run through the main window's modal runner, their
    // text boxes with the shared edit menu.
    const auto executar = [this](QDialog& dialogo) {
        for (QLineEdit* caixa : dialogo.findChildren<QLineEdit*>()) acoes_texto->usar_em(caixa);
        return executar_modal(dialogo);
    };
    Tform_gerar_lista_mp3 form_gerar_lista_mp3(faixas_, lerid_, ui_, this);
    form_gerar_lista_mp3.executar_modal = executar;
    form_gerar_lista_mp3.projeto_aberto = projeto_.arquivo_aberto();
    form_gerar_lista_mp3.nome_sugerido = nome_projeto();
    executar(form_gerar_lista_mp3);
}

void Tform_principal_korvan::SemFormatao1Click() {
    exportar_sem_formatacao(
        ui_, lerid_, faixas_.linhas(),
        {nome_projeto(), ler_abrir_depois_de_exportar(), projeto_.arquivo_aberto()});
}

QString Tform_principal_korvan::nome_projeto() const {
    const QString& arquivo = projeto_.arquivo_aberto();
    return arquivo.isEmpty() ? QString() : QFileInfo(arquivo).completeBaseName();
}
