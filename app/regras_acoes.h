#pragma once

namespace korvan {

// When each action of the main window is enabled, from the state of its two lists. Actions not
// named here (new, open, save, save as, the formatted list) are always enabled.

struct situacao_listas {
    int faixas = 0;               // rows of the track list
    int faixas_selecionadas = 0;  // selected rows
    int faixa_atual = -1;         // the current row
    int arquivos = 0;             // entries of the folder file list
    int arquivos_selecionados = 0;
};

struct acoes_habilitadas {
    bool adicionar_musicas = false;
    bool selecionar_tudo_lista = false;
    bool selecionar_tudo_none = false;
    bool remover_faixa = false;
    bool subir_faixa = false;
    bool descer_faixa = false;
    bool mover_faixa = false;
    bool select_all_lista = false;
    bool localizar_faixa = false;
    bool substituir_arquivo = false;
    bool renomear_arquivo = false;
    bool auto_renomeacao = false;
    bool editar_estrutura = false;
    bool reproduzir = false;
    bool copiar_arquivos = false;
};

inline acoes_habilitadas avaliar_acoes(const situacao_listas& s) {
    const bool tem_faixas = s.faixas > 0;
    const bool uma = s.faixas_selecionadas == 1;
    const bool alguma = s.faixas_selecionadas > 0;
    acoes_habilitadas a;
    a.adicionar_musicas = s.arquivos_selecionados > 0;
    a.selecionar_tudo_lista = s.arquivos > 0;
    a.selecionar_tudo_none = s.arquivos_selecionados > 0;
    a.remover_faixa = alguma;
    a.subir_faixa = uma && tem_faixas && s.faixa_atual > 0;
    a.descer_faixa = uma && tem_faixas && s.faixa_atual >= 0 && s.faixa_atual < s.faixas - 1;
    a.mover_faixa = alguma;
    a.select_all_lista = tem_faixas;
    a.localizar_faixa = tem_faixas;
    a.substituir_arquivo = uma;
    a.renomear_arquivo = uma;
    a.auto_renomeacao = alguma;
    a.editar_estrutura = tem_faixas;
    a.reproduzir = uma;
    a.copiar_arquivos = tem_faixas;
    return a;
}

}  // namespace korvan
