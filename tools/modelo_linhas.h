#pragma once
// A read-only table over ";"-separated rows, one column per field, for the lists of the editing
// tools' windows (the find results, the structure editor's two lists).

#include <QAbstractTableModel>
#include <QStringList>

namespace korvan {

class modelo_linhas : public QAbstractTableModel {
    Q_OBJECT

  public:
    modelo_linhas(int colunas, QObject* pai = nullptr);

    void definir_linhas(const QStringList& linhas);
    // Rewrites rows in place when their number is unchanged, so that a view keeps its current row
    // and a drag in progress is not disturbed; otherwise the same as definir_linhas.
    void reescrever_linhas(const QStringList& linhas);
    const QStringList& linhas() const { return linhas_; }
    void definir_cabecalhos(const QStringList& cabecalhos);
    // Rows may be picked up and dragged.
    void permitir_arraste(bool permitir) { arrastavel_ = permitir; }

    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao,
                        int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

  private:
    int colunas_;
    bool arrastavel_ = false;
    QStringList linhas_;
    QStringList cabecalhos_;
};

}  // namespace korvan
