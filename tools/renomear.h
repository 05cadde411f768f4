#pragma once
// Giving one track a new title.

#include <QString>

namespace korvan {

class interacao;
class modelo_faixas;
class tabela_traducao;

// Gives row "indice" the title exactly as typed, numbered by its position, and selects it. The
// title is looked up as a file name would be ("Song.mp3" is tested as "Song"), folding only a to
// z; another track with that title refuses it with a142, and so does a title holding ";", "/",
// "\" or a control character, each with its own message. Returns whether the row was rewritten.
bool renomear_faixa(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid, int indice,
                    const QString& titulo);

}  // namespace korvan
