#pragma once
// The edits the list window makes to single rows of a generated list ("faixa;artista;musica"):
// insert an artist, put a new artist and title, swap artist and title. A row keeps its track
// number; the rest of it is rebuilt from the three fields.

#include <QString>

namespace korvan {

// The row with "artista" in place of its artist.
QString linha_com_artista(const QString& linha, const QString& artista);
// The row with "artista" and "musica" in place of its artist and title.
QString linha_com_artista_musica(const QString& linha, const QString& artista,
                                 const QString& musica);
// The row with its artist and title swapped.
QString linha_artista_musica_trocados(const QString& linha);

// True when a text typed for an artist or a title holds the field separator ";", which would end
// the field there and push the rest of the row into the next columns.
bool quebra_campos_lista(const QString& texto);

}  // namespace korvan
