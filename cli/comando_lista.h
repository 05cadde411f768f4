#pragma once
// "korvan_mp3_cli list": the project's track list generated and written as a file, with the same
// generation and writers as the list window. It opens nothing.

#include "cli/argumentos_lista.h"
#include "settings/idioma.h"

// Returns the exit status (codigo_saida). The PDF format needs the application of
// criar_aplicacao_lista (cli/carga_modulo_pdf.h).
int comando_listar(const argumentos_lista& args, const korvan::tabela_traducao& lerid);
