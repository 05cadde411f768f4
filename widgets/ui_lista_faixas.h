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

// Accepts local files dropped on a view and hands over their full paths.
class alvo_soltar : public QObject {
    Q_OBJECT

  public:
    explicit alvo_soltar(QAbstractItemView* vista);

  Q_SIGNALS:
    void arquivos_soltos(const QStringList& caminhos);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
