#pragma once
// The look shared by the row lists of the editing tools' windows.

#include <QAbstractItemView>
#include <QTableView>
#include <functional>

class QAbstractItemModel;

// Whole rows are selected, nothing is edited, rows are as high as the main window's track list
// and there is no row header.
void preparar_vista_linhas(QTableView* vista, QAbstractItemModel* modelo,
                           QAbstractItemView::SelectionMode selecao);

// A row list that says when the user starts dragging from it.
class vista_arrastavel : public QTableView {
  public:
    using QTableView::QTableView;
    std::function<void()> ao_iniciar_arraste;

  protected:
    void startDrag(Qt::DropActions acoes) override;
};
