#pragma once
// What a text typed by the user may hold before it becomes part of a track row: the row has no
// escape for its ";" separator, and a title is the file name written on the medium.

#include <QString>

namespace korvan {

class interacao;
class tabela_traducao;

// True when the text holds the field separator of a track row.
bool contem_separador(const QString& texto);

// True when the title holds "/", "\" or a control character, which no file name on the medium
// can carry.
bool titulo_invalido(const QString& titulo);

// Shows the refusal for a text holding ";" and returns false; returns true for an accepted text.
bool aceitar_texto(const QString& texto, interacao& ui, const tabela_traducao& lerid);

// Shows the refusal for a text that cannot be a title and returns false; true when accepted.
bool aceitar_titulo(const QString& titulo, interacao& ui, const tabela_traducao& lerid);

}  // namespace korvan
