#pragma once
// The translation entries of the generated list and its exports.

enum entrada_lista : int {
    entrada_faixa = 36,             // column "Faixa"
    entrada_musica = 37,            // column "Música"
    entrada_pagina = 68,            // "Página %d de %d"
    entrada_titulo_txt = 76,        // "Arquivo TXT"
    entrada_titulo_html = 77,       // "Arquivo HTML"
    entrada_titulo_pdf = 78,        // "Arquivo PDF"
    entrada_artista = 103,          // column "Artista"
    entrada_processando = 156,      // waiting text while a list is built
    entrada_lista_salva = 157,      // the export is done
    entrada_filtro_html = 160,      // "Arquivos HTML"
    entrada_filtro_txt = 161,       // "Arquivos de Texto"
    entrada_filtro_pdf = 162,       // "Arquivos PDF"
    entrada_sem_delimitador = 171,  // no delimiter typed
    entrada_sem_titulo = 172,       // no title typed
    entrada_projeto_sem_faixas = 174,
    entrada_filtro_rtf = 177,  // "Arquivos RTF"
    entrada_titulo_rtf = 178,  // "Arquivo RTF"
    // Entries added with the generated list; renumber here when a merge finds them taken.
    entrada_falha_exportar = 219,        // the list could not be written: file, system error
    entrada_ajuda_lista = 220,           // help text of "korvan_mp3_cli list"
    entrada_valor_invalido = 221,        // option, value
    entrada_falta_saida = 222,           // "list" without --output
    entrada_formato_desconhecido = 223,  // output file whose extension names no format
    entrada_termos_demais = 224,         // more --remove than the grid holds
};
