// Track rows, the text helpers and the track list model.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <thread>
#include <vector>

#include "platform/caminhos.h"
#include "platform/texto.h"
#include "support/impressao_qt.h"
#include "tracklist/faixa.h"
#include "tracklist/funcoes.h"
#include "tracklist/lista_arquivos.h"
#include "tracklist/modelo_faixas.h"

using namespace korvan;

namespace {

void criar_arquivo(const QString& caminho, qint64 tamanho) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(tamanho, 'x'));
}

TEST(pegar_campo, campos_de_linhas_e_separadores) {
    struct caso {
        int n;
        const char* sep;
        const char* texto;
        const char* esperado;
    };
    const caso casos[] = {
        {1, ";", "007;Song;4,77 MB;/m/Song.mp3", "007"},
        {4, ";", "007;Song;4,77 MB;/m/Song.mp3", "/m/Song.mp3"},
        {5, ";", "007;Song;4,77 MB;/m/Song.mp3", ""},
        {4, ";", "001;A;1,00 KB;", ""},  // a trailing separator opens no field
        {2, ";", ";B", "B"},
        {2, ";", "a;;b", ""},
        {3, ";", "a;;b", "b"},
        {2, " - ", "Artist - Title", "Title"},
        {2, "X", "axbXc", "b"},     // the separator matches without regard to case
        {2, ";", "a\r\nb;c", "b"},  // line breaks end a field too
        {0, ";", "a;b", ""},
    };
    for (const caso& c : casos)
        EXPECT_EQ(pegar_campo(c.n, QString::fromUtf8(c.sep), QString::fromUtf8(c.texto)),
                  QString::fromUtf8(c.esperado))
            << c.texto << " field " << c.n;
}

TEST(completar_zeros, largura_minima) {
    EXPECT_EQ(completar_zeros(7, 3), "007");
    EXPECT_EQ(completar_zeros(12, 3), "012");
    EXPECT_EQ(completar_zeros(1000, 3), "1000");
    EXPECT_EQ(completar_zeros(QString(), 3), "000");
}

TEST(titulo_arquivo, sem_pasta_e_sem_extensao) {
    EXPECT_EQ(titulo_arquivo("/music/Song.mp3"), "Song");
    EXPECT_EQ(titulo_arquivo("/music/My.Song.wma"), "My.Song");
    EXPECT_EQ(titulo_arquivo("README"), "README");
    EXPECT_EQ(titulo_arquivo("/a.b/README"), "README");  // a dot in the folder is not an extension
    EXPECT_EQ(titulo_arquivo(".hidden"), "");
}

TEST(formatar_tamanho, unidades_e_separadores_da_regiao) {
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    const QLocale eua(QLocale::English, QLocale::UnitedStates);
    struct caso {
        long double bytes;
        const char* brasil;
        const char* eua;
    };
    const caso casos[] = {
        {0, "0,00 Bytes", "0.00 Bytes"},
        {1023, "1.023,00 Bytes", "1,023.00 Bytes"},
        {1024, "1,00 KB", "1.00 KB"},
        {1536, "1,50 KB", "1.50 KB"},
        {1048575, "1.024,00 KB", "1,024.00 KB"},  // the unit is chosen before rounding
        {5000000, "4,77 MB", "4.77 MB"},
        {1099511627776.0L, "1.024,00 GB", "1,024.00 GB"},  // GB is the largest unit
        {-1, "-1,00 Bytes", "-1.00 Bytes"},
    };
    for (const caso& c : casos) {
        EXPECT_EQ(formatar_tamanho(c.bytes, brasil), QString::fromUtf8(c.brasil));
        EXPECT_EQ(formatar_tamanho(c.bytes, eua), QString::fromUtf8(c.eua));
    }
}

TEST(texto_entre, primeira_e_ultima_ocorrencia) {
    EXPECT_EQ(texto_entre("Faixa: |012| = x", '|'), "012");
    EXPECT_EQ(texto_entre("sem barra", '|'), "sem barra");
    EXPECT_EQ(texto_entre("uma | barra", '|'), "");
    EXPECT_EQ(texto_entre("|a|b|", '|'), "a|b");
}

TEST(abreviar_texto, corta_a_partir_de_n) {
    const QString setenta(70, 'a');
    EXPECT_EQ(abreviar_texto(setenta, 70), setenta + "...");
    EXPECT_EQ(abreviar_texto(setenta.left(69), 70), setenta.left(69));
    EXPECT_EQ(abreviar_texto(setenta + "bc", 70), setenta + "...");
}

TEST(tamanho_arquivo, arquivos_pastas_e_ausentes) {
    QTemporaryDir dir;
    criar_arquivo(dir.filePath(".oculto.mp3"), 1536);
    EXPECT_EQ(tamanho_arquivo(dir.filePath(".oculto.mp3")), 1536);
    EXPECT_EQ(tamanho_arquivo(dir.filePath("nada.mp3")), -1);
    EXPECT_EQ(tamanho_arquivo(dir.path()), -1);
    // Names beyond ASCII, and a link that stands for its file.
    criar_arquivo(dir.filePath("Canção — 日本.mp3"), 7);
    EXPECT_EQ(tamanho_arquivo(dir.filePath("Canção — 日本.mp3")), 7);
#ifndef Q_OS_WIN
    // On Windows the toolkit's link is a shortcut: a file of its own to every reader.
    ASSERT_TRUE(QFile::link(dir.filePath(".oculto.mp3"), dir.filePath("ligacao.mp3")));
    EXPECT_EQ(tamanho_arquivo(dir.filePath("ligacao.mp3")), 1536);
#endif
}

TEST(listar_arquivos, mascaras_em_ordem_ocultos_pastas_e_subpastas) {
    QTemporaryDir dir;
    const QString raiz = com_separador(dir.path());
    QDir(raiz).mkpath("sub/funda");
    QDir(raiz).mkpath("pasta.mp3");
    criar_arquivo(raiz + "a.mp3", 1);
    criar_arquivo(raiz + ".oculta.MP3", 1);
    criar_arquivo(raiz + "b.wma", 1);
    criar_arquivo(raiz + "c.ogg", 1);
    criar_arquivo(raiz + "sub/d.wma", 1);
    criar_arquivo(raiz + "sub/funda/e.mp3", 1);
    const QString sep = separador_pasta();
#ifdef Q_OS_WIN
    // The toolkit's link is a shortcut file there, not a folder.
    const int ligacoes = 0;
#else
    // A link to a folder is a folder to whoever reads the list; its tree is not walked twice.
    ASSERT_TRUE(QFile::link(raiz + "sub", raiz + "atalho.mp3"));
    const int ligacoes = 1;
#endif

    QStringList lista{"antes"};
    listar_arquivos(lista, dir.path(), "*.wma;*.mp3", false, false);
    // Mask by mask: every .wma before any .mp3; the file system orders within a mask.
    ASSERT_EQ(lista.size(), 4 + ligacoes);
    EXPECT_EQ(lista.first(), raiz + "b.wma");
    EXPECT_TRUE(lista.mid(1).contains(raiz + "a.mp3"));
    EXPECT_TRUE(lista.mid(1).contains(raiz + ".oculta.MP3"));
    EXPECT_TRUE(lista.mid(1).contains(raiz + "pasta.mp3" + sep));
    if (ligacoes) {
        EXPECT_TRUE(lista.mid(1).contains(raiz + "atalho.mp3" + sep));
    }

    listar_arquivos(lista, dir.path(), "*.wma;*.mp3", true, true);
    EXPECT_EQ(lista.size(), 2 * (4 + ligacoes) + 2);
    // Every path in the system's own form, however the folder was given.
    EXPECT_TRUE(lista.contains(raiz + "sub" + sep + "d.wma"));
    EXPECT_TRUE(lista.contains(raiz + "sub" + sep + "funda" + sep + "e.mp3"));

    listar_arquivos(lista, dir.path(), "", false, false);
    EXPECT_EQ(lista.size(), 6 + ligacoes);  // no masks: every entry, folders included
}

TEST(casa_mascara, curingas_e_letras_em_qualquer_caixa) {
    const struct {
        const char* nome;
        const char* mascara;
        bool casa;
    } casos[] = {
        {"a.mp3", "*.mp3", true},
        {"A.MP3", "*.mp3", true},
        {".mp3", "*.mp3", true},
        {"a.mp3.txt", "*.mp3", false},
        {"a.mp", "*.mp3", false},
        {"Ação.WMA", "*.wma", true},
        {"ÇÃO.mp3", "ção.*", true},
        {"a.b.c", "*.*", true},
        {"abc", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"ab", "a?", true},
        {"abc", "a?", false},
        {"aXbXc", "a*b*c", true},
        {"aXbX", "a*b*c", false},
        {"xx.json", "*.json", true},
        {"x.jsonx", "*.json", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(casa_mascara(QString::fromUtf8(c.nome), QString::fromUtf8(c.mascara)), c.casa)
            << c.nome << " / " << c.mascara;
}

// Threads that list a folder's music and end, as the main window's folder reading does: on
// Windows the end of such a thread crashed once it had matched a mask with a regular expression.
TEST(listar_musicas, em_threads_que_terminam) {
    QTemporaryDir dir;
    criar_arquivo(dir.filePath("a.mp3"), 1);
    criar_arquivo(dir.filePath("b.wma"), 1);
    criar_arquivo(dir.filePath("c.ogg"), 1);
    for (int rodada = 0; rodada < 50; ++rodada) {
        std::vector<std::thread> threads;
        std::vector<int> achadas(4, 0);
        for (int i = 0; i < 4; ++i)
            threads.emplace_back([&, i] { achadas[i] = listar_musicas(dir.path()).todas.size(); });
        for (std::thread& t : threads) t.join();
        for (int n : achadas) ASSERT_EQ(n, 2);
    }
}

QString linha(int n, const QString& titulo, const QString& caminho) {
    return completar_zeros(n, 3) + ";" + titulo + ";1,00 KB;" + caminho;
}

TEST(modelo_faixas, busca_por_titulo_dobra_so_a_a_z) {
    modelo_faixas faixas;
    faixas.acrescentar_varias({linha(1, "Intro", "/a/Intro.mp3"), linha(2, "Song", "/a/Song.mp3"),
                               linha(3, "Canção", "/a/Canção.mp3"),
                               linha(4, "song", "/b/song.wma")});
    EXPECT_EQ(indice_faixa_por_nome(faixas, "/other/SONG.WMA"), 1);  // the first of two
    EXPECT_EQ(indice_faixa_por_nome(faixas, "Canção.mp3"), 2);
    EXPECT_EQ(indice_faixa_por_nome(faixas, "CANÇÃO.mp3"), -1);  // accented letters do not fold
    EXPECT_EQ(indice_faixa_por_nome(faixas, "Nada"), -1);

    // The index follows every kind of change.
    faixas.remover({1});
    EXPECT_EQ(indice_faixa_por_nome(faixas, "Song.mp3"), 2);
    faixas.substituir_linha(2, linha(3, "Outra", "/b/Outra.mp3"));
    EXPECT_EQ(indice_faixa_por_nome(faixas, "song"), -1);
    faixas.acrescentar(linha(4, "Intro", "/c/Intro.mp3"));
    EXPECT_EQ(indice_faixa_por_nome(faixas, "intro"), 0);
    faixas.definir_linhas({linha(1, "Nova", "/n.mp3")});
    EXPECT_EQ(indice_faixa_por_nome(faixas, "intro"), -1);
    EXPECT_EQ(indice_faixa_por_nome(faixas, "NOVA"), 0);
}

TEST(modelo_faixas, selecao_linha_atual_e_renumeracao) {
    modelo_faixas faixas;
    for (int i = 1; i <= 5; ++i) faixas.acrescentar(linha(i, QString("T%1").arg(i), "/x.mp3"));
    EXPECT_EQ(faixas.linha_atual(), -1);
    faixas.definir_foco(4);
    faixas.selecionar(2, true);
    EXPECT_EQ(faixas.linha_atual(), 2);  // one selected row is the current row
    faixas.selecionar(3, true);
    EXPECT_EQ(faixas.linha_atual(), 4);  // otherwise the focused row
    EXPECT_EQ(faixas.quantidade_selecionadas(), 2);

    faixas.definir_foco(3);
    faixas.remover({0, 0, 2});
    EXPECT_EQ(faixas.quantidade(), 3);
    EXPECT_EQ(faixas.indices_selecionados(), QVector<int>{1});  // T4 kept its flag
    faixas.desmarcar_todas();
    EXPECT_EQ(faixas.linha_atual(), 1);  // the focus followed T4 up two places
    faixas.selecionar(1, true);
    faixas.renumerar();
    EXPECT_EQ(faixas.linha(0), linha(1, "T2", "/x.mp3"));
    EXPECT_EQ(faixas.linha(2), linha(3, "T5", "/x.mp3"));
    EXPECT_EQ(faixas.data(faixas.index(1, 1)).toString(), "T4");
}

TEST(modelo_faixas, tamanho_total_soma_cada_arquivo_e_menos_um_por_ausente) {
    QTemporaryDir dir;
    criar_arquivo(dir.filePath("a.mp3"), 1000);
    criar_arquivo(dir.filePath("b.mp3"), 24);
    modelo_faixas faixas;
    faixas.acrescentar(linha(1, "a", dir.filePath("a.mp3")));
    faixas.acrescentar(linha(2, "b", dir.filePath("b.mp3")));
    EXPECT_EQ(tamanho_total_projeto(faixas.linhas()), 1024.0L);
    faixas.definir_linhas({linha(1, "x", dir.filePath("x.mp3"))});
    EXPECT_EQ(formatar_tamanho(tamanho_total_projeto(faixas.linhas()),
                               QLocale(QLocale::Portuguese, QLocale::Brazil)),
              "-1,00 Bytes");
}

// The running total follows every change of the rows; each file is read when its row comes in or
// takes another file, not when the row is only renamed, moved or renumbered.
TEST(modelo_faixas, tamanho_total_acompanha_cada_mudanca) {
    QTemporaryDir dir;
    const auto arquivo = [&](const char* nome, qint64 bytes) {
        criar_arquivo(dir.filePath(nome), bytes);
        return dir.filePath(nome);
    };
    const QString a = arquivo("a.mp3", 1000), b = arquivo("b.mp3", 200), c = arquivo("c.mp3", 30);
    modelo_faixas faixas;
    faixas.definir_linhas({linha(1, "a", a), linha(2, "b", b)});
    EXPECT_EQ(faixas.tamanho_total(), 1200.0L);
    faixas.acrescentar_varias({linha(3, "c", c), linha(4, "x", dir.filePath("x.mp3"))});
    EXPECT_EQ(faixas.tamanho_total(), 1229.0L);  // a missing file counts -1
    faixas.mover_linhas({3}, 0);
    faixas.remover({0});
    EXPECT_EQ(faixas.tamanho_total(), 1230.0L);
    EXPECT_EQ(faixas.tamanho_total(), tamanho_total_projeto(faixas.linhas()));

    arquivo("a.mp3", 5000);  // grows after it was read
    faixas.substituir_linha(0, linha(1, "renomeada", a));
    faixas.renumerar();
    faixas.reescrever_linhas({linha(1, "A", a), linha(2, "B", b), linha(3, "C", c)});
    EXPECT_EQ(faixas.tamanho_total(), 1230.0L);
    faixas.substituir_linha(1, linha(2, "b", c));  // b's track takes c's file
    EXPECT_EQ(faixas.tamanho_total(), 1060.0L);
    faixas.reescrever_linhas({linha(1, "A", b), linha(2, "b", c), linha(3, "C", c)});
    EXPECT_EQ(faixas.tamanho_total(), 260.0L);
    // Rows put in another order keep their sizes; a file new to the list is read.
    arquivo("b.mp3", 999);
    faixas.reorganizar_linhas({linha(1, "C", c), linha(2, "A", b), linha(3, "novo", a)});
    EXPECT_EQ(faixas.tamanho_total(), 5230.0L);
    faixas.limpar();
    EXPECT_EQ(faixas.tamanho_total(), 0.0L);
}

TEST(caminhos, nome_pasta_e_dentro_de) {
    const struct {
        const char* caminho;
        const char* nome;
        const char* pasta;
    } casos[] = {
        {"/m/Álbum/01 Faixa.mp3", "01 Faixa.mp3", "/m/Álbum/"},
        {"solta.wma", "solta.wma", ""},
        {"/m/pasta/", "", "/m/pasta/"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(nome_arquivo(QString::fromUtf8(c.caminho)), QString::fromUtf8(c.nome))
            << c.caminho;
        EXPECT_EQ(pasta_do_arquivo(QString::fromUtf8(c.caminho)), QString::fromUtf8(c.pasta))
            << c.caminho;
    }
    EXPECT_TRUE(dentro_de("/run/media/u/STICK", "/run/media"));
    EXPECT_TRUE(dentro_de("/run/media", "/run/media/"));
    EXPECT_FALSE(dentro_de("/run/mediax", "/run/media"));
    EXPECT_TRUE(dentro_de("/qualquer", ""));
#ifdef Q_OS_WIN
    // The toolkit's "/" and the system's "\\" are one path: joined and compared as the same.
    EXPECT_EQ(com_separador("C:/Musica/CD 1"), "C:\\Musica\\CD 1\\");
    EXPECT_EQ(com_separador("E:"), "E:\\");
    EXPECT_EQ(com_separador("E:\\"), "E:\\");
    EXPECT_TRUE(dentro_de("E:\\Carro\\001.mp3", "E:/Carro"));
    EXPECT_FALSE(dentro_de("E:\\Carro2\\001.mp3", "E:/Carro"));
#endif
}

TEST(faixa, campos_numeracao_e_titulo_dobrado) {
    const QString linha = "007;Canção;1,00 KB;/m/Canção.mp3";
    EXPECT_EQ(campo_da_faixa(linha, campo_faixa::numero), "007");
    EXPECT_EQ(campo_da_faixa(linha, campo_faixa::titulo), "Canção");
    EXPECT_EQ(campo_da_faixa(linha, campo_faixa::caminho), "/m/Canção.mp3");
    EXPECT_EQ(numerar_linha(linha, 11), "012;Canção;1,00 KB;/m/Canção.mp3");
    EXPECT_EQ(numerar_linha("sem campos", 0), "001");
    EXPECT_EQ(dobrar_a_z("ÁUDIO Mix.MP3"), "Áudio mix.mp3");
}

// A row's fields read exactly as pegar_campo reads them, also from rows that are not well formed.
TEST(faixa, campos_como_pegar_campo) {
    const char* const linhas[] = {"007;Song;4,77 MB;/m/Song.mp3",
                                  "001;A;1,00 KB;",
                                  "001;A;",
                                  ";B",
                                  "a;;b",
                                  "",
                                  "sem campos",
                                  "1;t;s;/a;b.mp3",
                                  "1;t\r\nx;s;/c.mp3",
                                  "1;t;s;/c.mp3\n"};
    for (const char* texto : linhas) {
        for (const campo_faixa campo : {campo_faixa::numero, campo_faixa::titulo,
                                        campo_faixa::tamanho, campo_faixa::caminho}) {
            const int n = static_cast<int>(campo);
            EXPECT_EQ(campo_da_faixa(QString::fromUtf8(texto), campo),
                      pegar_campo(n, ";", QString::fromUtf8(texto)))
                << texto << " field " << n;
        }
    }
}

}  // namespace
