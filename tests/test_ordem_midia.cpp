// The order of a folder on the medium and its repair by renames: the wanted orders, the hole a
// deleted entry leaves on FAT32, repairs cut short at chosen renames, and file systems that keep
// no order a player follows.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <utility>

#include "copy/ordem_desejada.h"
#include "copy/reparo_ordem.h"
#include "copy/sistema_arquivos.h"
#include "copy/texto_reparo.h"
#include "support/ambiente_teste.h"
#include "support/cli_teste.h"
#include "support/esperar_condicao.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/midia_corrompida.h"
#include "support/midia_teste.h"

using namespace korvan;

namespace {

const QString longo = QStringLiteral("A very long title of the first song.mp3");

bool gravar(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

int entradas(const QString& pasta) {
    return static_cast<int>(
        QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size());
}

QByteArray conteudo(const QString& nome) {
    return nome.toUtf8().repeated(300);
}

TEST(ordem_desejada, natural_e_dobra_de_caixa) {
    struct caso {
        QStringList nomes;
        bool ignora_caixa;
        QStringList esperado;
    };
    const caso casos[] = {
        {{"2 - x.mp3", "10 - y.mp3", "1 - z.mp3"}, true, {"1 - z.mp3", "2 - x.mp3", "10 - y.mp3"}},
        // Leading zeros do not change a number's value; equal values keep one order by text.
        {{"10.a.mp3", "9.b.mp3", "010.a.mp3"}, true, {"9.b.mp3", "010.a.mp3", "10.a.mp3"}},
        // Folded as FAT and exFAT fold: "B2" after "b"; kept apart, capitals come first.
        {{"b.mp3", "B2.mp3", "a.mp3"}, true, {"a.mp3", "b.mp3", "B2.mp3"}},
        {{"b.mp3", "B2.mp3", "a.mp3"}, false, {"B2.mp3", "a.mp3", "b.mp3"}},
        // The media map one character to one: ß stays ß (after S), it is not folded to "ss".
        {{"straße 1.mp3", "STRASSE 2.mp3"}, true, {"STRASSE 2.mp3", "straße 1.mp3"}},
        {{"Été.mp3", "ete 2.mp3"}, true, {"ete 2.mp3", "Été.mp3"}},
    };
    for (const caso& c : casos)
        EXPECT_EQ(ordem_natural(c.nomes, c.ignora_caixa), c.esperado)
            << c.nomes.join('|').toStdString();
}

TEST(ordem_desejada, fora_de_lugar_sao_os_menos_que_bastam) {
    // The hole fixture's order: only the long name stands out of place.
    comparacao_ordem c =
        comparar_ordem({"b.mp3", "old.mp3", longo}, {longo, "b.mp3", "old.mp3"}, true);
    EXPECT_EQ(c.fora_de_lugar, QVector<int>{2});
    // Other files are ignored; a wanted file missing is named; the disk's spelling is kept.
    c = comparar_ordem({"x.txt", "B.MP3", "a.mp3"}, {"a.mp3", "b.mp3", "c.mp3"}, true);
    EXPECT_EQ(c.fora_de_lugar, QVector<int>{1});
    EXPECT_EQ(c.faltando, QStringList{"c.mp3"});
    EXPECT_EQ(c.presentes, QStringList({"a.mp3", "B.MP3"}));
    EXPECT_FALSE(c.em_ordem());
    // Where case counts, "B.MP3" is not "b.mp3".
    c = comparar_ordem({"B.MP3", "a.mp3"}, {"a.mp3", "b.mp3"}, false);
    EXPECT_TRUE(c.fora_de_lugar.isEmpty());
    EXPECT_EQ(c.faltando, QStringList{"b.mp3"});
}

TEST(ordem_desejada, nomes_da_copia_numerados_e_reversos) {
    const QStringList faixas{"001;Um;1 KB;/m/um.mp3", "002;Dois;1 KB;/m/dois.wma"};
    EXPECT_EQ(nomes_copiados(faixas, true, true), QStringList({"002.Dois.wma", "001.Um.mp3"}));
    EXPECT_EQ(nomes_copiados(faixas, false, false), QStringList({"Um.mp3", "Dois.wma"}));
}

// Command lines the order command refuses, with the reason and the usage, before reading anything.
TEST(comando_order, argumentos_recusados) {
    ambiente_teste ambiente;
    const tabela_traducao lerid = tabela_portugues();
    const struct {
        QStringList argumentos;
        QString motivo;
    } casos[] = {
        {{"order"}, lerid(entrada::cli_faltam_argumentos)},
        {{"order", "/a", "/b"}, lerid.formatar(entrada::cli_argumento_inesperado, {"/b"})},
        {{"order", "/a", "--number"},
         lerid.formatar(entrada::cli_argumento_inesperado, {"--number"})},
        {{"order", "/a", "--by-name", "--project", "p"},
         lerid.formatar(entrada::cli_argumento_inesperado, {"--project"})},
        {{"order", "/a", "--project"}, lerid.formatar(entrada::cli_opcao_sem_valor, {"--project"})},
        {{"order", "/a", "--verify"},
         lerid.formatar(entrada::cli_argumento_inesperado, {"--verify"})},
    };
    for (const auto& c : casos) {
        const saida_cli s = rodar_cli(c.argumentos);
        EXPECT_EQ(s.codigo, 2) << c.argumentos.join(' ').toStdString();
        EXPECT_TRUE(s.erro.startsWith(c.motivo + '\n')) << s.erro.toStdString();
        EXPECT_TRUE(s.erro.contains(lerid(entrada::cli_uso_ordem))) << s.erro.toStdString();
    }
    const saida_cli ajuda = rodar_cli({"--help"});
    EXPECT_TRUE(ajuda.saida.contains(no_terminal(lerid(entrada::cli_ajuda_ordem))));
}

// A file system whose listing order no player follows: neither shown nor repaired, and why.
TEST(ordem_da_pasta, sistema_sem_ordem_recusado_com_o_motivo) {
    QTemporaryDir dir;
    if (ordem_do_disco_legivel(dir.path()))
        GTEST_SKIP() << "the temporary folder's file system is not known to keep its own order";
    ambiente_teste ambiente;
    ASSERT_TRUE(gravar(dir.filePath("b.mp3"), "b"));
    ASSERT_TRUE(gravar(dir.filePath("a.mp3"), "a"));
    EXPECT_EQ(ler_ordem_da_pasta(dir.path()).motivo, motivo_sem_ordem::sistema_sem_ordem);
    const resultado_reparo r = reparar_ordem(dir.path(), {"a.mp3", "b.mp3"});
    EXPECT_EQ(r.fim, fim_reparo::recusado);
    EXPECT_EQ(r.movidas, 0);

    const tabela_traducao lerid = tabela_portugues();
    for (const QStringList& extra : {QStringList{}, QStringList{"--fix"}}) {
        const saida_cli s = rodar_cli(QStringList{"order", dir.path()} + extra);
        EXPECT_EQ(s.codigo, 2);
        EXPECT_TRUE(s.saida.isEmpty()) << s.saida.toStdString();
        EXPECT_TRUE(s.erro.contains(lerid.formatar(entrada::ordem_sem_ordem, {dir.path()})))
            << s.erro.toStdString();
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"a.mp3", "b.mp3"}));
}

// On FAT32 a new entry takes the first run of free slots where it fits: after "a.mp3" is deleted,
// "b.mp3" fills its hole and the long name, needing more slots, goes to the end.
class buraco_fat32 : public testing::TestWithParam<const char*> {
  protected:
    // The fixture, in the root ("") or in a folder of the medium; the folder's path.
    QString montar_buraco(const QString& raiz, const QString& sub) {
        QString pasta = raiz;
        if (!sub.isEmpty()) {
            EXPECT_TRUE(QDir(raiz).mkdir(sub));
            pasta = raiz + '/' + sub;
        }
        for (const QString& nome : {QStringLiteral("a.mp3"), QStringLiteral("old.mp3")})
            EXPECT_TRUE(gravar(pasta + '/' + nome, conteudo(nome)));
        EXPECT_TRUE(QFile::remove(pasta + "/a.mp3"));
        for (const QString& nome : {longo, QStringLiteral("b.mp3")})
            EXPECT_TRUE(gravar(pasta + '/' + nome, conteudo(nome)));
        return pasta;
    }

    ambiente_teste ambiente_;
    const tabela_traducao lerid_ = tabela_portugues();
};

TEST_P(buraco_fat32, order_mostra_e_fix_corrige_por_renomeacoes) {
    midia_teste midia(tipo_midia::fat32);
    EXIGIR_MIDIA(midia);
    const QString sub = QString::fromUtf8(GetParam());
    const QString pasta = montar_buraco(midia.ponto_montagem(), sub);
    const QStringList no_disco{"b.mp3", "old.mp3", longo};
    const QStringList desejada{longo, "b.mp3", "old.mp3"};

    const saida_cli vista = rodar_cli({"order", pasta});
    EXPECT_EQ(vista.codigo, 1);
    EXPECT_EQ(vista.saida, no_disco.join('\n') + '\n');
    EXPECT_TRUE(vista.erro.contains(lerid_.formatar(entrada::ordem_fora_de_lugar, {1, 3, longo})))
        << vista.erro.toStdString();

    // Every entry of the folder moves out and back.
    const int movidas = 2 * entradas(pasta);
    const saida_cli fix = rodar_cli({"order", pasta, "--fix"});
    EXPECT_EQ(fix.codigo, 0) << fix.saida.toStdString() << fix.erro.toStdString();
    EXPECT_TRUE(fix.saida.contains(lerid_.formatar(entrada::reparo_em_ordem, {3, movidas})))
        << fix.saida.toStdString();
    EXPECT_EQ(rodar_cli({"order", pasta}).saida, desejada.join('\n') + '\n');

    // The image itself, read without the driver: the entries, nothing left of the work folder.
    EXPECT_EQ(midia.listar_em_ordem(), sub.isEmpty() ? desejada : QStringList{sub + '/'});
    if (!sub.isEmpty()) {
        EXPECT_EQ(midia.listar_em_ordem(sub), desejada);
    }
    for (const QString& nome : desejada) {
        const std::optional<QByteArray> bytes =
            midia.ler_arquivo(sub.isEmpty() ? nome : sub + '/' + nome);
        ASSERT_TRUE(bytes.has_value()) << nome.toStdString();
        EXPECT_TRUE(*bytes == conteudo(nome)) << nome.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(lugares, buraco_fat32, testing::Values("", "Car"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? "subpasta" : "raiz");
                         });

// A project's tracks by their copied names, and a file of the folder that is not a track: the
// tracks come first, the other entries after them in their present order.
TEST(reparo_ordem, projeto_numerado_e_outras_entradas_depois) {
    ambiente_teste ambiente;
    midia_teste midia(tipo_midia::fat32);
    EXIGIR_MIDIA(midia);
    const QString raiz = midia.ponto_montagem();
    QTemporaryDir fontes;
    const QStringList faixas = faixas_com_titulos(fontes.path(), {"Um", "Dois", "Tres"});
    const QString projeto = gravar_projeto_teste(fontes.path(), faixas);
    for (const char* nome : {"capa.jpg", "001.Um.mp3", "003.Tres.mp3", "002.Dois.mp3"})
        ASSERT_TRUE(gravar(raiz + '/' + nome, conteudo(nome)));
    ASSERT_TRUE(QDir(raiz).mkdir("Extra"));

    const QStringList opcoes{"--project", projeto, "--number", "--reverse"};
    EXPECT_EQ(rodar_cli(QStringList{"order", raiz} + opcoes).codigo, 1);
    const saida_cli fix = rodar_cli(QStringList{"order", raiz, "--fix"} + opcoes);
    EXPECT_EQ(fix.codigo, 0) << fix.saida.toStdString() << fix.erro.toStdString();
    EXPECT_EQ(midia.listar_em_ordem(),
              QStringList({"003.Tres.mp3", "002.Dois.mp3", "001.Um.mp3", "capa.jpg", "Extra/"}));
}

// The FUSE driver of FAT writes a moved folder anew, empty: a folder with entries stays where it
// is, named, and keeps them; an empty one moves like a file. The files still come in order.
TEST(reparo_ordem, pasta_com_entradas_fica_e_as_guarda) {
    ambiente_teste ambiente;
    midia_teste midia(tipo_midia::fat32);
    EXIGIR_MIDIA(midia);
    const QString pasta = midia.ponto_montagem() + "/Car";
    ASSERT_TRUE(QDir(midia.ponto_montagem()).mkpath("Car/Extra"));
    ASSERT_TRUE(QDir(pasta).mkdir("Vazia"));
    ASSERT_TRUE(gravar(pasta + "/Extra/bonus.mp3", conteudo("bonus.mp3")));
    for (const char* nome : {"b.mp3", "c.mp3", "a.mp3"})
        ASSERT_TRUE(gravar(pasta + '/' + nome, conteudo(nome)));

    const resultado_reparo r = reparar_ordem(pasta, {"a.mp3", "b.mp3", "c.mp3"});
    EXPECT_EQ(r.fim, fim_reparo::em_ordem) << r.erro.toStdString();
    EXPECT_EQ(r.presas, QStringList{"Extra"});
    EXPECT_EQ(midia.listar_em_ordem("Car"),
              QStringList({"Extra/", "a.mp3", "b.mp3", "c.mp3", "Vazia/"}));
    EXPECT_EQ(midia.ler_arquivo("Car/Extra/bonus.mp3"), conteudo("bonus.mp3"));
}

// The files of the medium's backing folder, work folder included, each with its bytes.
std::map<QString, QByteArray> arquivos_no_fundo(const QString& fundo) {
    std::map<QString, QByteArray> achados;
    QDirIterator it(fundo, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(achados.count(it.fileName()), 0u) << "twice: " << it.fileName().toStdString();
        achados[it.fileName()] = f.readAll();
    }
    return achados;
}

enum class interrupcao { falha_do_meio, processo_morto };

struct caso_interrupcao {
    const char* nome;
    int movimento;  // 0-based among the moves: 0..n-1 into the work folder, n..2n-1 back
    interrupcao como;
    int arquivos = 0;  // how many files, in reverse order of their names (0: a small mix)
};

// The files of a case, in the order they are written, and in the wanted order.
std::pair<QStringList, QStringList> nomes_do_caso(const caso_interrupcao& c) {
    if (c.arquivos == 0)
        return {{"d.mp3", "b.mp3", "a.mp3", "c.mp3"}, {"a.mp3", "b.mp3", "c.mp3", "d.mp3"}};
    QStringList escritos;
    for (int i = c.arquivos; i >= 1; --i) escritos << QString("%1.mp3").arg(i, 3, 10, QChar('0'));
    QStringList desejada = escritos;
    std::reverse(desejada.begin(), desejada.end());
    return {escritos, desejada};
}

class reparo_interrompido : public testing::TestWithParam<caso_interrupcao> {};

// Cut short at a rename: by a medium that fails from there on, or by a kill while the rename is
// held. The next run finishes the repair; every file is there once, with its bytes.
TEST_P(reparo_interrompido, proxima_execucao_conclui) {
    ambiente_teste ambiente;
    const caso_interrupcao c = GetParam();
    const auto [nomes, desejada] = nomes_do_caso(c);
    const int n = static_cast<int>(nomes.size());
    // The first rename of a repair puts its journal in place; the moves follow.
    const int renomeacao = 2 + (c.movimento < 0 ? 2 * n + c.movimento : c.movimento);
    mentiras_midia mentiras;
    (c.como == interrupcao::falha_do_meio ? mentiras.falhar_renomeacao
                                          : mentiras.reter_renomeacao) = renomeacao;
    midia_corrompida midia(mentiras);
    EXIGIR_MIDIA(midia);
    const QString raiz = midia.ponto_montagem();
    std::map<QString, QByteArray> antes;
    for (const QString& nome : nomes) {
        ASSERT_TRUE(gravar(raiz + '/' + nome, conteudo(nome)));
        antes[nome] = conteudo(nome);
    }

    if (c.como == interrupcao::falha_do_meio) {
        // Before anything went back the first run may bring it back itself.
        const resultado_reparo r = reparar_ordem(raiz, desejada);
        EXPECT_NE(r.fim, fim_reparo::em_ordem);
        EXPECT_FALSE(r.erro.isEmpty());
    } else {
        QProcess cli;
        cli.start(programa_cli(), {"order", raiz, "--fix"});
        ASSERT_TRUE(esperar_condicao([&] { return midia.renomeacao_retida(); }));
        cli.kill();
        cli.waitForFinished();
    }
    midia.liberar();
    const bool pendente = QFileInfo::exists(raiz + '/' + nome_pasta_trabalho);
    EXPECT_TRUE(pendente || c.movimento == 0);

    const resultado_reparo segunda = reparar_ordem(raiz, desejada);
    EXPECT_EQ(segunda.fim, fim_reparo::em_ordem);
    EXPECT_EQ(segunda.concluiu_pendente, pendente);
    EXPECT_EQ(ler_ordem_da_pasta(raiz).arquivos, desejada);
    EXPECT_EQ(arquivos_no_fundo(midia.fundo()), antes);
    EXPECT_FALSE(QFileInfo::exists(raiz + '/' + nome_pasta_trabalho));
}

INSTANTIATE_TEST_SUITE_P(
    pontos, reparo_interrompido,
    testing::Values(caso_interrupcao{"primeira_ida_falha", 0, interrupcao::falha_do_meio},
                    caso_interrupcao{"primeira_ida_morto", 0, interrupcao::processo_morto},
                    caso_interrupcao{"meio_da_ida_falha", 2, interrupcao::falha_do_meio},
                    caso_interrupcao{"meio_da_ida_morto", 2, interrupcao::processo_morto},
                    caso_interrupcao{"primeira_volta_falha", 4, interrupcao::falha_do_meio},
                    caso_interrupcao{"primeira_volta_morto", 4, interrupcao::processo_morto},
                    caso_interrupcao{"ultima_volta_falha", -1, interrupcao::falha_do_meio},
                    caso_interrupcao{"ultima_volta_morto", -1, interrupcao::processo_morto},
                    // The entries wait in subfolders of 50: cut short in the second one.
                    caso_interrupcao{"segundo_lote_ida_morto", 55, interrupcao::processo_morto, 60},
                    caso_interrupcao{"segundo_lote_volta_falha", 115, interrupcao::falha_do_meio,
                                     60}),
    [](const testing::TestParamInfo<caso_interrupcao>& info) {
        return std::string(info.param.nome);
    });

// A stop asked for in the first half ends with every entry back in the folder and no work
// folder; the summary says it stopped.
TEST(reparo_ordem, parada_termina_com_tudo_na_pasta) {
    ambiente_teste ambiente;
    midia_corrompida midia(mentiras_midia{});
    EXIGIR_MIDIA(midia);
    const QString raiz = midia.ponto_montagem();
    for (const char* nome : {"c.mp3", "a.mp3", "b.mp3"})
        ASSERT_TRUE(gravar(raiz + '/' + nome, conteudo(nome)));
    avisos_reparo avisos;
    int perguntas = 0;
    avisos.parar = [&] { return ++perguntas > 1; };
    const resultado_reparo r = reparar_ordem(raiz, {"a.mp3", "b.mp3", "c.mp3"}, avisos);
    EXPECT_EQ(r.fim, fim_reparo::fora_de_ordem);
    EXPECT_TRUE(r.parado);
    EXPECT_EQ(texto_reparo(r, tabela_portugues()).first(),
              tabela_portugues()(entrada::reparo_parado));
    EXPECT_EQ(arquivos_no_fundo(midia.fundo()).size(), 3u);
    EXPECT_EQ(QDir(raiz).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
              3);
}

// Entries that already end the folder in order stay where they are. Where the medium does not
// hand the freed slots out from the folder's start (here one that always adds at the end), the
// read-back shows it and every entry moves.
TEST(reparo_ordem, o_fim_ja_em_ordem_fica) {
    ambiente_teste ambiente;
    const QStringList desejada{"a.mp3", "b.mp3", "c.mp3", "d.mp3"};
    const auto reparar = [&desejada](const QString& raiz) {
        EXPECT_TRUE(QDir(raiz).mkdir("Car"));
        for (const char* nome : {"b.mp3", "a.mp3", "c.mp3", "d.mp3"})
            EXPECT_TRUE(gravar(raiz + "/Car/" + nome, conteudo(nome)));
        return reparar_ordem(raiz + "/Car", desejada);
    };
    {
        midia_teste fat(tipo_midia::fat32);
        EXIGIR_MIDIA(fat);
        const resultado_reparo r = reparar(fat.ponto_montagem());
        EXPECT_EQ(r.fim, fim_reparo::em_ordem) << r.erro.toStdString();
        EXPECT_EQ(r.movidas, 4);
        EXPECT_EQ(fat.listar_em_ordem("Car"), desejada);
        for (const QString& nome : desejada)
            EXPECT_EQ(fat.ler_arquivo("Car/" + nome), conteudo(nome)) << nome.toStdString();
    }
    midia_corrompida no_fim(mentiras_midia{});
    EXIGIR_MIDIA(no_fim);
    const resultado_reparo r = reparar(no_fim.ponto_montagem());
    EXPECT_EQ(r.fim, fim_reparo::em_ordem) << r.erro.toStdString();
    EXPECT_EQ(r.movidas, 4 + 8);
    EXPECT_EQ(ler_ordem_da_pasta(no_fim.ponto_montagem() + "/Car").arquivos, desejada);
    std::map<QString, QByteArray> antes;
    for (const QString& nome : desejada) antes[nome] = conteudo(nome);
    EXPECT_EQ(arquivos_no_fundo(no_fim.fundo()), antes);
}

}  // namespace
