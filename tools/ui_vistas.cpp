#include "tools/ui_vistas.h"

#include <QHeaderView>
#include <QTableView>

void preparar_vista_linhas(QTableView* vista, QAbstractItemModel* modelo,
                           QAbstractItemView::SelectionMode selecao) {
    vista->setModel(modelo);
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->setSelectionMode(selecao);
    vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next control instead of walking its cells.
    vista->setTabKeyNavigation(false);
    vista->setShowGrid(false);
    vista->setWordWrap(false);
    vista->setAlternatingRowColors(true);
    vista->verticalHeader()->hide();
    vista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    vista->verticalHeader()->setDefaultSectionSize(vista->fontMetrics().height() + 4);
    vista->horizontalHeader()->setHighlightSections(false);
    vista->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void vista_arrastavel::startDrag(Qt::DropActions acoes) {
    if (ao_iniciar_arraste) ao_iniciar_arraste();
    // Rows are only ever copied out: a move would let the view delete them from its model.
    QTableView::startDrag(acoes & Qt::CopyAction);
}
