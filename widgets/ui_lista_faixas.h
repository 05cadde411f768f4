#pragma once
// Helpers of the main window's track list control: the drawing of its columns (number centred,
// paths cut in the middle) and the target that takes files dropped from the desktop.

#include <QObject>
#include <QStringList>
#include <QStyledItemDelegate>

class QAbstractItemView;

class delegado_faixas : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;
};

// Accepts local files dropped on a view and hands over their full paths; rows of the view dragged
// within it are handed over as the row they were dropped before.
class alvo_soltar : public QObject {
    Q_OBJECT

  public:
    explicit alvo_soltar(QAbstractItemView* vista);

  Q_SIGNALS:
    void arquivos_soltos(const QStringList& caminhos);
    // "antes_de" is a row of the view, or its number of rows below the last one.
    void linhas_arrastadas(int antes_de);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    int linha_do_ponto(const QPoint& ponto) const;

    QAbstractItemView* vista_;
};

// Home and End (with Ctrl or without) select the first and last row of a list moved through by
// rows, and with Shift every row up to it: a table would otherwise go to the first or last column
// of the same row, or move the current row without selecting it. Alt+Up and Alt+Down ask for the
// current row to move instead of moving the selection.
class teclas_de_linha : public QObject {
    Q_OBJECT

  public:
    explicit teclas_de_linha(QAbstractItemView* vista);

  Q_SIGNALS:
    // Alt+Up (-1) or Alt+Down (+1): the current row is to move one place.
    void mover_pedido(int passo);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
