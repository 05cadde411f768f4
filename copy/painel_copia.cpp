/*
 * Formats a track's title from its destination and its one-based copy position over the track
 * count.
 */
#include "copy/painel_copia.h"

#include "tracklist/funcoes.h"

namespace korvan {

QString faixa_em_copia::musica() const {
    return titulo_arquivo(destino_atual);
}

QString faixa_em_copia::contagem() const {
    return completar_zeros(indice_copia + 1, 3) + QLatin1Char('/') + total_faixas;
}

}  // namespace korvan
