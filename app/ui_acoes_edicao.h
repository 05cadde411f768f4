#pragma once
// The six standard edit actions (undo, cut, copy, paste, delete, select all) of the shared edit
// menu. They act on the text box that has the keyboard focus and are enabled when that box allows
// the operation.

#include <QObject>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

class acoes_edicao : public QObject {
    Q_OBJECT

  public:
    explicit acoes_edicao(QWidget* dono);

    // Enables each action by what the focused text box allows.
    void atualizar();
    // Gives the text box the shared edit menu in place of its own.
    void usar_em(QLineEdit* caixa);

    QAction* EditUndo;
    QAction* EditCut;
    QAction* EditCopy;
    QAction* EditPaste;
    QAction* EditDelete;
    QAction* EditSelectAll;
    // The shared edit menu: undo; cut, copy, paste, delete; select all.
    QMenu* pop_edit_geral;
};
