// The main window's handlers for the folder tree, the file list and the track list: adding,
// removing, moving and selecting tracks, and the alert panel.
#include <QCheckBox>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTableView>
#include <QTreeView>

#include "app/frm_principal.h"
#include "platform/caminhos.h"
#include "widgets/modelo_arvore_pastas.h"
#include "tracklist/frm_faixa.h"
#include "tracklist/frm_substituir.h"
#include "tracklist/funcoes.h"
#include "tracklist/lista_arquivos.h"
#include "tracklist/reordenar.h"

using namespace korvan;

// The file list.

void Tform_principal_korvan::lista_diretoriosChange() {
    const QString pasta = modelo_pastas->filePath(lista_diretorios->currentIndex());
    if (pasta.isEmpty()) return;
    diretorio_escolhido->setText(QDir::toNativeSeparators(pasta));
    listar_pasta_escolhida();
}

void Tform_principal_korvan::remove_listClick() {
    if (diretorio_escolhido->text().isEmpty()) return;
    listar_pasta_escolhida();
}

void Tform_principal_korvan::listar_pasta_escolhida() {
    // The files are read away from the window, which stays usable even when the folder's volume
    // stops answering. Until they come the list is empty: the entries of the folder chosen before
    // would be added from this one.
    pasta_aguardada_ = diretorio_escolhido->text();
    listagem_ = listagem_pasta{};
    mostrar_arquivos({});
    atualizar_total_arquivos();
    leitura_pastas_->ler(pasta_aguardada_);
}

void Tform_principal_korvan::pasta_lida(const listagem_pasta& listagem) {
    // The files of a folder chosen before the current one are of no use any more.
    if (listagem.pasta != pasta_aguardada_) return;
    pasta_aguardada_.clear();
    listagem_ = listagem;
    mostrar_listagem();
    atualizar_total_arquivos();
}

void Tform_principal_korvan::atualizar_lista_arquivos() {
    // The project changed, not the folder: its files as last read are filtered again. While they
    // are still being read there is nothing to filter; they are filtered when they come.
    if (lendo_pasta() || listagem_.pasta != diretorio_escolhido->text()) return;
    mostrar_listagem();
}

void Tform_principal_korvan::mostrar_listagem() {
    // A folder that vanished or cannot be read lists no files: the list is emptied rather than
    // left showing the folder chosen before.
    mostrar_arquivos(remove_list->isChecked() ? nomes_fora_do_projeto(listagem_.todas, faixas_)
                                              : listagem_.visiveis);
}

void Tform_principal_korvan::mostrar_arquivos(const QStringList& nomes) {
    const QIcon icone = QFileIconProvider().icon(QAbstractFileIconProvider::File);
    musicas_listadas->setUpdatesEnabled(false);
    musicas_listadas->clear();
    for (const QString& nome : nomes) new QListWidgetItem(icone, nome, musicas_listadas);
    musicas_listadas->setUpdatesEnabled(true);
    // The file list's actions depend on how many entries it holds.
    agendar_acoes();
}

QStringList Tform_principal_korvan::arquivos_selecionados() const {
    const QString pasta = com_separador(diretorio_escolhido->text());
    QStringList caminhos;
    for (int i = 0; i < musicas_listadas->count(); ++i) {
        const QListWidgetItem* item = musicas_listadas->item(i);
        if (item->isSelected()) caminhos.append(pasta + item->text());
    }
    return caminhos;
}

void Tform_principal_korvan::remover_arquivos_selecionados() {
    QStringList restantes;
    for (int i = 0; i < musicas_listadas->count(); ++i) {
        const QListWidgetItem* item = musicas_listadas->item(i);
        if (!item->isSelected()) restantes.append(item->text());
    }
    mostrar_arquivos(restantes);
}

void Tform_principal_korvan::selecionar_tudo_listaExecute() {
    musicas_listadas->selectAll();
}

void Tform_principal_korvan::selecionar_tudo_noneExecute() {
    musicas_listadas->clearSelection();
}

// Adding.

void Tform_principal_korvan::adicionar_musicasExecute() {
    adicionar_arquivos({});
}

void Tform_principal_korvan::dragdropFMDragDrop(const QStringList& caminhos) {
    if (!caminhos.isEmpty()) adicionar_arquivos(caminhos);
}

void Tform_principal_korvan::adicionar_arquivos(const QStringList& caminhos) {
    const bool soltos = !caminhos.isEmpty();
    const QStringList candidatos =
        soltos ? filtrar_arquivos_soltos(caminhos) : arquivos_selecionados();
    const int antes = faixas_.quantidade();
    QStringList recusados;
    registrar_edicao(
        [&] {
            recusados = korvan::adicionar_arquivos(
                faixas_, ui_, lerid_, candidatos,
                [this](const pergunta_substituir& p) { return perguntar_substituir(p); });
        },
        lerid_(entrada::passo_adicionar));
    if (remove_list->isChecked()) {
        // After a drop the selected entries are not the files added: filter the list again.
        if (soltos) {
            atualizar_lista_arquivos();
        } else {
            // A file left out is not in the project: it stays in the list.
            const int pasta = static_cast<int>(com_separador(diretorio_escolhido->text()).size());
            for (const QString& recusado : recusados) {
                for (QListWidgetItem* item :
                     musicas_listadas->findItems(recusado.mid(pasta), Qt::MatchExactly))
                    item->setSelected(false);
            }
            remover_arquivos_selecionados();
        }
    }
    atualizar_total_arquivos();
    atualizar_status_projeto();
    musicas_listadas->clearSelection();
    atualizar_selecionadas();
    // New tracks go to the end: show the last one, where the user looks for them.
    if (faixas_.quantidade() > antes)
        lista_musicas_mp3->scrollTo(faixas_.index(faixas_.quantidade() - 1, 0));
}

resposta_substituir Tform_principal_korvan::perguntar_substituir(
    const pergunta_substituir& pergunta) {
    Tform_substituir form_substituir(this);
    form_substituir.preparar(lerid_, pergunta);
    return Tform_substituir::resposta_de(executar_modal(form_substituir));
}

// Undo.

void Tform_principal_korvan::registrar_edicao(const std::function<void()>& mudanca,
                                              const QString& nome) {
    historico_.registrar(mudanca, nome);
    // The user goes on from the tracks just edited: arrows, Del and the next edit act on them.
    lista_musicas_mp3->setFocus(Qt::OtherFocusReason);
}

void Tform_principal_korvan::desfazer_edicaoExecute() {
    if (historico_.desfazer()) lista_restaurada();
}

void Tform_principal_korvan::refazer_edicaoExecute() {
    if (historico_.refazer()) lista_restaurada();
}

void Tform_principal_korvan::lista_restaurada() {
    // Tracks that came back or went change which files the hiding file list shows.
    if (remove_list->isChecked() && !diretorio_escolhido->text().isEmpty())
        atualizar_lista_arquivos();
    atualizar_total_arquivos();
    atualizar_status_projeto();
    atualizar_selecionadas();
    const int atual = faixas_.linha_atual();
    if (atual >= 0) lista_musicas_mp3->scrollTo(faixas_.index(atual, 0));
}

// Removing and arranging.

void Tform_principal_korvan::remover_faixaExecute() {
    bool removidas = false;
    registrar_edicao(
        [&] {
            const QVector<int> selecionadas = faixas_.indices_selecionados();
            removidas = remover_faixas(faixas_, ui_, lerid_);
            // The track that took the place of the first one removed is where the user goes on.
            if (removidas && !selecionadas.isEmpty() && faixas_.quantidade() > 0)
                tornar_atual(std::min(selecionadas.first(), faixas_.quantidade() - 1));
        },
        lerid_(entrada::passo_remover));
    if (!removidas) return;
    // The files of the removed tracks come back into the file list while hiding is on.
    if (remove_list->isChecked()) atualizar_lista_arquivos();
    atualizar_status_projeto();
    atualizar_total_arquivos();
    atualizar_selecionadas();
}

void Tform_principal_korvan::subir_faixaExecute() {
    registrar_edicao([this] { korvan::subir_faixa(faixas_); }, lerid_(entrada::passo_mover));
}

void Tform_principal_korvan::descer_faixaExecute() {
    registrar_edicao([this] { korvan::descer_faixa(faixas_); }, lerid_(entrada::passo_mover));
}

void Tform_principal_korvan::faixas_arrastadas(int antes_de) {
    registrar_edicao([&] { arrastar_selecionadas(faixas_, antes_de); },
                     lerid_(entrada::passo_mover));
}

void Tform_principal_korvan::mover_faixaExecute() {
    Tform_faixa form_faixa(this);
    form_faixa.preparar(lerid_,
                        intervalo_mover(faixas_.quantidade_selecionadas(), faixas_.quantidade()));
    if (executar_modal(form_faixa) != QDialog::Accepted) return;
    registrar_edicao(
        [&] {
            mover_para_posicao(faixas_, ui_, lerid_, faixas_.linha_atual(),
                               form_faixa.mover_faixa->value());
        },
        lerid_(entrada::passo_mover));
}

void Tform_principal_korvan::select_all_listaExecute() {
    faixas_.selecionar_todas();
    atualizar_selecionadas();
}

// The alert panel.

void Tform_principal_korvan::mostrar_alertas(const QStringList& linhas) {
    lista_alerta->clear();
    lista_alerta->addItems(linhas);
    // A long line is cut at the panel's edge; its tooltip holds all of it.
    for (int i = 0; i < lista_alerta->count(); ++i)
        lista_alerta->item(i)->setToolTip(lista_alerta->item(i)->text());
    panel_alerta->show();
}

void Tform_principal_korvan::bt_fecharalertaClick() {
    panel_alerta->setVisible(panel_alerta->isHidden());
}

void Tform_principal_korvan::lista_alertaClick(QListWidgetItem* item) {
    if (!item) return;
    // The number stands between the first two bars: the message after it may name a file whose
    // name holds a bar too.
    const int n = item->text().section(QLatin1Char('|'), 1, 1).trimmed().toInt();
    if (n < 1 || faixas_.quantidade() < n) return;
    tornar_atual(n - 1);
}

void Tform_principal_korvan::tornar_atual(int linha) {
    faixas_.desmarcar_todas();
    faixas_.definir_foco(linha);
    faixas_.selecionar(linha, true);
    lista_musicas_mp3->scrollTo(faixas_.index(linha, 0));
    atualizar_selecionadas();
}
