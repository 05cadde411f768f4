/*
 * Keeps the structure editor's two lists. filtrar maps a search onto indices of the remaining
 * rows, colocar moves rows from them to the end of the new order, and mover reorders the new
 * order. Both colocar and mover renumber only from the first row whose position changed.
 * estrutura_confirmada decides whether an order may replace the list, and aplicar_estrutura
 * applies it.
 */
#include "tools/estrutura.h"

#include <algorithm>
#include <numeric>

#include "platform/interacao.h"
#include "settings/idioma.h"
#include "tools/localizar.h"
#include "tracklist/faixa.h"
#include "tracklist/modelo_faixas.h"

namespace korvan {

QVector<int> estrutura_faixas::filtrar(const QString& busca) const {
    QVector<int> indices;
    // With no search, every remaining row is listed: 0, 1, ..., n-1.
    if (busca.isEmpty()) {
        indices.resize(restantes_.size());
        std::iota(indices.begin(), indices.end(), 0);
        return indices;
    }
    const QVector<faixa_localizada> achadas = localizar_faixas(restantes_, busca);
    indices.reserve(achadas.size());
    // The found indices are used as indices into restantes_, the list that was searched.
    for (const faixa_localizada& f : achadas) indices.append(f.indice);
    return indices;
}

void estrutura_faixas::colocar(QVector<int> indices) {
    // Sorting and removing duplicates lets a single pass pick the rows. For example, with 5 rows,
    // {3,1,3} becomes {1,3}: rows 1 then 3 are appended, and rows 0, 2 and 4 stay.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    if (indices.isEmpty()) return;
    const int primeira_nova = nova_ordem_.size();
    QStringList ficam;
    ficam.reserve(restantes_.size() - indices.size());
    int k = 0;
    for (int i = 0; i < restantes_.size(); ++i) {
        if (k < indices.size() && indices.at(k) == i) {
            nova_ordem_.append(restantes_.at(i));
            ++k;
        } else {
            ficam.append(restantes_.at(i));
        }
    }
    restantes_ = ficam;
    // Rows placed earlier keep their numbers; only the appended ones are numbered.
    renumerar(primeira_nova);
}

int estrutura_faixas::mover(int de, int posicao) {
    posicao = std::clamp(posicao, 0, static_cast<int>(nova_ordem_.size()));
    // Put in at the pointer, then taken out of its old place.
    const int destino = de < posicao ? posicao - 1 : posicao;
    if (destino != de) {
        nova_ordem_.move(de, destino);
        // Only rows from the lower of the two positions onward change index, so renumbering starts
        // there.
        renumerar(std::min(de, destino));
    }
    return destino;
}

void estrutura_faixas::renumerar(int desde) {
    for (int k = desde; k < nova_ordem_.size(); ++k)
        nova_ordem_[k] = numerar_linha(nova_ordem_.at(k), k);
}

bool estrutura_confirmada(int total, const QStringList& nova_ordem, interacao& ui,
                          const tabela_traducao& lerid) {
    // A full order, or an empty one that changes nothing, needs no question.
    if (nova_ordem.isEmpty() || nova_ordem.size() == total) return true;
    return ui.mensagem(lerid(entrada::pergunta_estrutura_incompleta), icone_mensagem::pergunta,
                       botao_sim | botao_nao) == resposta_mensagem::sim;
}

bool aplicar_estrutura(modelo_faixas& faixas, const QStringList& nova_ordem) {
    if (nova_ordem.isEmpty()) return false;
    faixas.reorganizar_linhas(nova_ordem);
    return true;
}

}  // namespace korvan
