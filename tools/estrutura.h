#pragma once
// The structure editor's model: the tracks not yet placed and the new order being built. A track
// is in exactly one of the two lists at any time; the new order is numbered 001, 002 ... after
// every change.

#include <QString>
#include <QStringList>
#include <QVector>

namespace korvan {

class interacao;
class modelo_faixas;
class tabela_traducao;

class estrutura_faixas {
  public:
    explicit estrutura_faixas(const QStringList& linhas) : restantes_(linhas) {}

    const QStringList& restantes() const { return restantes_; }
    const QStringList& nova_ordem() const { return nova_ordem_; }

    // Indices into restantes() of the rows whose title contains the text, folding only a to z;
    // every row when the text is empty.
    QVector<int> filtrar(const QString& busca) const;

    // Appends the remaining rows at these indices (any order, duplicates ignored) to the new
    // order, in their order among the remaining rows, and takes them out of the remaining rows.
    void colocar(QVector<int> indices);

    // Moves row "de" of the new order to where a drop at "posicao" puts it: "posicao" is the row
    // under the pointer, or the number of rows when the pointer is below the last one. Returns
    // the row's new index.
    int mover(int de, int posicao);

  private:
    void renumerar(int desde);

    QStringList restantes_;
    QStringList nova_ordem_;
};

// Whether a new order may replace a list of "total" tracks: one that leaves tracks out asks a139
// first, and No keeps the editor open with the user's placing. An empty order asks nothing (it
// changes nothing).
bool estrutura_confirmada(int total, const QStringList& nova_ordem, interacao& ui,
                          const tabela_traducao& lerid);

// Replaces the track list by the new order; an empty one changes nothing. Returns whether the
// list was replaced.
bool aplicar_estrutura(modelo_faixas& faixas, const QStringList& nova_ordem);

}  // namespace korvan
