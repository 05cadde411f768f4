#pragma once
// The track list: the ordered track rows of the project with a selected flag per row, the row
// with the keyboard focus and the first visible row. It keeps the project's size as a running
// total: each row's file size is read once, when the row comes in or its file changes, and taken
// off again when the row leaves, so that no edit reads every file of a large project again. It is a
// Qt item model with four columns (number, title, size text, path) that the main window's list
// control shows; the control mirrors the selection kept here.

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVector>

namespace korvan {

// The rows with the selected rows and the focused row: what an undo step brings back. The sizes
// are those of the rows' files as the list read them, one per row; without them (another count),
// the files are read again.
struct estado_faixas {
    QStringList linhas;
    QVector<int> selecionadas;
    int foco = -1;
    QVector<qint64> tamanhos;
};

class modelo_faixas : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit modelo_faixas(QObject* pai = nullptr);

    // Rows.
    int quantidade() const { return static_cast<int>(linhas_.size()); }
    // Every row's text, in list order.
    QStringList linhas() const;
    // Whether the rows' texts are exactly these, in this order.
    bool mesmas_linhas(const QStringList& linhas) const;
    const QString& linha(int i) const { return linhas_.at(i).texto; }
    // Replaces every row, reading the size of every file; no row is selected afterwards.
    void definir_linhas(const QStringList& linhas);
    // The same, for rows of this list put in another order, some perhaps left out: a row that
    // names a file of the list keeps the size read for it, and only other files are read.
    void reorganizar_linhas(const QStringList& linhas);
    void acrescentar(const QString& linha);
    void acrescentar_varias(const QStringList& linhas);
    void substituir_linha(int i, const QString& linha);
    // Rewrites every row in place (as many rows as before); the selection and the focus stay. A row
    // whose path is unchanged keeps the size read before.
    void reescrever_linhas(const QStringList& linhas);
    // Removes the rows at the given indices (any order, duplicates ignored).
    void remover(QVector<int> indices);
    void limpar();
    // Moves the rows at the given indices (any order, duplicates ignored) so that they stand
    // together, in their former order, from index "destino" of the resulting list (clamped to it).
    // Their selected flags go with them; the focused row follows its row.
    void mover_linhas(QVector<int> indices, int destino);
    // Rewrites field 1 of every row as its 1-based position padded to three digits.
    void renumerar();
    // The title (field 2) of row i.
    QString titulo(int i) const;
    // The path (field 4) of row i.
    QString caminho(int i) const;
    // The size of row i's file as read when the row came in or changed its path; -1 when missing.
    qint64 tamanho(int i) const { return linhas_.at(i).tamanho; }
    // The project's size: the sum of the rows' sizes (a missing file counts -1).
    long double tamanho_total() const { return static_cast<long double>(total_); }

    // Selection.
    bool selecionada(int i) const { return linhas_.at(i).selecionada; }
    void selecionar(int i, bool marcada);
    void selecionar_todas();
    void desmarcar_todas();
    // Selects exactly the rows at the given indices.
    void selecionar_indices(const QVector<int>& indices);
    int quantidade_selecionadas() const { return n_selecionadas_; }
    QVector<int> indices_selecionados() const;

    // The current row: the selected row while exactly one is selected, else the focused row, or -1.
    int linha_atual() const;
    void definir_foco(int i);

    int primeira_visivel() const { return primeira_visivel_; }
    // Asks the list control to scroll so that row i is the first visible row.
    void definir_primeira_visivel(int i);

    // Index of the first row whose title equals "titulo" folding only a to z; -1 when none.
    int indice_por_titulo(const QString& titulo) const;

    // The rows, the selection and the focus as they stand, and all three put back at once.
    estado_faixas estado() const;
    void restaurar(const estado_faixas& estado);

    // Column headers shown by the list control.
    void definir_cabecalhos(const QStringList& cabecalhos);

    // QAbstractTableModel
    int rowCount(const QModelIndex& pai = QModelIndex()) const override;
    int columnCount(const QModelIndex& pai = QModelIndex()) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao,
                        int papel = Qt::DisplayRole) const override;
    // Rows can be dragged, to be put in another place of the list.
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

  Q_SIGNALS:
    // The selected flags changed (not emitted per row inside a batch operation).
    void selecao_alterada();
    // The first visible row was set.
    void primeira_visivel_alterada(int linha);

  private:
    // A row with what the list knows of it: an edit moves, keeps or drops the three together.
    struct linha_modelo {
        QString texto;
        qint64 tamanho = -1;  // of its file, read when the row came in or changed its path
        bool selecionada = false;
    };

    void invalidar_indice() { indice_valido_ = false; }
    void trocar_linhas(QVector<linha_modelo> linhas);
    void recontar();
    void reconstruir_indice() const;

    QVector<linha_modelo> linhas_;
    qint64 total_ = 0;
    int n_selecionadas_ = 0;
    int foco_ = -1;
    int primeira_visivel_ = 0;
    QStringList cabecalhos_;

    // Folded title -> first row with that title, rebuilt lazily after changes other than appends.
    mutable QHash<QString, int> primeiro_por_titulo_;
    mutable bool indice_valido_ = true;
};

// 0-based index of the first row whose title equals the title of the file at the path, folding
// only the letters a to z; -1 when none.
int indice_faixa_por_nome(const modelo_faixas& faixas, const QString& caminho);

}  // namespace korvan
