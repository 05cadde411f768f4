#pragma once

namespace korvan {

// Exchanging the file behind one track for another MP3 or WMA file; the track keeps its place.

class interacao;
class modelo_faixas;
class tabela_traducao;

// Asks for a music file and rebuilds row "indice" from it (its title, size text and path, the
// row's own number), selecting it. Refused with a142 when another track has the file's title and
// with a186 when the path holds ";". Returns whether the row was rebuilt.
bool substituir_arquivo_faixa(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid,
                              int indice);

}  // namespace korvan
