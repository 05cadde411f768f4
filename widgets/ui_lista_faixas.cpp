/*
 * Customises a track view through three helpers attached to it. A delegate aligns and elides the
 * columns. An event filter on the view's viewport accepts file drops and internal row drags and
 * reports them as signals. A key filter on the view reworks Home, End and Alt+arrows. Each filter
 * is parented to the view, holds no list data, and passes on every event it does not consume.
 */
#include "widgets/ui_lista_faixas.h"

#include <QAbstractItemView>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <algorithm>

namespace {

// Only local files are kept and any other URL is skipped, so a drop of only remote links gives an
// empty list.
QStringList caminhos_locais(const QMimeData* dados) {
    QStringList caminhos;
    if (!dados || !dados->hasUrls()) return caminhos;
    for (const QUrl& url : dados->urls())
        if (url.isLocalFile()) caminhos.append(url.toLocalFile());
    return caminhos;
}

// Rows of the view itself carry the item models' own format and no files.
bool linhas_da_vista(const QMimeData* dados) {
    return dados && !dados->hasUrls() &&
           dados->hasFormat(QStringLiteral("application/x-qabstractitemmodeldatalist"));
}

}  // namespace

// Column 0 is centred; column 3 is cut in the middle, and every other column is cut at the right
// end.
void delegado_faixas::initStyleOption(QStyleOptionViewItem* opcao,
                                      const QModelIndex& indice) const {
    QStyledItemDelegate::initStyleOption(opcao, indice);
    if (indice.column() == 0) opcao->displayAlignment = Qt::AlignCenter;
    opcao->textElideMode = indice.column() == 3 ? Qt::ElideMiddle : Qt::ElideRight;
}

// The filter is installed on the viewport because drag and drop events are delivered there, not to
// the view itself.
alvo_soltar::alvo_soltar(QAbstractItemView* vista) : QObject(vista), vista_(vista) {
    vista->setAcceptDrops(true);
    vista->setDragEnabled(true);
    vista->setDragDropMode(QAbstractItemView::DragDrop);
    vista->setDropIndicatorShown(true);
    vista->viewport()->setAcceptDrops(true);
    vista->viewport()->installEventFilter(this);
}

int alvo_soltar::linha_do_ponto(const QPoint& ponto) const {
    const QModelIndex indice = vista_->indexAt(ponto);
    // Below the last row, or on an empty view, the drop goes after every row, which is rowCount.
    if (!indice.isValid()) return vista_->model()->rowCount();
    // The lower half of a row puts the rows after it.
    const QRect faixa = vista_->visualRect(indice);
    // Example: row 4 spans y 80 to 99, so its centre is 89; a drop at y 95 gives 5 and a drop at y
    // 85 gives 4.
    return ponto.y() > faixa.center().y() ? indice.row() + 1 : indice.row();
}

bool alvo_soltar::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDropEvent*>(evento);
            const bool proprias = linhas_da_vista(e->mimeData());
            // Data that is neither the view's own rows nor local files is left to the view's
            // normal handling.
            if (!proprias && caminhos_locais(e->mimeData()).isEmpty()) return false;
            // A copy for the toolkit too: the rows are moved here, never removed by the view.
            e->setDropAction(Qt::CopyAction);
            e->accept();
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(evento);
            if (linhas_da_vista(e->mimeData())) {
                e->setDropAction(Qt::CopyAction);
                e->accept();
                // position() is in viewport coordinates, which is what indexAt expects.
                Q_EMIT linhas_arrastadas(linha_do_ponto(e->position().toPoint()));
                return true;
            }
            const QStringList caminhos = caminhos_locais(e->mimeData());
            if (caminhos.isEmpty()) return false;
            e->setDropAction(Qt::CopyAction);
            e->accept();
            Q_EMIT arquivos_soltos(caminhos);
            return true;
        }
        default:
            return QObject::eventFilter(objeto, evento);
    }
}

teclas_de_linha::teclas_de_linha(QAbstractItemView* vista) : QObject(vista) {
    vista->installEventFilter(this);
}

bool teclas_de_linha::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
    const auto* e = static_cast<QKeyEvent*>(evento);
    const bool seta = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down;
    // Alt+arrow is consumed so the view does not also move the current row.
    if (seta && (e->modifiers() & Qt::AltModifier)) {
        Q_EMIT mover_pedido(e->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    // Every other key is passed on to the view.
    if (e->key() != Qt::Key_Home && e->key() != Qt::Key_End) return false;
    auto* vista = static_cast<QAbstractItemView*>(objeto);
    const QAbstractItemModel* modelo = vista->model();
    const int linhas = modelo->rowCount();
    // On an empty list the key is consumed with nothing to select.
    if (linhas == 0) return true;
    const QModelIndex destino = modelo->index(e->key() == Qt::Key_Home ? 0 : linhas - 1, 0);
    QItemSelectionModel* selecao = vista->selectionModel();
    if (e->modifiers() & Qt::ShiftModifier) {
        // From the current row to the first or last one.
        const int de = vista->currentIndex().isValid() ? vista->currentIndex().row() : 0;
        selecao->select(
            QItemSelection(modelo->index(std::min(de, destino.row()), 0),
                           modelo->index(std::max(de, destino.row()), modelo->columnCount() - 1)),
            QItemSelectionModel::ClearAndSelect);
        selecao->setCurrentIndex(destino, QItemSelectionModel::NoUpdate);
    } else {
        // Rows selects the whole target row, not just its first cell.
        selecao->setCurrentIndex(destino,
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    vista->scrollTo(destino);
    return true;
}
