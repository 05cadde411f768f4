// The main window's editing tools: find, replace a track's file, rename, automatic renaming, the
// structure editor and play.
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>

#include "app/frm_principal.h"
#include "app/ui_acoes_edicao.h"
#include "tools/auto_renomear.h"
#include "tools/estrutura.h"
#include "tools/frm_estrutura.h"
#include "tools/frm_localizar.h"
#include "tools/frm_renameall.h"
#include "tools/frm_renomear.h"
#include "tools/renomear.h"
#include "tools/reproduzir.h"
#include "tools/substituir_arquivo.h"

using namespace korvan;

void Tform_principal_korvan::localizar_faixaExecute() {
    // One row at a time while the window is open, so a chosen result shows as the one current row.
    lista_musicas_mp3->setSelectionMode(QAbstractItemView::SingleSelection);
    // No row stays selected or current while the find window opens, so each result it chooses is
    // the only one marked; definir_foco(-1) clears the model's focus row as well.
    faixas_.desmarcar_todas();
    lista_musicas_mp3->selectionModel()->clearCurrentIndex();
    faixas_.definir_foco(-1);
    atualizar_selecionadas();

    Tform_localizar form_localizar(faixas_, lerid_, this);
    acoes_texto->usar_em(form_localizar.trecho);
    // Each faixa_escolhida from the window goes through tornar_atual, which clears every
    // selection, makes that row current and scrolls to it, while the window stays open.
    connect(&form_localizar, &Tform_localizar::faixa_escolhida, this,
            &Tform_principal_korvan::tornar_atual);
    executar_modal(form_localizar);

    // The list returns to extended selection once the window closes, and the row left current by
    // the last chosen result is selected again; with no result, atual is below zero and nothing is
    // selected.
    lista_musicas_mp3->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const int atual = faixas_.linha_atual();
    if (atual >= 0) faixas_.selecionar(atual, true);
    atualizar_selecionadas();
}

void Tform_principal_korvan::substituir_arquivoExecute() {
    bool substituido = false;
    // The replacement runs inside registrar_edicao so it can be undone; substituido is set by the
    // lambda while it runs.
    registrar_edicao(
        [&] {
            substituido = substituir_arquivo_faixa(faixas_, ui_, lerid_, faixas_.linha_atual());
        },
        lerid_(entrada::acao_substituir_faixa));
    // When nothing was replaced, the file list, file total and project status are left as they
    // were.
    if (!substituido) return;
    if (remove_list->isChecked()) atualizar_lista_arquivos();
    atualizar_total_arquivos();
    atualizar_status_projeto();
}

void Tform_principal_korvan::renomear_arquivoExecute() {
    const int atual = faixas_.linha_atual();
    // Without a current row there is no track to rename, and no window opens.
    if (atual < 0) return;
    Tform_renomear form_renomear(lerid_, ui_, this);
    form_renomear.nome_arquivo->setText(faixas_.titulo(atual));
    form_renomear.nome_arquivo->selectAll();
    acoes_texto->usar_em(form_renomear.nome_arquivo);
    // The window checks each title with titulo_livre for the row captured here by value, before it
    // lets itself be accepted.
    form_renomear.titulo_aceito = [this, atual](const QString& titulo) {
        return titulo_livre(faixas_, ui_, lerid_, atual, titulo);
    };
    if (executar_modal(form_renomear) != QDialog::Accepted) return;
    // The rename is recorded only after the window is accepted; the form still lives on the stack,
    // so its text box is read after the modal loop returns.
    registrar_edicao(
        [&] { renomear_faixa(faixas_, ui_, lerid_, atual, form_renomear.nome_arquivo->text()); },
        lerid_(entrada::acao_renomear_faixa));
}

void Tform_principal_korvan::auto_renomeacaoExecute() {
    Tform_renameall form_renameall(lerid_, ui_, this);
    for (QLineEdit* caixa :
         {form_renameall.rz_subst, form_renameall.rz_por, form_renameall.rz_termoadd})
        acoes_texto->usar_em(caixa);
    // The window hands its rules to verificar_renomeacao, which checks them against the current
    // tracks before the renaming is accepted.
    form_renameall.verificar = [this](const regras_renomeacao& regras) {
        return verificar_renomeacao(faixas_, regras, ui_, lerid_);
    };
    if (executar_modal(form_renameall) != QDialog::Accepted) return;
    registrar_edicao([&] { auto_renomear(faixas_, ui_, lerid_, form_renameall.regras()); },
                     lerid_(entrada::acao_renomeacao_automatica));
    atualizar_selecionadas();
}

void Tform_principal_korvan::editar_estruturaExecute() {
    Tform_estrutura form_estrutura(faixas_.linhas(), lerid_, this);
    acoes_texto->usar_em(form_estrutura.buscar_musica);
    // The window's confirmation checks the new order against the track count as it is when the
    // user confirms.
    form_estrutura.confirmar = [this](const QStringList& nova_ordem) {
        return estrutura_confirmada(faixas_.quantidade(), nova_ordem, ui_, lerid_);
    };
    if (executar_modal(form_estrutura) != QDialog::Accepted) return;
    bool aplicada = false;
    registrar_edicao([&] { aplicada = aplicar_estrutura(faixas_, form_estrutura.nova_ordem()); },
                     lerid_(entrada::acao_editar_estrutura));
    if (!aplicada) return;
    // Tracks left out of the new order come back into the file list while hiding is on.
    if (remove_list->isChecked()) atualizar_lista_arquivos();
    atualizar_total_arquivos();
    atualizar_status_projeto();
}

void Tform_principal_korvan::reproduzirExecute() {
    reproduzir_faixa(faixas_, ui_, lerid_, faixas_.linha_atual());
}

void Tform_principal_korvan::lista_musicas_mp3DblClick(const QModelIndex& indice) {
    // A double click below the last row reaches no row and plays nothing.
    if (indice.isValid()) reproduzir_faixa(faixas_, ui_, lerid_, indice.row());
}
