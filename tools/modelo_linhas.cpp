/*
 * Serves a QStringList of separated rows to Qt views as a flat read-only table. The column count
 * is fixed at construction, and each cell is cut from its row by pegar_campo. definir_linhas
 * resets the whole model, while reescrever_linhas only signals changed data when the row count is
 * unchanged.
 */
#include "tools/modelo_linhas.h"

#include "tracklist/faixa.h"
#include "tracklist/funcoes.h"

namespace korvan {

modelo_linhas::modelo_linhas(int colunas, QObject* pai)
    : QAbstractTableModel(pai), colunas_(colunas) {}

void modelo_linhas::definir_linhas(const QStringList& linhas) {
    beginResetModel();
    linhas_ = linhas;
    endResetModel();
}

void modelo_linhas::reescrever_linhas(const QStringList& linhas) {
    if (linhas.size() != linhas_.size()) {
        definir_linhas(linhas);
        return;
    }
    linhas_ = linhas;
    // The changed range covers every cell; the emptiness test keeps rowCount() - 1 from becoming
    // -1.
    if (!linhas_.isEmpty()) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, colunas_ - 1));
}

void modelo_linhas::definir_cabecalhos(const QStringList& cabecalhos) {
    cabecalhos_ = cabecalhos;
    // The signal spans all colunas_ sections even when fewer headers are given; headerData returns
    // nothing for the missing ones.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, colunas_ - 1);
}

int modelo_linhas::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int modelo_linhas::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : colunas_;
}

QVariant modelo_linhas::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= linhas_.size()) return {};
    if (papel != Qt::DisplayRole && papel != Qt::ToolTipRole) return {};
    // Column 0 reads field 1, so three columns show fields 1 to 3; the tooltip repeats the cell
    // text.
    return pegar_campo(indice.column() + 1, separador_campos, linhas_.at(indice.row()));
}

QVariant modelo_linhas::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole) return {};
    return secao < cabecalhos_.size() ? QVariant(cabecalhos_.at(secao)) : QVariant();
}

Qt::ItemFlags modelo_linhas::flags(const QModelIndex& indice) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(indice);
    // The drag flag is added only for valid indexes, and only after permitir_arraste(true).
    if (arrastavel_ && indice.isValid()) f |= Qt::ItemIsDragEnabled;
    return f;
}

}  // namespace korvan
