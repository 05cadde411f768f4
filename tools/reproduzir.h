#pragma once

namespace korvan {

// Playing a track with the program the desktop associates with its file.

class interacao;
class modelo_faixas;
class tabela_traducao;

// Hands the source file of row "indice" to the desktop and returns at once; a179 with the file
// name when the file is gone. No row (-1) does nothing.
void reproduzir_faixa(const modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid,
                      int indice);

}  // namespace korvan
