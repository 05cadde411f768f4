// Removing tracks, up and down, and moving one track or a block to a position.
#include <gtest/gtest.h>

#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"
#include "tracklist/funcoes.h"
#include "tracklist/modelo_faixas.h"
#include "tracklist/reordenar.h"

using namespace korvan;

namespace {

class reordenar_teste : public ::testing::Test {
  protected:
    tabela_traducao lerid = tabela_portugues();
    interacao_roteirizada ui;
    modelo_faixas faixas;

    // Rows 001;T1 ... for n tracks, with the given 1-based rows selected.
    void preparar(int n, const QVector<int>& selecionadas = {}) {
        QStringList linhas;
        for (int i = 1; i <= n; ++i)
            linhas.append(QString("%1;T%2;1,00 KB;/m/T%2.mp3").arg(completar_zeros(i, 3)).arg(i));
        faixas.definir_linhas(linhas);
        for (int s : selecionadas) faixas.selecionar(s - 1, true);
    }

    // The original track numbers in list order (T5 -> 5), checking the numbering runs from 001.
    QVector<int> ordem() const {
        QVector<int> o;
        for (int i = 0; i < faixas.quantidade(); ++i) {
            o.append(faixas.titulo(i).mid(1).toInt());
            EXPECT_EQ(pegar_campo(1, ";", faixas.linha(i)), completar_zeros(i + 1, 3));
        }
        return o;
    }
};

TEST(intervalo_mover, faixa_de_posicoes_do_spin) {
    struct caso {
        int s, n, minimo, maximo;
        bool habilitado;
    };
    const caso casos[] = {{1, 10, 1, 10, true},
                          {2, 10, 1, 9, true},
                          {10, 10, 1, 1, false},
                          {1, 1, 1, 1, true},
                          {3, 4, 1, 2, true}};
    for (const caso& c : casos) {
        const intervalo_posicao i = intervalo_mover(c.s, c.n);
        EXPECT_EQ(i.minimo, c.minimo) << c.s << "/" << c.n;
        EXPECT_EQ(i.maximo, c.maximo) << c.s << "/" << c.n;
        EXPECT_EQ(i.habilitado, c.habilitado) << c.s << "/" << c.n;
    }
}

TEST_F(reordenar_teste, bloco_conta_posicao_entre_as_que_ficam) {
    struct caso {
        int posicao;
        QVector<int> ordem;
        QVector<int> selecionadas;
    };
    const caso casos[] = {
        {1, {2, 5, 1, 3, 4, 6, 7, 8, 9, 10}, {0, 1}},
        {9, {1, 3, 4, 6, 7, 8, 9, 10, 2, 5}, {8, 9}},
        {4, {1, 3, 4, 2, 5, 6, 7, 8, 9, 10}, {3, 4}},
        {50, {1, 3, 4, 6, 7, 8, 9, 10, 2, 5}, {8, 9}},  // beyond the range: the nearest bound
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.posicao);
        preparar(10, {2, 5});
        mover_para_posicao(faixas, ui, lerid, faixas.linha_atual(), c.posicao);
        EXPECT_EQ(ordem(), c.ordem);
        EXPECT_EQ(faixas.indices_selecionados(), c.selecionadas);
        EXPECT_EQ(ui.aguarde_abertos, 0);
    }
    EXPECT_EQ(ui.textos_aguarde.first(), lerid(entrada::aguarde_movendo));
}

TEST_F(reordenar_teste, uma_faixa_da_posicao_oito_para_a_dois) {
    preparar(10, {8});
    mover_para_posicao(faixas, ui, lerid, faixas.linha_atual(), 2);
    EXPECT_EQ(ordem(), (QVector<int>{1, 8, 2, 3, 4, 5, 6, 7, 9, 10}));
    EXPECT_EQ(faixas.indices_selecionados(), QVector<int>{1});
    EXPECT_EQ(faixas.linha_atual(), 1);
}

TEST_F(reordenar_teste, todas_selecionadas_nada_muda) {
    preparar(4, {1, 2, 3, 4});
    const QStringList antes = faixas.linhas();
    mover_para_posicao(faixas, ui, lerid, faixas.linha_atual(), 1);
    EXPECT_EQ(faixas.linhas(), antes);
    EXPECT_EQ(faixas.quantidade_selecionadas(), 4);
}

TEST_F(reordenar_teste, subir_e_descer_numeram_as_duas_faixas) {
    preparar(3, {2});
    subir_faixa(faixas);
    EXPECT_EQ(ordem(), (QVector<int>{2, 1, 3}));
    EXPECT_EQ(faixas.indices_selecionados(), QVector<int>{0});
    subir_faixa(faixas);  // already at the top
    EXPECT_EQ(ordem(), (QVector<int>{2, 1, 3}));

    descer_faixa(faixas);
    descer_faixa(faixas);
    EXPECT_EQ(ordem(), (QVector<int>{1, 3, 2}));
    EXPECT_EQ(faixas.indices_selecionados(), QVector<int>{2});
    descer_faixa(faixas);  // already at the bottom
    EXPECT_EQ(ordem(), (QVector<int>{1, 3, 2}));
}

TEST_F(reordenar_teste, subir_so_troca_os_numeros_das_duas) {
    // Numbers with gaps, as an edited project file may hold them, stay elsewhere.
    faixas.definir_linhas({"001;A;x;/a", "005;B;x;/b", "009;C;x;/c"});
    faixas.selecionar(2, true);
    subir_faixa(faixas);
    EXPECT_EQ(faixas.linhas(), (QStringList{"001;A;x;/a", "002;C;x;/c", "003;B;x;/b"}));
}

TEST_F(reordenar_teste, remover_pergunta_e_renumera) {
    preparar(5, {2, 4});
    ui.respostas = {resposta_mensagem::nao};
    EXPECT_FALSE(remover_faixas(faixas, ui, lerid));
    EXPECT_EQ(faixas.quantidade(), 5);
    EXPECT_EQ(ui.vezes_aguarde, 0);

    ui.respostas = {resposta_mensagem::sim};
    EXPECT_TRUE(remover_faixas(faixas, ui, lerid));
    EXPECT_EQ(ordem(), (QVector<int>{1, 3, 5}));
    EXPECT_EQ(faixas.quantidade_selecionadas(), 0);
    ASSERT_EQ(ui.mensagens.size(), 2);
    EXPECT_EQ(ui.mensagens[1].texto, lerid(entrada::pergunta_remover_faixas));
    EXPECT_EQ(ui.mensagens[1].botoes, unsigned(botao_sim | botao_nao));
    EXPECT_EQ(ui.textos_aguarde, QStringList{lerid(entrada::aguarde_removendo)});
    EXPECT_EQ(ui.aguarde_abertos, 0);
}

}  // namespace

// A block dragged in the list lands before the row it was dropped on, in its order, renumbered.
TEST_F(reordenar_teste, arrastar_selecionadas) {
    struct caso {
        QVector<int> selecionadas;  // 1-based
        int antes_de;               // 0-based row of the list as it was; 5: below the last
        QVector<int> ordem;
    };
    const caso casos[] = {
        {{1}, 3, {2, 3, 1, 4, 5}},     // down, before T4
        {{4}, 1, {1, 4, 2, 3, 5}},     // up, before T2
        {{2, 4}, 5, {1, 3, 5, 2, 4}},  // to the end, gaps closed
        {{2, 4}, 0, {2, 4, 1, 3, 5}},  // to the top
        {{2, 3}, 3, {1, 2, 3, 4, 5}},  // dropped inside itself: nothing moves
        {{5}, 99, {1, 2, 3, 4, 5}},    // beyond the end is the end
        {{}, 0, {1, 2, 3, 4, 5}},      // nothing selected
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.selecionadas.size() << " before " << c.antes_de);
        preparar(5, c.selecionadas);
        arrastar_selecionadas(faixas, c.antes_de);
        EXPECT_EQ(ordem(), c.ordem);
        EXPECT_EQ(faixas.quantidade_selecionadas(), c.selecionadas.size());
        if (!c.selecionadas.isEmpty()) {
            const int primeira = faixas.indices_selecionados().first();
            EXPECT_EQ(faixas.titulo(primeira), QString("T%1").arg(c.selecionadas.first()));
        }
    }
}
