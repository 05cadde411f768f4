#pragma once
// The translation entries of the list taken from the files' tags.

enum entrada_etiquetas : int {
    entrada_parar = 126,                // "Parar": the waiting window's stop button
    entrada_usar_etiquetas = 227,       // the list window's option
    entrada_lendo_etiquetas = 228,      // waiting text while the tags are read
    entrada_etiquetas_ilegiveis = 229,  // "%d" files fell back to their titles
};
