#include "app/ui_arvore_pastas.h"

#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTreeView>
#include <memory>
#include <optional>

namespace {

// The top of the current row on screen, when the row is in view. Only the height counts: while
// the columns are being laid out the row has no width.
std::optional<int> topo_a_vista(const QTreeView* arvore) {
    const QRect linha = arvore->visualRect(arvore->currentIndex());
    if (linha.height() <= 0 || linha.bottom() < 0 || linha.top() >= arvore->viewport()->height())
        return std::nullopt;
    return linha.top();
}

}  // namespace

void manter_pasta_no_lugar(QTreeView* arvore) {
    // Pixels, so that the correction is exact whatever the row heights.
    arvore->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Where the user last saw the current folder: taken when he scrolls or chooses, and given
    // back after every change of the model (rows coming and going, the sort, icons that change
    // the row height), none of which he asked for.
    auto ancora = std::make_shared<std::optional<int>>();
    const auto marcar = [arvore, ancora] { *ancora = topo_a_vista(arvore); };
    const auto repor = [arvore, ancora] {
        if (!ancora->has_value() || !arvore->currentIndex().isValid()) return;
        // Lays the rows out now, so that the row's place and the scroll bar's range are current.
        arvore->doItemsLayout();
        const QRect linha = arvore->visualRect(arvore->currentIndex());
        if (linha.height() <= 0) return;
        // Quietly, so the correction is not taken for the user's own scrolling; the rows are
        // painted from the bar's value, so painting them again moves them.
        QScrollBar* barra = arvore->verticalScrollBar();
        const QSignalBlocker quieto(barra);
        barra->setValue(barra->value() + linha.top() - **ancora);
        arvore->viewport()->update();
    };
    QObject::connect(arvore->verticalScrollBar(), &QScrollBar::valueChanged, arvore, marcar);
    QObject::connect(arvore->selectionModel(), &QItemSelectionModel::currentChanged, arvore,
                     marcar);
    QAbstractItemModel* modelo = arvore->model();
    QObject::connect(modelo, &QAbstractItemModel::rowsInserted, arvore, repor);
    QObject::connect(modelo, &QAbstractItemModel::rowsRemoved, arvore, repor);
    QObject::connect(modelo, &QAbstractItemModel::layoutChanged, arvore, repor);
    QObject::connect(modelo, &QAbstractItemModel::dataChanged, arvore, repor);
}
