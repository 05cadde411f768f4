#pragma once
// The translation entries of the list window and its two dialogs (the entries it shares with the
// exports are in entradas_lista.h).

#include "listgen/entradas_lista.h"

enum entrada_janela_lista : int {
    entrada_opcoes = 4,         // group "Opções"
    entrada_gerar_lista = 22,   // caption and heading
    entrada_texto_janela = 58,  // heading text
    entrada_delimitador = 59,   // label_01 .. label_09 are 59 .. 67
    entrada_texto_delimitador = 60,
    entrada_ordenar_por = 61,
    entrada_na_ordem = 62,
    entrada_cor_faixa = 63,
    entrada_cor_artista = 64,
    entrada_cor_musica = 65,
    entrada_titulo = 66,
    entrada_modelo = 67,
    entrada_remove_artista = 69,
    entrada_remove_musicas = 70,
    entrada_formata_artista = 71,
    entrada_formata_musica = 72,
    entrada_termos = 73,
    entrada_bt_gerar = 74,
    entrada_bt_exportar = 75,
    entrada_bt_fechar = 79,
    entrada_inserir_artista = 80,
    entrada_editar_artista = 81,
    entrada_trocar_artista = 82,
    entrada_texto_inserir_artista = 83,
    entrada_nome_artista = 84,
    entrada_texto_editar_artista = 85,
    entrada_nome_musica = 86,
    entrada_ok = 101,
    entrada_cancelar = 102,
    entrada_crescente = 104,
    entrada_decrescente = 105,
    entrada_lendo_faixas = 158,
    entrada_gerando_lista = 159,
    entrada_ponto_virgula = 225,  // an artist or title holds ";"
    entrada_mais_cores = 226,     // the colour palette's entry for the full chooser
};
