/*
 * Holds the list rows as plain strings and shows each as three columns by splitting it with
 * campos_da_linha on every display or tooltip request. definir_linhas resets the whole model and
 * then reports the new row count; substituir_linha changes one row and signals only that row's
 * three cells.
 */
#include "listgen/modelo_lista_edicao.h"

#include "listgen/gerar_lista.h"

namespace korvan {

namespace {
constexpr int colunas = 3;
}

modelo_lista_edicao::modelo_lista_edicao(QObject* pai) : QAbstractTableModel(pai) {}

void modelo_lista_edicao::definir_linhas(const QStringList& linhas) {
    beginResetModel();
    linhas_ = linhas;
    endResetModel();
    // Emitted after endResetModel, so listeners that read rowCount already see the new rows.
    Q_EMIT quantidade_alterada(linhas_.size());
}

void modelo_lista_edicao::substituir_linha(int i, const QString& linha) {
    // An out-of-range index is ignored: no change, no signal.
    if (i < 0 || i >= linhas_.size()) return;
    linhas_[i] = linha;
    Q_EMIT dataChanged(index(i, 0), index(i, colunas - 1));
}

void modelo_lista_edicao::definir_cabecalhos(const QStringList& cabecalhos) {
    cabecalhos_ = cabecalhos;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, colunas - 1);
}

int modelo_lista_edicao::rowCount(const QModelIndex& pai) const {
    // A flat table: no index has child rows.
    return pai.isValid() ? 0 : linhas_.size();
}

int modelo_lista_edicao::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : colunas;
}

QVariant modelo_lista_edicao::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= linhas_.size()) return {};
    if (papel == Qt::DisplayRole || papel == Qt::ToolTipRole) {
        // The row is split again on each request; no split fields are cached.
        const campos_lista campos = campos_da_linha(linhas_.at(indice.row()));
        return indice.column() == 0   ? campos.faixa
               : indice.column() == 1 ? campos.artista
                                      : campos.musica;
    }
    if (papel == Qt::TextAlignmentRole && indice.column() == 0)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

QVariant modelo_lista_edicao::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= colunas) return {};
    // value() gives an empty string when fewer than three headers were set.
    if (papel == Qt::DisplayRole) return cabecalhos_.value(secao);
    if (papel == Qt::TextAlignmentRole && secao == 0)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

}  // namespace korvan
