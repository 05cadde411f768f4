/*
 * Each edit splits the row with campos_da_linha, replaces artist, title or both, and rebuilds the
 * row with montar_linha_lista, so the track field passes through unchanged.
 */
#include "listgen/edicao_lista.h"

#include "listgen/gerar_lista.h"

namespace korvan {

QString linha_com_artista(const QString& linha, const QString& artista) {
    campos_lista campos = campos_da_linha(linha);
    campos.artista = artista;
    return montar_linha_lista(campos);
}

QString linha_com_artista_musica(const QString& linha, const QString& artista,
                                 const QString& musica) {
    campos_lista campos = campos_da_linha(linha);
    campos.artista = artista;
    campos.musica = musica;
    return montar_linha_lista(campos);
}

QString linha_artista_musica_trocados(const QString& linha) {
    campos_lista campos = campos_da_linha(linha);
    std::swap(campos.artista, campos.musica);
    return montar_linha_lista(campos);
}

// Checks only for ';', the character the row's fields are split on.
bool quebra_campos_lista(const QString& texto) {
    return texto.contains(QLatin1Char(';'));
}

}  // namespace korvan
