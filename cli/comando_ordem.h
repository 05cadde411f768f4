#pragma once
// "korvan_mp3_cli order": the files of a folder in the order a player meets them, against a
// wanted order, and with --fix the repair of that order by renames only.

#include "cli/argumentos_ordem.h"
#include "settings/idioma.h"

// Returns the exit status (codigo_saida): 0 in order, 1 out of order or not repaired, 2 when the
// folder's order cannot be read or the command could not run.
int comando_ordenar(const argumentos_ordem& args, const korvan::tabela_traducao& lerid);
