// The undo history of the track list, without a window.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/impressao_qt.h"
#include "tracklist/historico_faixas.h"
#include "tracklist/reordenar.h"

namespace {

QStringList linhas(int n) {
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << QString("%1;T%2;1,00 KB;/m/T%2.mp3").arg(i, 3, 10, QChar('0')).arg(i);
    return l;
}

TEST(historico_faixas, desfaz_e_refaz_linhas_selecao_e_foco) {
    modelo_faixas faixas;
    faixas.definir_linhas(linhas(4));
    faixas.selecionar(2, true);
    faixas.definir_foco(2);
    historico_faixas historico(faixas);
    historico.registrar([&] { subir_faixa(faixas); });
    const estado_faixas depois = faixas.estado();
    ASSERT_EQ(faixas.titulo(1), "T3");

    ASSERT_TRUE(historico.desfazer());
    EXPECT_EQ(faixas.linhas(), linhas(4));
    EXPECT_EQ(faixas.indices_selecionados(), QVector<int>{2});
    EXPECT_EQ(faixas.linha_atual(), 2);
    EXPECT_FALSE(historico.desfazer());

    ASSERT_TRUE(historico.refazer());
    EXPECT_EQ(faixas.linhas(), depois.linhas);
    EXPECT_EQ(faixas.indices_selecionados(), depois.selecionadas);
    EXPECT_FALSE(historico.refazer());
}

TEST(historico_faixas, passos_guardados_so_quando_as_linhas_mudam) {
    modelo_faixas faixas;
    faixas.definir_linhas(linhas(3));
    historico_faixas historico(faixas);
    historico.registrar([&] { faixas.selecionar(0, true); });  // a selection alone
    historico.registrar([] {});                                // a cancelled dialog
    EXPECT_FALSE(historico.pode_desfazer());

    // A change made inside another is part of the same step.
    historico.registrar([&] {
        faixas.remover({0});
        historico.registrar([&] { faixas.remover({0}); });
    });
    EXPECT_EQ(historico.passos_desfazer(), 1);
    historico.desfazer();
    EXPECT_EQ(faixas.quantidade(), 3);

    // A new step drops what was undone; a failing change can still be undone.
    EXPECT_THROW(historico.registrar([&] {
        faixas.remover({2});
        throw std::runtime_error("falhou");
    }),
                 std::runtime_error);
    EXPECT_FALSE(historico.pode_refazer());
    historico.desfazer();
    EXPECT_EQ(faixas.linhas(), linhas(3));

    for (int i = 0; i < historico_faixas::limite_passos + 5; ++i)
        historico.registrar([&] { faixas.acrescentar(linhas(1).first()); });
    EXPECT_EQ(historico.passos_desfazer(), historico_faixas::limite_passos);
    historico.limpar();
    EXPECT_FALSE(historico.pode_desfazer() || historico.pode_refazer());
}

}  // namespace
