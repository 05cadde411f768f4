#pragma once
// Entries appended to the language files after a211, kept together so that renumbering them
// after a merge is one change.

namespace entradas {

constexpr int remover_selecao_arquivos = 212;
constexpr int rotulo_faixa_copia = 213;
constexpr int rotulo_musica_copia = 214;
constexpr int aviso_posicao_fora = 215;
constexpr int volume_sem_resposta = 216;
constexpr int linha_faixa_mantida = 217;
constexpr int linha_sem_campos = 218;

}  // namespace entradas
