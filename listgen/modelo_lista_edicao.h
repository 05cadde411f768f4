#pragma once
// The generated list as the list window shows it: the list rows ("faixa;artista;musica") in
// display order, as an item model with three columns. Selection and the current row belong to
// the view.

#include <QAbstractTableModel>
#include <QStringList>

namespace korvan {

class modelo_lista_edicao : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit modelo_lista_edicao(QObject* pai = nullptr);

    int quantidade() const { return linhas_.size(); }
    const QStringList& linhas() const { return linhas_; }
    const QString& linha(int i) const { return linhas_.at(i); }
    // Replaces every row.
    void definir_linhas(const QStringList& linhas);
    void substituir_linha(int i, const QString& linha);
    void limpar() { definir_linhas({}); }

    // Headers of the columns track, artist and title.
    void definir_cabecalhos(const QStringList& cabecalhos);

    // QAbstractTableModel
    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao,
                        int papel = Qt::DisplayRole) const override;

  Q_SIGNALS:
    // The number of rows may have changed.
    void quantidade_alterada(int quantidade);

  private:
    QStringList linhas_;
    QStringList cabecalhos_;
};

}  // namespace korvan
