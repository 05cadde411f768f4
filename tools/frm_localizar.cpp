/*
 * Runs a search dialog over the track list. Each change of the search text reruns localizar_faixas
 * over faixas_.linhas(), keeps the hits in achadas_ and shows their number and title. Clicking a
 * result, or moving onto it with the keyboard, emits faixa_escolhida with the row the hit came
 * from. achadas_ and the result model are rebuilt together, so a view row always indexes achadas_.
 * faixas_ is held by reference and is read afresh on each search.
 */
#include "tools/frm_localizar.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include "widgets/ui_cabecalho_dialogo.h"
#include "settings/idioma.h"
#include "tools/modelo_linhas.h"
#include "tools/ui_vistas.h"
#include "tracklist/modelo_faixas.h"

using namespace korvan;

Tform_localizar::Tform_localizar(const modelo_faixas& faixas, const tabela_traducao& lerid,
                                 QWidget* pai)
    : QDialog(pai),
      titulo_form(new cabecalho_dialogo(this)),
      label_01(new QLabel(this)),
      trecho(new QLineEdit(this)),
      faixas_localizadas(new QTableView(this)),
      n_localizadas(new QLabel(this)),
      faixas_(faixas),
      lerid_(lerid),
      resultado_(new modelo_linhas(2, this)) {
    setObjectName(QStringLiteral("form_localizar"));
    setWindowTitle(lerid(entrada::acao_localizar_faixas));
    titulo_form->definir(lerid(entrada::acao_localizar_faixas),
                         lerid(entrada::localizar_subtitulo));
    label_01->setText(lerid(entrada::localizar_rotulo));
    label_01->setBuddy(trecho);
    trecho->setObjectName(QStringLiteral("trecho"));
    resultado_->definir_cabecalhos({lerid(entrada::coluna_faixa), lerid(entrada::coluna_musica)});
    preparar_vista_linhas(faixas_localizadas, resultado_, QAbstractItemView::SingleSelection);
    faixas_localizadas->setObjectName(QStringLiteral("faixas_localizadas"));
    faixas_localizadas->setColumnWidth(0, 60);
    faixas_localizadas->horizontalHeader()->setStretchLastSection(true);
    // Shows the count before any search; achadas_ is still empty, so it reads zero.
    mostrar_quantidade();

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(16, 12, 16, 12);
    corpo->addWidget(label_01);
    corpo->addWidget(trecho);
    corpo->addWidget(faixas_localizadas, 1);
    corpo->addWidget(n_localizadas);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titulo_form);
    layout->addLayout(corpo, 1);
    resize(480, 420);

    connect(trecho, &QLineEdit::textChanged, this, &Tform_localizar::trechoChange);
    connect(faixas_localizadas, &QTableView::clicked, this,
            &Tform_localizar::faixas_localizadasClick);
    // Moving through the results with the keyboard chooses them as a click does.
    connect(faixas_localizadas->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Tform_localizar::faixas_localizadasClick);
}

void Tform_localizar::trechoChange() {
    achadas_ = localizar_faixas(faixas_.linhas(), trecho->text());
    QStringList linhas;
    linhas.reserve(achadas_.size());
    for (const faixa_localizada& f : achadas_)
        linhas.append(f.numero + QLatin1Char(';') + f.titulo);
    resultado_->definir_linhas(linhas);
    mostrar_quantidade();
}

void Tform_localizar::faixas_localizadasClick(const QModelIndex& indice) {
    // Invalid indices are ignored, as are rows beyond the current hits.
    if (!indice.isValid() || indice.row() >= achadas_.size()) return;
    // The row the result came from, not its number text, so a broken numbering cannot mislead.
    const int linha = achadas_.at(indice.row()).indice;
    // The track list may have shrunk since the search, so the row is checked against its present
    // size before it is announced.
    if (linha < faixas_.quantidade()) Q_EMIT faixa_escolhida(linha);
}

void Tform_localizar::mostrar_quantidade() {
    n_localizadas->setText(
        lerid_.formatar(entrada::musicas_encontradas, {static_cast<int>(achadas_.size())}));
}
