/*
 * Removes and reorders rows of modelo_faixas and renumbers after each change: the whole list
 * through renumerar_faixas, or, for a one-step move, just the two rows that swapped.
 * mover_para_posicao takes its bounds from intervalo_mover, so the move window and the move agree
 * on the positions allowed.
 */
#include "tracklist/reordenar.h"

#include <algorithm>

#include "platform/interacao.h"
#include "settings/idioma.h"
#include "tracklist/faixa.h"
#include "tracklist/funcoes.h"
#include "tracklist/modelo_faixas.h"

namespace korvan {

namespace {

// Field 1 of row i := i + 1, the rest of the row as it was.
void numerar_na_lista(modelo_faixas& faixas, int i) {
    faixas.substituir_linha(i, numerar_linha(faixas.linha(i), i));
}

void trocar_com_vizinha(modelo_faixas& faixas, int a, int destino) {
    // A negative current row means none is current, and a target outside the list is the top or
    // bottom edge; in both cases nothing moves.
    if (a < 0 || destino < 0 || destino >= faixas.quantidade()) return;
    faixas.mover_linhas({a}, destino);
    // Only these two rows changed place, so renumbering just them is enough.
    numerar_na_lista(faixas, a);
    numerar_na_lista(faixas, destino);
    faixas.selecionar(destino, true);
    faixas.definir_foco(destino);
}

}  // namespace

void renumerar_faixas(modelo_faixas& faixas) {
    faixas.renumerar();
}

bool remover_faixas(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid) {
    if (ui.mensagem(lerid(entrada::pergunta_remover_faixas), icone_mensagem::pergunta,
                    botao_sim | botao_nao) != resposta_mensagem::sim)
        return false;
    aguarde_escopo aguarde(ui, lerid(entrada::aguarde_removendo));
    faixas.remover(faixas.indices_selecionados());
    renumerar_faixas(faixas);
    return true;
}

void subir_faixa(modelo_faixas& faixas) {
    const int a = faixas.linha_atual();
    trocar_com_vizinha(faixas, a, a - 1);
}

void descer_faixa(modelo_faixas& faixas) {
    const int a = faixas.linha_atual();
    trocar_com_vizinha(faixas, a, a + 1);
}

intervalo_posicao intervalo_mover(int selecionadas, int total) {
    if (selecionadas <= 1) return {1, std::max(1, total), true};
    if (selecionadas >= total) return {1, 1, false};
    // E.g. 3 of 10 selected: the block may start at positions 1 to 10 - 3 + 1 = 8. With one row or
    // none selected, max keeps the upper bound at 1 on an empty list.
    return {1, total - selecionadas + 1, true};
}

void mover_para_posicao(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid,
                        int origem, int posicao) {
    aguarde_escopo aguarde(ui, lerid(entrada::aguarde_movendo));
    const intervalo_posicao intervalo =
        intervalo_mover(faixas.quantidade_selecionadas(), faixas.quantidade());
    // Turns the 1-based position into a row index: asking for 12 with 3 of 10 selected clamps to
    // 8, so destino is 7.
    const int destino = std::clamp(posicao, intervalo.minimo, intervalo.maximo) - 1;
    const QVector<int> movidas = faixas.quantidade_selecionadas() == 1
                                     ? QVector<int>{origem}
                                     : faixas.indices_selecionados();
    if (movidas.isEmpty() || movidas.first() < 0) return;
    faixas.mover_linhas(movidas, destino);
    renumerar_faixas(faixas);
    // The moved rows stand together from destino on, so they are selected by counting from it.
    for (int k = 0; k < movidas.size(); ++k) faixas.selecionar(destino + k, true);
    faixas.definir_foco(destino);
}

void arrastar_selecionadas(modelo_faixas& faixas, int antes_de) {
    const QVector<int> movidas = faixas.indices_selecionados();
    if (movidas.isEmpty()) return;
    const int limite = std::clamp(antes_de, 0, faixas.quantidade());
    // The rows taken out above the drop point no longer count before it.
    const auto acima =
        std::count_if(movidas.begin(), movidas.end(), [limite](int i) { return i < limite; });
    // E.g. rows 1 and 4 selected and dropped before row 6: both lie above it, so destino is 4,
    // where the old row 6 stands once they are taken out.
    const int destino = limite - static_cast<int>(acima);
    faixas.mover_linhas(movidas, destino);
    renumerar_faixas(faixas);
    faixas.definir_foco(destino);
}

}  // namespace korvan
