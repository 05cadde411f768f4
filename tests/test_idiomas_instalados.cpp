// The installed languages as the language window lists them: flags, the settings section, the
// remembered language matched with its accents folded.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/arquivo_ini.h"
#include "settings/idiomas_instalados.h"
#include "support/ambiente_teste.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

// Fixture giving each test a fresh temporary folder with an "idiomas" subfolder for language
// files, plus a settings file path beside that subfolder that the fixture itself never creates.
class idiomas_teste : public ::testing::Test {
  protected:
    ambiente_teste ambiente;
    QTemporaryDir dir;
    // Members are initialized in declaration order, so dir must stay above pasta and config, which
    // build their paths from it.
    QString pasta = dir.filePath(QStringLiteral("idiomas"));
    QString config = dir.filePath(QStringLiteral("korvan_mp3.ini"));

    // If the language folder cannot be made, the test stops before any file is written into it.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(pasta)); }
    // Writes raw bytes, so each test controls the exact content, including BOM and line ends.
    void escrever(const QString& nome, const QByteArray& bytes) {
        QFile f(pasta + QLatin1Char('/') + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void idioma(const QString& arquivo, const QString& nome) {
        // A language file is UTF-8 with a BOM, CRLF lines and an [info] section whose idioma key
        // holds the displayed name. The file name and the displayed name are independent, so two
        // files can show the same name.
        escrever(arquivo, "\xEF\xBB\xBF[info]\r\nidioma=" + nome.toUtf8() + "\r\n");
    }
};

// Only regular .ini files become languages: notas.txt and the folder named sub.ini are ignored,
// and the FIFO is reported as unreadable instead of listed.
TEST_F(idiomas_teste, lista_bandeiras_e_secao_reconstruida) {
    // none.png is the flag at index 0, shared by every language that has no PNG of its own.
    escrever(QStringLiteral("none.png"), "png");
    idioma(QStringLiteral("a_english.ini"), QStringLiteral("English"));  // no flag
    idioma(QStringLiteral("b_portugues.ini"), QStringLiteral("Português"));
    escrever(QStringLiteral("b_portugues.png"), "png");
    idioma(QStringLiteral("c_english.ini"), QStringLiteral("English"));
    escrever(QStringLiteral("c_english.png"), "png");
    escrever(QStringLiteral("notas.txt"), "");
    QDir(pasta).mkdir(QStringLiteral("sub.ini"));
#ifndef _WIN32
    ASSERT_EQ(mkfifo(QFile::encodeName(pasta + QStringLiteral("/d_fifo.ini")).constData(), 0600),
              0);
#endif
    // A key of a language no longer in the folder is dropped.
    arquivo_ini(config).gravar_texto(QStringLiteral("idiomas"), QStringLiteral("Klingon"),
                                     QStringLiteral("klingon.ini"));

    const lista_idiomas lista = listar_idiomas(pasta, config);
    // The three languages are a_english, b_portugues and c_english, in file name order.
    ASSERT_EQ(lista.idiomas.size(), 3);
    QStringList bandeiras;
    // Separators are normalized so the comparison also holds when the list uses native Windows
    // separators.
    for (const QString& b : lista.bandeiras) bandeiras << QDir::fromNativeSeparators(b);
    EXPECT_EQ(bandeiras, QStringList({pasta + "/none.png", pasta + "/b_portugues.png",
                                      pasta + "/c_english.png"}));
    const QString nomes[] = {"English", "Português", "English"};
    // imagem indexes into bandeiras: a_english has no PNG and gets 0 (none.png), while the other
    // two get their own flags at 1 and 2.
    const int imagens[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lista.idiomas[i].nome, nomes[i]) << i;
        EXPECT_EQ(lista.idiomas[i].imagem, imagens[i]) << i;
    }
#ifndef _WIN32
    // The FIFO is reported by its full path instead of being opened and waited on.
    EXPECT_EQ(lista.ilegiveis, QStringList{pasta + "/d_fifo.ini"});
#else
    EXPECT_TRUE(lista.ilegiveis.isEmpty());
#endif
    EXPECT_TRUE(lista.configuracao_gravada);

    const arquivo_ini ini(config);
    // After the rewrite, the section holds one key per displayed name: Klingon is gone, and
    // English appears once despite having two files.
    EXPECT_EQ(ini.chaves_secao(QStringLiteral("idiomas")), QStringList({"English", "Português"}));
    // Two files with one name: the key and the lookup point to the one listed last.
    EXPECT_EQ(ini.ler_texto(QStringLiteral("idiomas"), QStringLiteral("English")), "c_english.ini");
    EXPECT_EQ(lista.arquivo_de(QStringLiteral("English")), "c_english.ini");
    EXPECT_EQ(lista.arquivo_de(QStringLiteral("Português")), "b_portugues.ini");
}

// The lookup folds accents but keeps case, as the cases below show.
TEST_F(idiomas_teste, idioma_lembrado_com_acentos_dobrados) {
    idioma(QStringLiteral("english.ini"), QStringLiteral("English"));
    idioma(QStringLiteral("portugues_br.ini"), QStringLiteral("Português"));
    const lista_idiomas lista = listar_idiomas(pasta, config);
    struct caso {
        QString lembrado;
        int indice;
    };
    // "Portugues" matches once the ê of the listed name is folded. "português" fails on case.
    // "Portuguès" fails because è is not a folded letter, so it stays and cannot equal e. An empty
    // name matches nothing.
    const caso casos[] = {
        {QStringLiteral("Português"), 1},
        {QStringLiteral("Portugues"), 1},
        {QStringLiteral("português"), -1},
        {QStringLiteral("Portuguès"), -1},
        {QStringLiteral("English"), 0},
        {QStringLiteral("english"), -1},
        {QString(), -1},
    };
    // indice_idioma gives the position in lista.idiomas, or -1 when no name matches.
    for (const caso& c : casos)
        EXPECT_EQ(indice_idioma(lista, c.lembrado), c.indice) << c.lembrado.toStdString();
    // Only the listed accented letters fold, and each keeps its case (À becomes A). ñ is not in
    // the set and comes through unchanged.
    EXPECT_EQ(dobrar_acentos(QStringLiteral("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜñ")),
              QStringLiteral("aaeouaoaeioucuAAEOUAOAEIOUCUñ"));
}

// A settings file that cannot be written does not stop the listing: the languages are still
// returned, with the failure and the path reported.
TEST_F(idiomas_teste, configuracao_que_nao_se_grava_e_relatada) {
    idioma(QStringLiteral("english.ini"), QStringLiteral("English"));
    // "arquivo" is a plain file, so a path that treats it as a folder can never be created.
    escrever(QStringLiteral("arquivo"), "");
    const lista_idiomas lista =
        listar_idiomas(pasta, pasta + QStringLiteral("/arquivo/korvan_mp3.ini"));
    // Only english.ini counts; "arquivo" has no .ini suffix.
    EXPECT_EQ(lista.idiomas.size(), 1);
    EXPECT_FALSE(lista.configuracao_gravada);
    EXPECT_TRUE(lista.erro_configuracao.contains(QStringLiteral("arquivo/korvan_mp3.ini")));
}

}  // namespace
