#pragma once
// What a text typed by the user may hold before it becomes part of a track row: the row has no
// escape for its ";" separator, and a title is the file name written on the medium.

#include <QString>

class interacao;
class tabela_traducao;

// Translation entries of the editing tools' refusals and of the structure editor's place button.
enum entrada_ferramentas : int {
    entrada_texto_com_separador = 212,  // a text holding ";"
    entrada_titulo_invalido = 213,      // a title holding "/", "\" or a control character
    entrada_renomeacao_invalida = 214,  // the same, naming the track an automatic renaming breaks
    entrada_colocar_faixas = 215,       // structure editor: the button that places the chosen rows
    entrada_dica_estrutura = 216,       // structure editor: how to place and move with the keyboard
};

// True when the text holds the field separator of a track row.
bool contem_separador(const QString& texto);

// True when the title holds "/", "\" or a control character, which no file name on the medium
// can carry.
bool titulo_invalido(const QString& titulo);

// Shows the refusal for a text holding ";" and returns false; returns true for an accepted text.
bool aceitar_texto(const QString& texto, interacao& ui, const tabela_traducao& lerid);

// Shows the refusal for a text that cannot be a title and returns false; true when accepted.
bool aceitar_titulo(const QString& titulo, interacao& ui, const tabela_traducao& lerid);
