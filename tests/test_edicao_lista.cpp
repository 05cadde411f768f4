// The row edits of the list window and the ";" check of its dialogs.
#include <gtest/gtest.h>

#include "listgen/edicao_lista.h"
#include "support/impressao_qt.h"

using namespace korvan;

TEST(edicao_lista, reescreve_os_campos_e_mantem_a_faixa) {
    EXPECT_EQ(linha_com_artista("007;Velho ;Canção", "Novo"), "007;Novo;Canção");
    EXPECT_EQ(linha_com_artista("007;Velho;Canção", ""), "007;;Canção");
    EXPECT_EQ(linha_com_artista_musica("007;A;M", " B ", "N"), "007; B ;N");
    // A row without a title (no delimiter in the track's title) gets one by the swap.
    EXPECT_EQ(linha_artista_musica_trocados("003;Song Title;"), "003;;Song Title");
    EXPECT_EQ(linha_artista_musica_trocados(linha_artista_musica_trocados("001;A ;M")), "001;A ;M");
}

TEST(edicao_lista, ponto_e_virgula_quebraria_os_campos) {
    EXPECT_TRUE(quebra_campos_lista("AC;DC"));
    EXPECT_TRUE(quebra_campos_lista(";"));
    EXPECT_FALSE(quebra_campos_lista("AC/DC, Queen: Live"));
    EXPECT_FALSE(quebra_campos_lista(""));
}
