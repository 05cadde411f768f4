#pragma once
// Giving one track a new title.

#include <QString>

namespace korvan {

class interacao;
class modelo_faixas;
class tabela_traducao;

// False, after naming in a message the other track that has it, when a track other than row
// "indice" has the title. The title is looked up as a file name would be ("Song.mp3" is tested as
// "Song"), folding only a to z.
bool titulo_livre(const modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid,
                  int indice, const QString& titulo);

// Gives row "indice" the title exactly as typed, numbered by its position, and selects it. A title
// that another track has is refused (titulo_livre), and so is a title holding ";", "/", "\" or a
// control character, each with its own message. Returns whether the row was rewritten.
bool renomear_faixa(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid, int indice,
                    const QString& titulo);

}  // namespace korvan
