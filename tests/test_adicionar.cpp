// Adding files to the track list, the replace question, and the folder's file list.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"
#include "tracklist/adicionar.h"
#include "tracklist/funcoes.h"
#include "tracklist/lista_arquivos.h"
#include "tracklist/modelo_faixas.h"

using namespace korvan;

namespace {

// Each test gets a fresh temporary folder, the Portuguese table, a scripted interaction and an
// empty track model. perguntas records every replace question asked, and respostas is the queue of
// answers the tests script in advance.
class adicionar_teste : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    tabela_traducao lerid = tabela_portugues();
    interacao_roteirizada ui;
    modelo_faixas faixas;
    QVector<pergunta_substituir> perguntas;
    std::deque<resposta_substituir> respostas;

    // A file of "tamanho" bytes in subfolder "pasta"; returns its path.
    QString criar(const QString& pasta, const QString& nome, int tamanho = 10) {
        QDir(dir.path()).mkpath(pasta);
        const QString caminho = dir.path() + "/" + pasta + "/" + nome;
        QFile f(caminho);
        // EXPECT rather than ASSERT, because ASSERT only compiles in functions returning void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(tamanho, 'x'));
        return caminho;
    }

    QStringList adicionar(const QStringList& candidatos) {
        // The lambda answers each replace question from the queue. If the queue is empty it flags
        // a failure and answers "no", so the call still finishes.
        return adicionar_arquivos(faixas, ui, lerid, candidatos, [&](const pergunta_substituir& p) {
            perguntas.append(p);
            EXPECT_FALSE(respostas.empty());
            if (respostas.empty()) return resposta_substituir::nao;
            const resposta_substituir r = respostas.front();
            respostas.pop_front();
            return r;
        });
    }
};

// Drops the empty path, other extensions and a name that only contains ".mp3" inside it. The
// extension match ignores case. The result is sorted ignoring case, so A.Mp3 comes before b.mp3.
TEST(filtrar_arquivos_soltos, ordena_sem_caixa_e_fica_com_mp3_e_wma) {
    const QStringList soltos{"/m/b.mp3", "",         "/m/C.WMA",     "/m/a.ogg",
                             "/m/pasta", "/m/A.Mp3", "/m/x.mp3.txt", "/m/d.wMa"};
    EXPECT_EQ(filtrar_arquivos_soltos(soltos),
              (QStringList{"/m/A.Mp3", "/m/b.mp3", "/m/C.WMA", "/m/d.wMa"}));
}

TEST_F(adicionar_teste, pasta_solta_com_nome_de_musica_fica_de_fora) {
    const QString musica = criar("s", "b.mp3");
    // A folder named like a song is rejected, so the filter checks what is on the disk and not
    // only the name.
    QDir(dir.path()).mkpath("s/Album.mp3");
    EXPECT_EQ(filtrar_arquivos_soltos({dir.path() + "/s/Album.mp3", musica}), QStringList{musica});
}

TEST_F(adicionar_teste, acrescenta_numerado_no_fim_com_tamanho_e_rola) {
    // Rows are "number;title;size;path", with ';' separating the fields.
    faixas.definir_linhas({"001;Velha;1,00 KB;/x/Velha.mp3"});
    faixas.selecionar(0, true);
    const QString a = criar("m", "Alpha.mp3", 1536);
    // Never created: it is still added, with the size text that formatar_tamanho gives for -1.
    const QString sumido = dir.path() + "/m/Sumido.wma";
    EXPECT_TRUE(adicionar({a, sumido}).isEmpty());
    // Numbering continues after the existing row (002, 003), and the title is the file name
    // without its extension.
    EXPECT_EQ(faixas.linhas(), (QStringList{"001;Velha;1,00 KB;/x/Velha.mp3",
                                            "002;Alpha;" + formatar_tamanho(1536) + ";" + a,
                                            "003;Sumido;" + formatar_tamanho(-1) + ";" + sumido}));
    // The tracks added are the ones selected now, the last one current.
    EXPECT_EQ(faixas.indices_selecionados(), (QVector<int>{1, 2}));
    EXPECT_EQ(faixas.linha_atual(), 2);
    EXPECT_EQ(faixas.primeira_visivel(), 2);
    // One waiting text for the whole batch. aguarde_abertos of 0 shows the waiting window was
    // closed again.
    EXPECT_EQ(ui.textos_aguarde, QStringList{lerid(entrada::aguarde_adicionando)});
    EXPECT_EQ(ui.aguarde_abertos, 0);
    EXPECT_TRUE(perguntas.isEmpty());
}

TEST_F(adicionar_teste, sim_reconstroi_a_faixa_no_mesmo_lugar_e_numero) {
    faixas.definir_linhas(
        {"001;A;1,00 KB;/x/A.mp3", "002;song;9,00 KB;/velho/song.wma", "003;C;1,00 KB;/x/C.mp3"});
    // The match on "song" ignores case, folder and extension (.wma against .mp3). The row keeps
    // its place and number 002, but takes the new title, size and path.
    const QString novo = criar("novo", "Song.mp3", 2048);
    respostas = {resposta_substituir::sim};
    adicionar({novo});
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0].nome_arquivo, "Song.mp3");
    EXPECT_EQ(perguntas[0].origem_atual, "/velho/song.wma");
    EXPECT_EQ(perguntas[0].origem_nova, dir.path() + "/novo/");
    EXPECT_EQ(faixas.linha(1), "002;Song;" + formatar_tamanho(2048) + ";" + novo);
    EXPECT_EQ(faixas.quantidade(), 3);
    EXPECT_EQ(faixas.indices_selecionados(), QVector<int>{1});  // only the replaced row
}

// Three files whose titles are already in the project, one call: how many questions each first
// answer leads to and which rows end up rebuilt.
TEST_F(adicionar_teste, resposta_lembrada_dentro_de_uma_chamada) {
    using r = resposta_substituir;
    struct caso {
        const char* nome;
        std::deque<r> respostas;
        int perguntas;
        QVector<int> substituidas;
    };
    const caso casos[] = {
        {"Sim a cada uma", {r::sim, r::nao, r::sim}, 3, {0, 2}},
        {"Não a cada uma", {r::nao, r::nao, r::nao}, 3, {}},
        {"Sim para todos", {r::sim_todos}, 1, {0, 1, 2}},
        {"Não para todos", {r::nao, r::nao_todos}, 2, {}},
        {"janela fechada", {r::sim, r::fechada}, 2, {0}},
    };
    const QStringList novos{criar("n", "A.mp3"), criar("n", "B.mp3"), criar("n", "C.mp3")};
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        faixas.definir_linhas(
            {"001;a;1 KB;/v/a.mp3", "002;b;1 KB;/v/b.mp3", "003;c;1 KB;/v/c.mp3"});
        perguntas.clear();
        respostas = c.respostas;
        adicionar(novos);
        EXPECT_EQ(perguntas.size(), c.perguntas);
        // An empty queue proves no scripted answer was left unused, so there were no fewer
        // questions than planned.
        EXPECT_TRUE(respostas.empty());
        EXPECT_EQ(faixas.indices_selecionados(), c.substituidas);
        EXPECT_EQ(faixas.quantidade(), 3);
        // The next call starts afresh and asks again.
        perguntas.clear();
        respostas = {r::nao};
        // A remembered answer lasts only for the call that gave it.
        adicionar({novos[0]});
        EXPECT_EQ(perguntas.size(), 1);
    }
}

// Titles are also checked against files added earlier in the same batch: "tema" matches "Tema"
// just added, and origem_atual is that file's full path.
TEST_F(adicionar_teste, mesmo_titulo_duas_vezes_no_lote_pergunta_na_segunda) {
    const QString a = criar("um", "Tema.mp3");
    const QString b = criar("dois", "tema.wma");
    respostas = {resposta_substituir::nao};
    adicionar({a, b});
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0].origem_atual, a);
    EXPECT_EQ(faixas.quantidade(), 1);
}

// ';' would break the row's field separator. The rejected paths come back in input order and are
// joined by newlines in a single warning.
TEST_F(adicionar_teste, caminhos_com_ponto_e_virgula_ficam_de_fora_numa_so_mensagem) {
    const QString bom = criar("m", "Bom.mp3");
    const QString ruim1 = criar("a;b", "X.mp3");
    const QString ruim2 = criar("m", "Y;Z.mp3");
    EXPECT_EQ(adicionar({ruim1, bom, ruim2}), (QStringList{ruim1, ruim2}));
    EXPECT_EQ(faixas.quantidade(), 1);
    EXPECT_EQ(pegar_campo(4, ";", faixas.linha(0)), bom);
    ASSERT_EQ(ui.mensagens.size(), 1);
    EXPECT_EQ(ui.mensagens[0].texto,
              lerid.formatar(entrada::aviso_caminhos_com_ponto_virgula, {ruim1 + "\n" + ruim2}));
    EXPECT_EQ(ui.mensagens[0].icone, icone_mensagem::aviso);
    EXPECT_EQ(ui.aguarde_abertos, 0);  // the message comes after the waiting window closed
}

TEST_F(adicionar_teste, listas_da_pasta_nos_dois_modos) {
    criar("p", "b.mp3");
    criar("p", "A.WMA");
    criar("p", ".oculta.mp3");
    criar("p", "c.ogg");
    criar("p", "Ja.mp3");
    QDir(dir.path()).mkpath("p/pasta.mp3");
    const QString pasta = dir.path() + "/p";
    const listagem_pasta listagem = listar_musicas(pasta);
    EXPECT_EQ(listagem.pasta, pasta);
    // Hidden dot files, other extensions and folders are left out; the order ignores case.
    EXPECT_EQ(listagem.visiveis, (QStringList{"A.WMA", "b.mp3", "Ja.mp3"}));
    EXPECT_EQ(listagem.todas, (QStringList{".oculta.mp3", "A.WMA", "b.mp3", "Ja.mp3"}));
    faixas.definir_linhas({"001;ja;1 KB;/outra/ja.wma"});
    // "Ja.mp3" counts as already in the project because of the row titled "ja" from another folder
    // and extension.
    EXPECT_EQ(nomes_fora_do_projeto(listagem.todas, faixas),
              (QStringList{".oculta.mp3", "A.WMA", "b.mp3"}));
    // A folder that vanished has no files, rather than failing.
    const listagem_pasta sumida = listar_musicas(dir.path() + "/sumida");
    EXPECT_TRUE(sumida.visiveis.isEmpty());
    EXPECT_TRUE(sumida.todas.isEmpty());
}

}  // namespace
