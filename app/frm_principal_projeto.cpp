// The main window's handlers for the project file, help and about.
#include "app/frm_principal.h"
#include "platform/interacao.h"
#include "settings/ajuda.h"
#include "settings/frm_sobre.h"
#include "settings/idioma.h"

using namespace korvan;

void Tform_principal_korvan::novo_arqExecute() {
    projeto_.perguntar_salvar();
}

void Tform_principal_korvan::abrir_arquivoExecute() {
    const QString caminho = ui_.escolher_arquivo_abrir(projeto_.pedido_abrir());
    if (caminho.isEmpty()) return;
    // A file that is not a project leaves the open one as it is, so it is read before the
    // unsaved-changes question.
    const std::optional<QStringList> linhas = projeto_.ler_projeto(caminho);
    if (!linhas || !projeto_.perguntar_salvar()) return;
    projeto_.abrir_linhas(caminho, *linhas);
}

void Tform_principal_korvan::salvarExecute() {
    if (projeto_.arquivo_aberto().isEmpty()) {
        salvar_arquivo_comoExecute();
    } else {
        projeto_.salvar_projeto(projeto_.arquivo_aberto(), true);
    }
}

void Tform_principal_korvan::salvar_arquivo_comoExecute() {
    const QString caminho = ui_.escolher_arquivo_salvar(projeto_.pedido_salvar());
    if (!caminho.isEmpty()) projeto_.salvar_projeto(caminho, true);
}

void Tform_principal_korvan::Sair1Click() {
    close();
}

void Tform_principal_korvan::Ajuda2Click() {
    abrir_ajuda(ui_, arquivo_ajuda(arquivo_idioma()));
}

void Tform_principal_korvan::Sobre1Click() {
    Tform_sobre form_sobre(lerid_, this);
    executar_modal(form_sobre);
}
