// The undo history of the track list, without a window.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "support/impressao_qt.h"
#include "tracklist/historico_faixas.h"
#include "tracklist/reordenar.h"

using namespace korvan;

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

// Undo and redo bring back the sizes the rows had, without reading the files again: a file that
// vanished meanwhile still counts what it held when its track was removed.
TEST(historico_faixas, desfazer_e_refazer_devolvem_o_tamanho_total) {
    QTemporaryDir dir;
    QStringList l;
    for (const int bytes : {1000, 24}) {
        const QString caminho = dir.filePath(QString("%1.mp3").arg(bytes));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
        l << QString("%1;t;1,00 KB;%2").arg(l.size() + 1, 3, 10, QChar('0')).arg(caminho);
    }
    modelo_faixas faixas;
    faixas.definir_linhas({l.at(0)});
    historico_faixas historico(faixas);
    historico.registrar([&] { faixas.acrescentar(l.at(1)); });
    historico.registrar([&] { faixas.remover({0}); });
    ASSERT_EQ(faixas.tamanho_total(), 24.0L);
    ASSERT_TRUE(QFile::remove(dir.filePath("1000.mp3")));

    const struct {
        bool desfazer;
        long double total;
    } passos[] = {{true, 1024}, {true, 1000}, {false, 1024}, {false, 24}, {true, 1024}};
    for (const auto& p : passos) {
        ASSERT_TRUE(p.desfazer ? historico.desfazer() : historico.refazer());
        EXPECT_EQ(faixas.tamanho_total(), p.total) << faixas.quantidade();
    }
}

// Steps that follow one another, and steps taken after an undo, each bring back exactly the list
// they started from, though unchanged rows are kept once between them.
TEST(historico_faixas, passos_seguidos_e_depois_de_desfazer_voltam_exatos) {
    modelo_faixas faixas;
    faixas.definir_linhas(linhas(5));
    historico_faixas historico(faixas);
    QVector<QStringList> listas{faixas.linhas()};
    const auto passo = [&](const std::function<void()>& mudanca) {
        historico.registrar(mudanca);
        listas.append(faixas.linhas());
    };
    passo([&] { faixas.acrescentar(linhas(6).last()); });
    passo([&] {
        faixas.remover({1});
        renumerar_faixas(faixas);
    });
    faixas.selecionar(2, true);
    passo([&] { subir_faixa(faixas); });
    ASSERT_TRUE(historico.desfazer());
    listas.removeLast();
    passo([&] { faixas.substituir_linha(0, "001;Outra;1,00 KB;/m/Outra.mp3"); });
    passo([&] { faixas.acrescentar(linhas(7).last()); });

    for (int i = listas.size() - 2; i >= 0; --i) {
        ASSERT_TRUE(historico.desfazer());
        EXPECT_EQ(faixas.linhas(), listas.at(i)) << i;
    }
    for (int i = 1; i < listas.size(); ++i) {
        ASSERT_TRUE(historico.refazer());
        EXPECT_EQ(faixas.linhas(), listas.at(i)) << i;
    }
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
