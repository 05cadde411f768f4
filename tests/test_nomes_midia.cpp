// Names as a medium that ignores case compares them, and the order of the files read back.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "copy/nomes_midia.h"
#include "copy/ordem_midia.h"
#include "copy/plano_copia.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

TEST(nomes_midia, dobra_de_caixa_completa) {
    EXPECT_EQ(dobrar_caixa("Canção"), dobrar_caixa("CANÇÃO"));
#ifdef KORVAN_COM_ICU
    EXPECT_EQ(dobrar_caixa("Straße"), dobrar_caixa("STRASSE"));
#endif
    EXPECT_EQ(dobrar_caixa("ΣΊΣΥΦΟΣ"), dobrar_caixa("σίσυφος"));
    EXPECT_NE(dobrar_caixa("Canção"), dobrar_caixa("Cancao"));
}

plano_copia plano(const QStringList& titulos, bool numero) {
    QStringList faixas;
    for (int i = 0; i < titulos.size(); ++i)
        faixas
            << QString("%1;%2;1 KB;/m/%3.mp3").arg(i + 1, 3, 10, QChar('0')).arg(titulos[i]).arg(i);
    return montar_plano_copia(faixas, "/stick", QString(), numero, false);
}

TEST(nomes_midia, colisoes_por_caixa_e_iguais) {
    const QStringList titulos{"Canção", "Outra", "CANÇÃO", "Outra", "canção"};
    EXPECT_EQ(destinos_em_colisao(plano(titulos, false), true),
              (QVector<QVector<int>>{{0, 2, 4}, {1, 3}}));
    // A medium that keeps case apart still has one name for two equal titles.
    EXPECT_EQ(destinos_em_colisao(plano(titulos, false), false), (QVector<QVector<int>>{{1, 3}}));
    EXPECT_TRUE(destinos_em_colisao(plano(titulos, true), true).isEmpty());
}

TEST(ordem_midia, primeira_fora_de_ordem) {
    const QStringList escritos{"A very long title.mp3", "b.mp3", "c.mp3"};
    const struct {
        QStringList no_disco;
        int esperado;
    } casos[] = {
        {{"A very long title.mp3", "b.mp3", "c.mp3"}, -1},
        {{"old.mp3", "A very long title.mp3", "x.mp3", "b.mp3", "c.mp3"}, -1},
        {{"b.mp3", "old.mp3", "A very long title.mp3", "c.mp3"}, 1},
        {{"A very long title.mp3", "c.mp3", "b.mp3"}, 2},
        {{"A very long title.mp3", "b.mp3"}, 2},  // a written file the folder does not list
    };
    for (const auto& caso : casos)
        EXPECT_EQ(primeira_fora_de_ordem(caso.no_disco, escritos, false), caso.esperado)
            << caso.no_disco.join(", ").toStdString();
    // A medium that ignores case keeps the spelling of the file that was replaced.
    EXPECT_EQ(primeira_fora_de_ordem({"A VERY LONG TITLE.MP3", "B.mp3", "c.mp3"}, escritos, true),
              -1);
}

}  // namespace
