#pragma once
// Removing tracks and changing their order. After every change of order the track numbers run
// 001, 002, 003 ... from the top again.

#include <QVector>

namespace korvan {

class interacao;
class modelo_faixas;
class tabela_traducao;

// Field 1 of every row := its position, padded to three digits.
void renumerar_faixas(modelo_faixas& faixas);

// Asks whether the selected tracks are to be removed and, on Yes, removes them under the waiting
// window and renumbers the rest. Returns whether anything was removed.
bool remover_faixas(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid);

// Moves the current row one place up (down), giving the two rows involved the numbers of their
// new places; the moved row stays selected. Nothing happens at the top (bottom).
void subir_faixa(modelo_faixas& faixas);
void descer_faixa(modelo_faixas& faixas);

// The positions the move window offers for "selecionadas" of "total" rows. With every row
// selected the choice is disabled and stays at 1.
struct intervalo_posicao {
    int minimo = 1;
    int maximo = 1;
    bool habilitado = true;
};
intervalo_posicao intervalo_mover(int selecionadas, int total);

// Moves the current row, or all selected rows as one block in their order, so that the (first)
// moved row stands at the 1-based position "posicao", counted among the rows not moved; renumbers
// and leaves the moved rows selected. The position is kept within intervalo_mover.
void mover_para_posicao(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid,
                        int origem, int posicao);

// Moves the selected rows, as one block in their order, to stand before row "antes_de" of the list
// as it is (the number of rows: to the end), where a drag dropped them; renumbers and leaves the
// moved rows selected, the first of them current. Nothing happens without a selection.
void arrastar_selecionadas(modelo_faixas& faixas, int antes_de);

}  // namespace korvan
