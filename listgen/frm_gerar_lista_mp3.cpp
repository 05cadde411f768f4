/*
 * Drives the list generation window. The constructor builds the controls, sets their texts and
 * combos, connects the handlers and sets the enabled state. The generate button runs
 * gerar_sob_aguarde, which fills the edit model lista_ from the files' tags or from the track rows
 * or the edited list. Each export item passes its writer to exportar, which reads the playing
 * times when needed and hands documento() to exportar_lista. The edit actions rewrite rows of
 * lista_ in place, and its quantidade_alterada signal keeps the actions enabled only while rows
 * exist; duracoes_lidas_ stops the times being read again once read.
 */
#include "listgen/frm_gerar_lista_mp3.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include "listgen/edicao_lista.h"
#include "listgen/escritores_texto.h"
#include "listgen/exportar_lista.h"
#include "listgen/frm_autor.h"
#include "listgen/frm_editar_artista_musica.h"
#include "listgen/lista_etiquetas.h"
#include "listgen/pdf/escritor_pdf.h"
#include "listgen/ui_botao_cor.h"
#include "platform/erro.h"
#include "platform/interacao.h"
#include "settings/entradas.h"
#include "settings/lembrancas.h"
#include "tracklist/modelo_faixas.h"

using namespace korvan;

namespace {

// QColor channels are 0 to 255, so the casts to 8 bits keep each value.
cor_rgb rgb_de(const QColor& cor) {
    return {static_cast<std::uint8_t>(cor.red()), static_cast<std::uint8_t>(cor.green()),
            static_cast<std::uint8_t>(cor.blue())};
}

}  // namespace

Tform_gerar_lista_mp3::Tform_gerar_lista_mp3(const modelo_faixas& faixas,
                                             const tabela_traducao& lerid, interacao& ui,
                                             QWidget* pai)
    : QDialog(pai),
      executar_modal([](QDialog& dialogo) { return dialogo.exec(); }),
      faixas_(faixas),
      lerid_(lerid),
      ui_(ui) {
    setObjectName(QStringLiteral("form_gerar_lista_mp3"));
    criar_controles();
    aplicar_textos();
    preencher_combos();
    ligar_eventos();
    // Runs last, on the still empty list, so the edit and export actions start disabled and
    // usar_etiquetas enabled.
    verificar_export();
}

Tform_gerar_lista_mp3::~Tform_gerar_lista_mp3() = default;

void Tform_gerar_lista_mp3::ligar_eventos() {
    connect(bt_gerar_faixa, &QToolButton::clicked, this,
            &Tform_gerar_lista_mp3::bt_gerar_faixaClick);
    connect(bt_fechar, &QToolButton::clicked, this, &Tform_gerar_lista_mp3::bt_fecharClick);
    connect(inserir_artista, &QAction::triggered, this,
            &Tform_gerar_lista_mp3::inserir_artistaExecute);
    connect(editar_artista_musica, &QAction::triggered, this,
            &Tform_gerar_lista_mp3::editar_artista_musicaExecute);
    connect(mudar_artista_musica, &QAction::triggered, this,
            &Tform_gerar_lista_mp3::mudar_artista_musicaExecute);
    connect(ArquivoTexto1, &QAction::triggered, this, &Tform_gerar_lista_mp3::ArquivoTexto1Click);
    connect(ArquivoHTML1, &QAction::triggered, this, &Tform_gerar_lista_mp3::ArquivoHTML1Click);
    connect(ArquivoRTF1, &QAction::triggered, this, &Tform_gerar_lista_mp3::ArquivoRTF1Click);
    connect(ArquivoPDF1, &QAction::triggered, this, &Tform_gerar_lista_mp3::ArquivoPDF1Click);
    connect(ArquivoCSV1, &QAction::triggered, this, &Tform_gerar_lista_mp3::ArquivoCSV1Click);
    // The menu opens at the click point, mapped from the viewport's coordinates to the screen's.
    connect(lista_edicao, &QWidget::customContextMenuRequested, this, [this](const QPoint& ponto) {
        editar_faixa_pop->exec(lista_edicao->viewport()->mapToGlobal(ponto));
    });
    // The list's rows are the only thing the export and the edit actions depend on.
    connect(&lista_, &modelo_lista_edicao::quantidade_alterada, this,
            &Tform_gerar_lista_mp3::verificar_export);
}

opcoes_lista Tform_gerar_lista_mp3::opcoes() const {
    opcoes_lista o;
    o.delimitador_musica = delimitador_musica->text();
    o.lista_remover = termos();
    o.remove_artista = remove_artista->isChecked();
    o.remove_musicas = remove_musicas->isChecked();
    o.formata_artista = formata_artista->isChecked();
    // The combo indexes pass unchanged; their meaning follows the order of the items in each
    // combo.
    o.tipo_artista = tipo_artista->currentIndex();
    o.formata_musica = formata_musica->isChecked();
    o.tipo_musica = tipo_musica->currentIndex();
    o.ordenar_por = ordenar_por->currentIndex();
    o.na_ordem = na_ordem->currentIndex();
    return o;
}

documento_lista Tform_gerar_lista_mp3::documento() const {
    documento_lista d;
    d.titulo = titulo_criar->text();
    d.linhas = lista_.linhas();
    d.modelo = modelo_exportacao->currentIndex();
    d.cor_faixa = rgb_de(cor_faixa->cor());
    d.cor_artista = rgb_de(cor_artista->cor());
    d.cor_musica = rgb_de(cor_musica->cor());
    d.mostrar_duracoes = mostrar_duracoes->isChecked();
    // duracoes_ holds whatever was last read; exportar reads the times first when the box is
    // checked and they are not yet read.
    d.duracoes = duracoes_;
    d.formato_total = lerid_(entrada::duracao_total);
    d.compacto = pdf_compacto->isChecked();
    return d;
}

QStringList Tform_gerar_lista_mp3::termos() const {
    QStringList termos;
    for (int i = 0; i < lista_remover->rowCount(); ++i) {
        const QTableWidgetItem* item = lista_remover->item(i, 0);
        // A row with no item gives an empty term, so there is one term per table row.
        termos.append(item ? item->text() : QString());
    }
    return termos;
}

void Tform_gerar_lista_mp3::bt_gerar_faixaClick() {
    // Only an empty box is refused: blanks pass, and a delimiter of blanks then never matches.
    if (delimitador_musica->text().isEmpty()) {
        ui_.mensagem(lerid_(entrada::aviso_delimitador), icone_mensagem::aviso, botao_ok);
        return;
    }
    // An empty title is refused too; a title of blanks passes.
    if (titulo_criar->text().isEmpty()) {
        ui_.mensagem(lerid_(entrada::aviso_titulo_lista), icone_mensagem::aviso, botao_ok);
        return;
    }
    // Told once, after the waiting window has gone, not once per file.
    const int ilegiveis = gerar_sob_aguarde();
    if (ilegiveis > 0) {
        ui_.mensagem(mensagem_etiquetas_ilegiveis(lerid_, ilegiveis), icone_mensagem::aviso,
                     botao_ok);
    }
}

int Tform_gerar_lista_mp3::gerar_sob_aguarde() {
    // The waiting window covers both paths and closes when this function returns, before
    // bt_gerar_faixaClick shows its message.
    aguarde_escopo aguarde(ui_, lerid_(entrada::aguarde_processando_lista));
    // Tags are read only for a first generation; once rows exist, the edited list is the source,
    // and usar_etiquetas is disabled then anyway.
    if (lista_.quantidade() == 0 && usar_etiquetas->isChecked()) {
        // One reading of the files gives the playing times too, when they are to be shown.
        const bool com_duracoes = mostrar_duracoes->isChecked() && !duracoes_lidas_;
        const geracao_etiquetas geracao =
            gerar_lista_etiquetas(faixas_.linhas(), opcoes(), ui_, lerid_, com_duracoes);
        // Stopped by the user: the list stays as it was.
        if (geracao.interrompida) return 0;
        lista_.definir_linhas(geracao.linhas);
        // The times are kept only when this run read them; otherwise duracoes_ and duracoes_lidas_
        // keep what they had.
        if (com_duracoes) {
            duracoes_ = geracao.duracoes;
            duracoes_lidas_ = true;
        }
        return geracao.ilegiveis;
    }
    ui_.mudar_aguarde(lerid_(entrada::aguarde_lendo_faixas));
    // A later generation starts from the list as the user edited it.
    const QStringList origem =
        lista_.quantidade() == 0 ? linhas_origem_faixas(faixas_.linhas())
                                 : linhas_origem_lista(lista_.linhas(), delimitador_musica->text());
    ui_.mudar_aguarde(lerid_(entrada::aguarde_gerando_lista));
    lista_.definir_linhas(gerar_linhas_lista(origem, opcoes(), &ui_));
    // This path reads no files, so there are no unreadable files to report.
    return 0;
}

QVector<int> Tform_gerar_lista_mp3::linhas_selecionadas() const {
    QVector<int> linhas;
    // selectedRows gives rows in no fixed order; sorting makes the edits run from top to bottom.
    for (const QModelIndex& indice : lista_edicao->selectionModel()->selectedRows())
        linhas.append(indice.row());
    std::sort(linhas.begin(), linhas.end());
    return linhas;
}

void Tform_gerar_lista_mp3::reescrever_linha(int i, const QString& linha) {
    lista_.substituir_linha(i, linha);
    // Only the rewritten row is deselected; the current index is left alone.
    lista_edicao->selectionModel()->select(
        lista_.index(i, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
}

void Tform_gerar_lista_mp3::inserir_artistaExecute() {
    Tform_autor form_autor(lerid_, ui_, this);
    // A cancelled dialog changes nothing.
    if (executar_modal(form_autor) != QDialog::Accepted) return;
    const QString nome = form_autor.nome_artista->text();
    // Every selected row gets the same name; with no selection nothing changes.
    for (int i : linhas_selecionadas())
        reescrever_linha(i, linha_com_artista(lista_.linha(i), nome));
}

void Tform_gerar_lista_mp3::editar_artista_musicaExecute() {
    // The row with the focus, which need not be selected.
    const int i = lista_edicao->currentIndex().row();
    // No current row gives -1; an index past the last row is refused as well.
    if (i < 0 || i >= lista_.quantidade()) return;
    // The dialog opens with the artist and title parsed from the row.
    const campos_lista campos = campos_da_linha(lista_.linha(i));
    Tform_artista_musica form_artista_musica(lerid_, ui_, campos.artista, campos.musica, this);
    if (executar_modal(form_artista_musica) != QDialog::Accepted) return;
    reescrever_linha(
        i, linha_com_artista_musica(lista_.linha(i), form_artista_musica.nome_artista->text(),
                                    form_artista_musica.nome_musica->text()));
}

void Tform_gerar_lista_mp3::mudar_artista_musicaExecute() {
    // No dialog here: each selected row is rewritten by linha_artista_musica_trocados.
    for (int i : linhas_selecionadas())
        reescrever_linha(i, linha_artista_musica_trocados(lista_.linha(i)));
}

void Tform_gerar_lista_mp3::verificar_export() {
    const bool tem_linhas = lista_.quantidade() > 0;
    // All eight actions follow the same rule; an action added to the window must be listed here to
    // be disabled on an empty list.
    for (QAction* acao : {inserir_artista, editar_artista_musica, mudar_artista_musica,
                          ArquivoTexto1, ArquivoHTML1, ArquivoRTF1, ArquivoPDF1, ArquivoCSV1})
        acao->setEnabled(tem_linhas);
    bt_exportar->setEnabled(tem_linhas);
    // Only a first generation reads the tags; a later one works on the list's rows.
    usar_etiquetas->setEnabled(!tem_linhas);
}

bool Tform_gerar_lista_mp3::ler_duracoes_se_preciso() {
    // Nothing to read when the times are not shown, or were already read by a tag generation or an
    // earlier export.
    if (!mostrar_duracoes->isChecked() || duracoes_lidas_) return true;
    leitura_duracoes leitura;
    {
        aguarde_escopo aguarde(ui_, lerid_(entrada::duracoes_lendo));
        leitura = ler_duracoes(faixas_.linhas(), ui_, lerid_);
    }
    // A stopped reading leaves duracoes_lidas_ false, so the next export reads again; this export
    // is dropped.
    if (leitura.interrompida) return false;
    duracoes_ = leitura.duracoes;
    duracoes_lidas_ = true;
    // Told once, after the waiting window has gone.
    if (leitura.ilegiveis > 0) {
        ui_.mensagem(mensagem_duracoes_ilegiveis(lerid_, leitura.ilegiveis), icone_mensagem::aviso,
                     botao_ok);
    }
    return true;
}

void Tform_gerar_lista_mp3::exportar(const escritor_lista& escritor) {
    // The handlers are public and can be called while the actions are disabled, so an empty list
    // is checked again here.
    if (lista_.quantidade() == 0) return;
    // A stopped reading of the times cancels the export before the save dialog opens.
    if (!ler_duracoes_se_preciso()) return;
    try {
        // The choice is stored before the dialog, so it is remembered even if the user then
        // cancels the save.
        salvar_abrir_depois_de_exportar(abrir_depois->isChecked());
    } catch (const erro_korvan&) {
        // Only the remembering is lost: the box is shown as it was next time.
    }
    // documento() is built after the times are read, so it carries them.
    exportar_lista(ui_, lerid_, escritor, documento(),
                   {nome_sugerido, abrir_depois->isChecked(), projeto_aberto});
}

void Tform_gerar_lista_mp3::ArquivoTexto1Click() {
    // The temporary writer lives until exportar returns.
    exportar(escritor_txt());
}

void Tform_gerar_lista_mp3::ArquivoHTML1Click() {
    exportar(escritor_html());
}

void Tform_gerar_lista_mp3::ArquivoRTF1Click() {
    exportar(escritor_rtf());
}

void Tform_gerar_lista_mp3::ArquivoPDF1Click() {
    // The PDF and CSV writers take the translation table; the CSV writer names its columns from
    // it.
    exportar(escritor_pdf(lerid_));
}

void Tform_gerar_lista_mp3::ArquivoCSV1Click() {
    exportar(escritor_csv(lerid_));
}

void Tform_gerar_lista_mp3::bt_fecharClick() {
    // The window closes with the Rejected result; the main window's track list is never changed.
    reject();
}
