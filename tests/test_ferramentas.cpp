// The editing tools without a window: find, rename, automatic renaming, the structure editor,
// replacing a track's file and playing a track.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "support/ambiente_teste.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"
#include "tools/auto_renomear.h"
#include "tools/estrutura.h"
#include "tools/localizar.h"
#include "tools/renomear.h"
#include "tools/reproduzir.h"
#include "tools/substituir_arquivo.h"
#include "tools/textos_faixa.h"
#include "tracklist/funcoes.h"
#include "tracklist/modelo_faixas.h"

using namespace korvan;

namespace {

// Rows numbered from 001 with the given titles.
QStringList linhas_com_titulos(const QStringList& titulos) {
    QStringList linhas;
    for (int i = 0; i < titulos.size(); ++i)
        linhas.append(QString("%1;%2;1,00 KB;/m/%3.mp3")
                          .arg(completar_zeros(i + 1, 3), titulos.at(i))
                          .arg(i + 1));
    return linhas;
}

QStringList titulos(const QStringList& linhas) {
    QStringList t;
    // Field 2 of each row is its title.
    for (const QString& linha : linhas) t.append(pegar_campo(2, ";", linha));
    return t;
}

// Each TEST_F gets a fresh instance, but loops inside one test share ui and faixas, so they clear
// what they check.
class ferramentas_teste : public ::testing::Test {
  protected:
    tabela_traducao lerid = tabela_portugues();
    interacao_roteirizada ui;
    modelo_faixas faixas;

    // Replaces every row, then selects the given indices, empty meaning none.
    void preparar(const QStringList& titulos_faixas, const QVector<int>& selecionadas = {}) {
        faixas.definir_linhas(linhas_com_titulos(titulos_faixas));
        faixas.selecionar_indices(selecionadas);
    }
};

// Only a to z fold. "ção" finds only lowercase "canção", "ÇÃO" finds only "CANÇÃO", and "ça"
// misses "Ça". An empty text finds nothing. "e" finds Love Me Do, Help and GLOVES.
TEST(localizar, trecho_dobra_so_a_a_z) {
    const QStringList linhas =
        linhas_com_titulos({"Love Me Do", "Help", "GLOVES", "CANÇÃO", "canção", "Ça"});
    struct caso {
        QString trecho;
        QVector<int> achadas;
    };
    const caso casos[] = {
        {"love", {0, 2}}, {"LOVE", {0, 2}}, {"ção", {4}},     {"ÇÃO", {3}},
        {"ça", {}},       {"", {}},         {"e", {0, 1, 2}},
    };
    for (const caso& c : casos) {
        QVector<int> indices;
        for (const faixa_localizada& f : localizar_faixas(linhas, c.trecho))
            indices.append(f.indice);
        EXPECT_EQ(indices, c.achadas) << c.trecho.toStdString();
    }
    // Each hit carries its index, its number field ("002") and its title.
    const QVector<faixa_localizada> uma = localizar_faixas(linhas, "help");
    ASSERT_EQ(uma.size(), 1);
    EXPECT_EQ(uma.first().numero, "002");
    EXPECT_EQ(uma.first().titulo, "Help");
}

// contem_separador looks only for ';'. titulo_invalido refuses slashes, backslashes, NUL, tab,
// newline and DEL, but accepts an empty title and ':', '?', '*', '&'.
TEST(textos_faixa, recusas) {
    EXPECT_TRUE(contem_separador("a;b"));
    EXPECT_FALSE(contem_separador("a,b"));
    for (const QString& t : QStringList{"a/b", "a\\b", QString("a") + QChar(0) + "b", "a\tb",
                                        "a\nb", QString("x") + QChar(0x7f)})
        EXPECT_TRUE(titulo_invalido(t)) << t.toStdString();
    for (const QString& t : QStringList{"", "AC:DC", "Rock & Roll?", "Canção *1*"})
        EXPECT_FALSE(titulo_invalido(t)) << t.toStdString();
}

// Before the rename check, extensions are stripped and a to z folded. "Song.mp3" is checked as
// "Song" but stored as typed, and "OTHER" hits "Other" (row 002). A track may change the case of
// its own title.
TEST_F(ferramentas_teste, renomear_uma_faixa) {
    struct caso {
        int indice;
        QString novo;
        std::optional<entrada> recusa;  // none: renamed
    };
    const caso casos[] = {
        {0, "Song", {}},                               // unchanged text: finds itself
        {0, "Song.mp3", {}},                           // tested as Song, stored as typed
        {2, "ABC", {}},                                // only the case of its own title
        {2, "", {}},                                   // no track has an empty title
        {0, "OTHER", entrada::aviso_titulo_de_outra},  // another track's title but for a to z case
        {0, "Other.wma", entrada::aviso_titulo_de_outra},  // tested as Other
        {0, "a;b", entrada::aviso_texto_com_separador},
        {0, "a/b", entrada::aviso_titulo_invalido},
        {0, "a\\b", entrada::aviso_titulo_invalido},
        {0, "a\tb", entrada::aviso_titulo_invalido},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.novo.toStdString());
        QStringList linhas = linhas_com_titulos({"Song", "Other", "abc"});
        // The renamed row's number text becomes "009", and success must rewrite it from the
        // position.
        linhas[c.indice].replace(0, 3, "009");  // a broken number is mended on rename
        faixas.definir_linhas(linhas);
        ui.mensagens.clear();
        const bool feito = renomear_faixa(faixas, ui, lerid, c.indice, c.novo);
        EXPECT_EQ(feito, !c.recusa);
        if (!c.recusa) {
            // Example: index 0 renamed "Song.mp3" gives "001;Song.mp3;1,00 KB;/m/1.mp3". Size and
            // path are kept.
            EXPECT_EQ(faixas.linha(c.indice), completar_zeros(c.indice + 1, 3) + ";" + c.novo +
                                                  ";1,00 KB;" +
                                                  pegar_campo(4, ";", linhas.at(c.indice)));
            EXPECT_TRUE(faixas.selecionada(c.indice));
            EXPECT_TRUE(ui.mensagens.isEmpty());
        } else {
            EXPECT_EQ(faixas.linhas(), linhas);
            ASSERT_EQ(ui.mensagens.size(), 1);
            // A title of another track names that track.
            const QString esperado = *c.recusa == entrada::aviso_titulo_de_outra
                                         ? lerid.formatar(*c.recusa, {"002", "Other"})
                                         : lerid(*c.recusa);
            EXPECT_EQ(ui.mensagens.first().texto, esperado);
            EXPECT_EQ(ui.mensagens.first().icone, icone_mensagem::aviso);
        }
    }
}

// Pairs apply in list order, each one to the previous pair's output, and replaced text is not
// scanned again: "a"→"aa" turns "banana" into "baanaanaa". Unlike localizar, the search folds
// accented letters too, so "ção" also matches "ÇÃO". The term is then prepended or appended.
TEST(auto_renomear, regras_sobre_um_titulo) {
    struct caso {
        QVector<par_substituicao> pares;
        QString termo;
        lado_termo lado;
        QString titulo, esperado;
    };
    const caso casos[] = {
        {{{"(065)_", ""}, {"Musica", "Song"}},
         "",
         lado_termo::inicio,
         "(065)_Musica - Faixa",
         "Song - Faixa"},
        {{{"a", "aa"}}, "", lado_termo::inicio, "banana", "baanaanaa"},
        {{{"A", "aa"}}, "", lado_termo::inicio, "bAnana", "baanaanaa"},
        {{}, "Hits - ", lado_termo::inicio, "Song", "Hits - Song"},
        {{}, "Hits - ", lado_termo::fim, "Song", "SongHits - "},
        {{{"song", "Song"}}, "", lado_termo::inicio, "song", "Song"},
        {{{"ção", "cao"}}, "", lado_termo::inicio, "CANÇÃO e canção", "CANcao e cancao"},
        {{{"x", "y"}, {"y", "z"}}, "", lado_termo::inicio, "x", "z"},  // in list order
        {{}, "", lado_termo::fim, "Nada", "Nada"},
    };
    for (const caso& c : casos) {
        regras_renomeacao regras{c.pares, c.termo, c.lado};
        EXPECT_EQ(aplicar_regras(c.titulo, regras), c.esperado) << c.titulo.toStdString();
    }
}

TEST_F(ferramentas_teste, auto_renomear_so_as_selecionadas) {
    // Row 2 matches but is unselected, so it is left alone. Row 3 is selected but nothing matches
    // it, so it is not counted.
    preparar({"(065)_Musica - Faixa", "Outra", "(065)_Musica sem selecao", "Sem par"}, {0, 1, 3});
    const QStringList antes = faixas.linhas();
    regras_renomeacao regras;
    // "outra" matches "Outra" through case folding, and the replacement is inserted exactly as
    // written.
    regras.pares = {{"(065)_", ""}, {"Musica", "Song"}, {"outra", "Outra!"}};
    EXPECT_EQ(auto_renomear(faixas, ui, lerid, regras), 2);
    EXPECT_EQ(titulos(faixas.linhas()),
              (QStringList{"Song - Faixa", "Outra!", "(065)_Musica sem selecao", "Sem par"}));
    // Only the title changes; the rows whose title changed stay selected.
    EXPECT_EQ(pegar_campo(4, ";", faixas.linha(0)), pegar_campo(4, ";", antes.at(0)));
    // Row 3 was selected but did not change, so it is deselected.
    EXPECT_EQ(faixas.indices_selecionados(), (QVector<int>{0, 1}));
    // Success is told in passing, not in a box.
    EXPECT_TRUE(ui.mensagens.isEmpty());
    EXPECT_EQ(ui.informacoes, QStringList{lerid.formatar(entrada::aviso_faixas_renomeadas, {2})});
    // One wait indicator with the renaming text, closed again by the end.
    EXPECT_EQ(ui.textos_aguarde, QStringList{lerid(entrada::aguarde_renomeando)});
    EXPECT_EQ(ui.aguarde_abertos, 0);
}

// Every case changes no row and returns 0. When nothing matched, the selection is cleared. A
// refusal keeps both selected rows and names the first row whose result is invalid.
TEST_F(ferramentas_teste, auto_renomear_sem_mudanca_ou_recusada) {
    struct caso {
        const char* nome;
        regras_renomeacao regras;
        QString mensagem;
        int selecionadas_depois;
    };
    // A short alias so the case table stays readable.
    tabela_traducao& t = lerid;
    const caso casos[] = {
        {"no pairs, no term", {}, t(entrada::aviso_nenhuma_renomeada), 0},
        {"nothing matches",
         {{{"zzz", "y"}}, "", lado_termo::inicio},
         t(entrada::aviso_nenhuma_renomeada),
         0},
        {"';' in a pair",
         {{{"a", ";"}}, "", lado_termo::inicio},
         t(entrada::aviso_texto_com_separador),
         2},
        {"';' in the term", {{}, "x;", lado_termo::fim}, t(entrada::aviso_texto_com_separador), 2},
        {"a slash made",
         {{{" ", "/"}}, "", lado_termo::inicio},
         t.formatar(entrada::aviso_renomeacao_invalida, {"002", "b/c"}),
         2},
        {"a control character made",
         {{}, "\t", lado_termo::fim},
         t.formatar(entrada::aviso_renomeacao_invalida, {"001", "a\t"}),
         2},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        preparar({"a", "b c"}, {0, 1});
        const QStringList antes = faixas.linhas();
        ui.mensagens.clear();
        EXPECT_EQ(auto_renomear(faixas, ui, lerid, c.regras), 0);
        EXPECT_EQ(faixas.linhas(), antes);
        EXPECT_EQ(faixas.quantidade_selecionadas(), c.selecionadas_depois);
        EXPECT_EQ(ui.textos_mensagens(), QStringList{c.mensagem});
    }
}

// colocar takes rows by their current index in restantes, and nova_ordem is renumbered by
// position. Traced on ABCDE: {2} takes C, {0} takes A from ABDE, {0} takes B from BDE.
TEST(estrutura, colocar_e_mover) {
    estrutura_faixas e(linhas_com_titulos({"A", "B", "C", "D", "E"}));
    e.colocar({2});
    e.colocar({0});
    e.colocar({0});  // B: the first remaining row now
    EXPECT_EQ(titulos(e.nova_ordem()), (QStringList{"C", "A", "B"}));
    for (int k = 0; k < e.nova_ordem().size(); ++k)
        EXPECT_EQ(pegar_campo(1, ";", e.nova_ordem().at(k)), completar_zeros(k + 1, 3));
    EXPECT_EQ(titulos(e.restantes()), (QStringList{"D", "E"}));

    // Several rows at once go in their left-list order, whatever the order chosen.
    e.colocar({1, 0, 1});
    EXPECT_EQ(titulos(e.nova_ordem()), (QStringList{"C", "A", "B", "D", "E"}));
    EXPECT_TRUE(e.restantes().isEmpty());

    struct caso {
        int de, posicao, destino;
        QStringList ordem;
    };
    // The drop position counts rows before the moved one is removed. Moving A from 1 to 3 in
    // C,A,B,D,E removes it, then inserts before D, now at index 2.
    const caso movimentos[] = {
        {0, 5, 4, {"A", "B", "D", "E", "C"}},  // below the last row: to the end
        {4, 0, 0, {"C", "A", "B", "D", "E"}},
        {1, 3, 2, {"C", "B", "A", "D", "E"}},
        {2, 2, 2, {"C", "B", "A", "D", "E"}},  // dropped on itself
    };
    for (const caso& m : movimentos) {
        EXPECT_EQ(e.mover(m.de, m.posicao), m.destino);
        EXPECT_EQ(titulos(e.nova_ordem()), m.ordem);
        // Numbers are rewritten after every move, so the last row always reads "005".
        EXPECT_EQ(pegar_campo(1, ";", e.nova_ordem().last()), "005");
        EXPECT_EQ(pegar_campo(1, ";", e.nova_ordem().at(m.destino)),
                  completar_zeros(m.destino + 1, 3));
    }
}

// filtrar returns indices into the current restantes, and an empty text returns all of them. After
// GLOVES (index 2) is placed, "love" yields only {0}.
TEST(estrutura, busca_esconde_sem_tirar_das_restantes) {
    estrutura_faixas e(linhas_com_titulos({"Love Me Do", "Help", "GLOVES", "Yesterday"}));
    EXPECT_EQ(e.filtrar("love"), (QVector<int>{0, 2}));
    e.colocar({e.filtrar("love").at(1)});
    EXPECT_EQ(titulos(e.nova_ordem()), QStringList{"GLOVES"});
    EXPECT_EQ(e.filtrar("love"), QVector<int>{0});
    EXPECT_EQ(e.filtrar(""), (QVector<int>{0, 1, 2}));
    EXPECT_EQ(titulos(e.restantes()), (QStringList{"Love Me Do", "Help", "Yesterday"}));
}

TEST(estrutura, linhas_iguais_continuam_duas) {
    const QString linha = "001;A;1,00 KB;/m/a.mp3";
    // Identical rows stay two items. Placing one leaves the other, which is then renumbered "002".
    estrutura_faixas e({linha, linha});
    e.colocar({1});
    EXPECT_EQ(e.restantes().size(), 1);
    e.colocar({0});
    EXPECT_EQ(e.nova_ordem(), (QStringList{linha, "002;A;1,00 KB;/m/a.mp3"}));
}

// The Yes/No question comes only when some but not all tracks are placed. With none placed,
// confirmation passes but aplicar_estrutura returns false. When applied, the model keeps only the
// placed rows, 3 of 5 here.
TEST_F(ferramentas_teste, aplicar_estrutura) {
    struct caso {
        const char* nome;
        int colocadas;
        std::deque<resposta_mensagem> respostas;
        bool confirmada;
        bool aplicada;
    };
    const caso casos[] = {
        {"3 of 5, Yes", 3, {resposta_mensagem::sim}, true, true},
        {"3 of 5, No", 3, {resposta_mensagem::nao}, false, false},
        {"every track, no question", 5, {}, true, true},
        {"none placed", 0, {}, true, false},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        preparar({"A", "B", "C", "D", "E"});
        const QStringList antes = faixas.linhas();
        estrutura_faixas e(faixas.linhas());
        for (int k = 0; k < c.colocadas; ++k)
            e.colocar({static_cast<int>(e.restantes().size()) - 1});
        ui.respostas = c.respostas;
        ui.mensagens.clear();
        const bool confirmada =
            estrutura_confirmada(faixas.quantidade(), e.nova_ordem(), ui, lerid);
        EXPECT_EQ(confirmada, c.confirmada);
        // One box per scripted answer, so a confirmation with no answers asks nothing.
        EXPECT_EQ(ui.mensagens.size(), c.respostas.size());
        if (!ui.mensagens.isEmpty()) {
            EXPECT_EQ(ui.mensagens.first().texto, lerid(entrada::pergunta_estrutura_incompleta));
            EXPECT_EQ(ui.mensagens.first().botoes, botao_sim | botao_nao);
        }
        if (confirmada) {
            EXPECT_EQ(aplicar_estrutura(faixas, e.nova_ordem()), c.aplicada);
        }
        EXPECT_EQ(faixas.linhas(), c.aplicada ? e.nova_ordem() : antes);
    }
}

class arquivos_teste : public ferramentas_teste {
  protected:
    ambiente_teste ambiente;
    QTemporaryDir dir;

    // Makes any missing folders, then writes tamanho bytes of 'x' so the size shown is
    // predictable.
    QString criar(const QString& nome, int tamanho = 100) {
        const QString caminho = dir.filePath(nome);
        QDir().mkpath(QFileInfo(caminho).path());
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(tamanho, 'x'));
        return caminho;
    }
};

// The dialog opens in the folder of the row's current file with the music filter. The new title is
// the file name without its extension, and the size is read again from the file. Another track's
// title, after a to z folding, or a ';' in the path is refused. A cancel changes nothing and shows
// nothing.
TEST_F(arquivos_teste, substituir_arquivo_da_faixa) {
    const QString velho = criar("a/Song.mp3", 100);
    const QString outro = criar("a/Other.mp3");
    struct caso {
        const char* nome;
        QString escolhido;
        QString titulo;  // empty: the row stays as it was
        std::optional<entrada> recusa;
    };
    const caso casos[] = {
        {"the same file", velho, "Song", {}},
        {"a new title", criar("b/New One.wma", 2048), "New One", {}},
        {"the same title elsewhere", criar("b/SONG.wma"), "SONG", {}},
        {"another track's title", criar("b/other.wma"), "", entrada::aviso_titulo_repetido},
        {"a ';' in the path", criar("b/x;y.mp3"), "", entrada::aviso_caminhos_com_ponto_virgula},
        {"cancelled", "", "", {}},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The second row's number text "007" is deliberately off from its position.
        faixas.definir_linhas({"001;Song;9,99 KB;" + velho, "007;Other;1,00 KB;" + outro});
        const QStringList antes = faixas.linhas();
        ui.arquivos_abrir = {c.escolhido};
        ui.mensagens.clear();
        EXPECT_EQ(substituir_arquivo_faixa(faixas, ui, lerid, 0), !c.titulo.isEmpty());
        ASSERT_EQ(ui.pedidos_abrir.size(), 1);
        EXPECT_EQ(ui.pedidos_abrir.first().titulo, lerid(entrada::acao_substituir_faixa));
        EXPECT_EQ(ui.pedidos_abrir.first().pasta_inicial, QFileInfo(velho).absolutePath());
        EXPECT_EQ(ui.pedidos_abrir.first().filtro,
                  lerid(entrada::filtro_musicas) + " (*.mp3 *.wma)");
        ui.pedidos_abrir.clear();
        if (!c.titulo.isEmpty()) {
            EXPECT_EQ(faixas.linha(0), "001;" + c.titulo + ";" +
                                           formatar_tamanho(tamanho_arquivo(c.escolhido)) + ";" +
                                           c.escolhido);
            EXPECT_TRUE(faixas.selecionada(0));
            EXPECT_TRUE(ui.mensagens.isEmpty());
        } else {
            EXPECT_EQ(faixas.linhas(), antes);
            ASSERT_EQ(ui.mensagens.size(), c.recusa ? 1 : 0);
            if (c.recusa) {
                // Only the opening 20 characters of the warning are compared with the entry's
                // text.
                EXPECT_EQ(ui.mensagens.first().texto.left(20), lerid(*c.recusa).left(20));
            }
        }
    }
    // The row's number is its position, whatever its number text said.
    faixas.definir_linhas({"001;Song;1,00 KB;" + velho, "007;Other;1,00 KB;" + outro});
    const QString novo = criar("c/Third.mp3");
    ui.arquivos_abrir = {novo};
    EXPECT_TRUE(substituir_arquivo_faixa(faixas, ui, lerid, 1));
    EXPECT_EQ(pegar_campo(1, ";", faixas.linha(1)), "002");
}

// An existing file is opened through the interaction. A missing one warns with just its file name,
// and index -1 neither opens nor warns.
TEST_F(arquivos_teste, reproduzir_faixa) {
    const QString existe = criar("m/Tema.mp3");
    faixas.definir_linhas(
        {"001;Tema;1,00 KB;" + existe, "002;Sumiu;1,00 KB;" + dir.filePath("m/Sumiu.wma")});
    reproduzir_faixa(faixas, ui, lerid, 0);
    EXPECT_EQ(ui.documentos_abertos, QStringList{existe});
    EXPECT_TRUE(ui.mensagens.isEmpty());
    reproduzir_faixa(faixas, ui, lerid, 1);
    reproduzir_faixa(faixas, ui, lerid, -1);
    EXPECT_EQ(ui.documentos_abertos.size(), 1);
    EXPECT_EQ(ui.textos_mensagens(),
              QStringList{lerid.formatar(entrada::aviso_arquivo_nao_encontrado, {"Sumiu.wma"})});
}

}  // namespace
