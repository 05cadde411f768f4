/*
 * Builds the six standard edit actions and the shared edit menu, and applies each action to
 * whichever text box has keyboard focus when it fires. caixa_texto finds that box at call time and
 * wraps the three Qt text widget kinds behind one set of checks and operations. nova_acao ties an
 * action to one of those operations. atualizar enables the actions from the same focused box; it
 * runs when the menu is about to show and when usar_em opens the menu on a line edit.
 */
#include "app/ui_acoes_edicao.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The operations a focused text box offers, whatever its kind.
struct caixa_texto {
    // At most one of the three is set, because the three Qt classes are unrelated. All three null
    // means no text box has focus, so each operation below acts on one widget or on none.
    QLineEdit* linha = nullptr;
    QTextEdit* rica = nullptr;
    QPlainTextEdit* simples = nullptr;

    // Read fresh on every call. When there is no focus widget, or the focus widget is of another
    // kind, qobject_cast gives null for all three.
    static caixa_texto com_foco() {
        QWidget* w = QApplication::focusWidget();
        caixa_texto c;
        c.linha = qobject_cast<QLineEdit*>(w);
        c.rica = qobject_cast<QTextEdit*>(w);
        c.simples = qobject_cast<QPlainTextEdit*>(w);
        return c;
    }
    bool existe() const { return linha || rica || simples; }
    bool somente_leitura() const {
        if (linha) return linha->isReadOnly();
        if (rica) return rica->isReadOnly();
        return simples && simples->isReadOnly();
    }
    bool tem_selecao() const {
        if (linha) return linha->hasSelectedText();
        if (rica) return rica->textCursor().hasSelection();
        return simples && simples->textCursor().hasSelection();
    }
    bool pode_desfazer() const {
        if (linha) return linha->isUndoAvailable();
        if (rica) return rica->document()->isUndoAvailable();
        return simples && simples->document()->isUndoAvailable();
    }
    // With no box, vazia answers true, while somente_leitura, tem_selecao and pode_desfazer answer
    // false. As a result, each check in atualizar disables its action when no box has focus.
    bool vazia() const {
        if (linha) return linha->text().isEmpty();
        if (rica) return rica->document()->isEmpty();
        return !simples || simples->document()->isEmpty();
    }
    void desfazer() {
        if (linha) linha->undo();
        if (rica) rica->undo();
        if (simples) simples->undo();
    }
    void recortar() {
        if (linha) linha->cut();
        if (rica) rica->cut();
        if (simples) simples->cut();
    }
    void copiar() {
        if (linha) linha->copy();
        if (rica) rica->copy();
        if (simples) simples->copy();
    }
    void colar() {
        if (linha) linha->paste();
        if (rica) rica->paste();
        if (simples) simples->paste();
    }
    // A line edit's del() removes the selection, or the character after the cursor when nothing is
    // selected. The other two widget kinds remove only a selection and otherwise leave the text
    // unchanged.
    void excluir() {
        if (linha) linha->del();
        if (rica) rica->textCursor().removeSelectedText();
        if (simples) simples->textCursor().removeSelectedText();
    }
    void selecionar_tudo() {
        if (linha) linha->selectAll();
        if (rica) rica->selectAll();
        if (simples) simples->selectAll();
    }
};

// The action is owned by dono and named by nome. The focused box is looked up only when the action
// fires, so one action serves every text box.
QAction* nova_acao(QObject* dono, const char* nome, const QString& texto,
                   QKeySequence::StandardKey atalho, void (caixa_texto::*operacao)()) {
    auto* acao = new QAction(texto, dono);
    acao->setObjectName(QString::fromLatin1(nome));
    acao->setShortcut(atalho);
    // The text boxes answer these keys themselves; the shortcut is only shown in the menu.
    acao->setShortcutContext(Qt::WidgetShortcut);
    // dono is the connection's context, so the slot is dropped along with it. When no text box has
    // focus, the trigger does nothing.
    QObject::connect(acao, &QAction::triggered, dono, [operacao] {
        caixa_texto c = caixa_texto::com_foco();
        if (c.existe()) (c.*operacao)();
    });
    return acao;
}

}  // namespace

acoes_edicao::acoes_edicao(QWidget* dono)
    : QObject(dono),
      EditUndo(nova_acao(this, "EditUndo", QStringLiteral("&Undo"), QKeySequence::Undo,
                         &caixa_texto::desfazer)),
      EditCut(nova_acao(this, "EditCut", QStringLiteral("Cu&t"), QKeySequence::Cut,
                        &caixa_texto::recortar)),
      EditCopy(nova_acao(this, "EditCopy", QStringLiteral("&Copy"), QKeySequence::Copy,
                         &caixa_texto::copiar)),
      EditPaste(nova_acao(this, "EditPaste", QStringLiteral("&Paste"), QKeySequence::Paste,
                          &caixa_texto::colar)),
      EditDelete(nova_acao(this, "EditDelete", QStringLiteral("&Delete"), QKeySequence::Delete,
                           &caixa_texto::excluir)),
      EditSelectAll(nova_acao(this, "EditSelectAll", QStringLiteral("Select &All"),
                              QKeySequence::SelectAll, &caixa_texto::selecionar_tudo)),
      pop_edit_geral(new QMenu(dono)) {
    pop_edit_geral->setObjectName(QStringLiteral("pop_edit_geral"));
    pop_edit_geral->addAction(EditUndo);
    pop_edit_geral->addSeparator();
    pop_edit_geral->addActions({EditCut, EditCopy, EditPaste, EditDelete});
    pop_edit_geral->addSeparator();
    pop_edit_geral->addAction(EditSelectAll);
    connect(pop_edit_geral, &QMenu::aboutToShow, this, &acoes_edicao::atualizar);
}

void acoes_edicao::atualizar() {
    const caixa_texto c = caixa_texto::com_foco();
    const bool gravavel = c.existe() && !c.somente_leitura();
    EditUndo->setEnabled(gravavel && c.pode_desfazer());
    EditCut->setEnabled(gravavel && c.tem_selecao());
    // Copy and select all need no write access. In a read-only box with a selection, copy is
    // enabled while cut and delete are not.
    EditCopy->setEnabled(c.tem_selecao());
    // Only the clipboard's plain text is checked, so clipboard content with no text keeps paste
    // disabled.
    EditPaste->setEnabled(gravavel && !QApplication::clipboard()->text().isEmpty());
    EditDelete->setEnabled(gravavel && c.tem_selecao());
    EditSelectAll->setEnabled(c.existe() && !c.vazia());
}

// The menu's actions act on the focused box found through caixa_texto, not on caixa itself. exec
// blocks until the menu closes.
void acoes_edicao::usar_em(QLineEdit* caixa) {
    caixa->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(caixa, &QWidget::customContextMenuRequested, caixa, [this, caixa](const QPoint& ponto) {
        atualizar();
        pop_edit_geral->exec(caixa->mapToGlobal(ponto));
    });
}
