// Settings folders and the main window's geometry in korvan_mp3.ini.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/arquivo_ini.h"
#include "platform/erro.h"
#include "settings/configuracao.h"
#include "support/ambiente_teste.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

// Field-by-field equality, so each test can check a whole rectangle read back from the settings
// with one expression.
bool operator==(const retangulo& a, const retangulo& b) {
    return a.top == b.top && a.left == b.left && a.width == b.width && a.height == b.height;
}

// Design-time geometry used as the defaults for carregar_posicoes. Each rectangle has its own
// numbers, so a value that lands in the wrong field or section shows up. maximizado keeps its
// default.
posicoes_janela design() {
    posicoes_janela p;
    p.formulario_principal = {10, 20, 1024, 700};
    p.painel_lista = {1, 2, 3, 4};
    p.painel_geral01 = {5, 6, 7, 8};
    p.painel_geral02 = {9, 10, 11, 12};
    return p;
}

TEST(pastas, derivadas_das_pastas_do_sistema) {
    ambiente_teste ambiente;
    const QString esperada = ambiente.raiz() + QStringLiteral("/config/Talvenix/korvan MP3/");
    // The folder must not exist beforehand, so the isDir check afterwards proves that
    // pasta_configuracao created it.
    EXPECT_FALSE(QFileInfo::exists(esperada));
    // Windows joins the folders with its own separator.
    EXPECT_EQ(QDir::fromNativeSeparators(pasta_configuracao()), esperada);
    EXPECT_TRUE(QFileInfo(esperada).isDir());  // created when missing
    EXPECT_EQ(QDir::fromNativeSeparators(arquivo_configuracao()),
              esperada + QStringLiteral("korvan_mp3.ini"));
#ifndef _WIN32
    // Windows' documents folder is not moved by the environment (see tests/windows).
    EXPECT_EQ(pasta_documentos(), ambiente.raiz() + QStringLiteral("/Documents/korvan MP3"));
#endif
}

TEST(pastas, recursos_junto_ao_programa_ou_na_pasta_instalada) {
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("usr/bin"));
    const QString dados = dir.filePath(QStringLiteral("usr/share/korvan-mp3"));
    // Only usr/bin exists and there is no idiomas folder anywhere, so the expected result is the
    // program's own folder with a slash appended.
    QDir().mkpath(bin);
    // Neither: the program's folder, where a missing languages folder is reported.
    EXPECT_EQ(QDir::fromNativeSeparators(pasta_recursos(bin)), bin + QLatin1Char('/'));
    // An idiomas folder under usr/share/korvan-mp3 makes that installed data folder the answer
    // instead of bin.
    QDir().mkpath(dados + QStringLiteral("/idiomas"));
    EXPECT_EQ(QDir::fromNativeSeparators(pasta_recursos(bin)), dados + QLatin1Char('/'));
    // A languages folder beside the program wins, as in the build tree.
    QDir().mkpath(bin + QStringLiteral("/idiomas"));
    // Passed with its trailing slash already present, bin still comes back with exactly one slash.
    EXPECT_EQ(QDir::fromNativeSeparators(pasta_recursos(bin + QLatin1Char('/'))),
              bin + QLatin1Char('/'));
}

TEST(posicoes, primeiro_inicio_mantem_os_valores_de_design) {
    ambiente_teste ambiente;
    // The environment is fresh and has no ini file, so every field keeps the design value given as
    // its default, and the tutorial flag reads false.
    const posicoes_janela lidas = carregar_posicoes(design());
    const posicoes_janela d = design();
    EXPECT_TRUE(lidas.formulario_principal == d.formulario_principal);
    EXPECT_TRUE(lidas.painel_geral02 == d.painel_geral02);
    EXPECT_FALSE(lidas.maximizado);
    EXPECT_FALSE(ler_exibir_tutorial());
    EXPECT_FALSE(QFile::exists(arquivo_configuracao()));  // reading writes nothing
}

TEST(posicoes, gravar_e_ler_de_volta) {
    ambiente_teste ambiente;
    posicoes_janela p;
    p.formulario_principal = {-5, 30, 500, 400};
    p.maximizado = true;
    p.painel_lista = {0, 185, 839, 200};
    p.painel_geral01 = {0, 0, 185, 200};
    p.painel_geral02 = {230, 0, 1024, 300};
    // Every saved value differs from design(), so each equality after the reload proves that it
    // came from the file, including the negative left of -5.
    salvar_posicoes(p);

    const arquivo_ini ini(arquivo_configuracao());
    // The maximized flag is stored under the key "Maximezed", spelled as here, with the text "1".
    EXPECT_EQ(ini.ler_texto(QStringLiteral("formulario_principal"), QStringLiteral("Maximezed")),
              QStringLiteral("1"));
    EXPECT_EQ(ini.ler_texto(QStringLiteral("painel_geral02"), QStringLiteral("Height")),
              QStringLiteral("300"));

    const posicoes_janela lidas = carregar_posicoes(design());
    EXPECT_TRUE(lidas.formulario_principal == p.formulario_principal);
    EXPECT_TRUE(lidas.maximizado);
    EXPECT_TRUE(lidas.painel_lista == p.painel_lista);
    EXPECT_TRUE(lidas.painel_geral01 == p.painel_geral01);
    EXPECT_TRUE(lidas.painel_geral02 == p.painel_geral02);
}

TEST(posicoes, valor_que_nao_e_inteiro_mantem_o_atual) {
    ambiente_teste ambiente;
    const arquivo_ini ini(arquivo_configuracao());
    const QString secao = QStringLiteral("formulario_principal");
    // "abc" is not an integer, so Width keeps the design value 1024, while Height takes 480 from
    // the file.
    ini.gravar_texto(secao, QStringLiteral("Width"), QStringLiteral("abc"));
    ini.gravar_texto(secao, QStringLiteral("Height"), QStringLiteral("480"));
    // "x" is not an integer either, so maximizado stays false; the tutorial's exibir value of "1"
    // turns ler_exibir_tutorial true.
    ini.gravar_texto(secao, QStringLiteral("Maximezed"), QStringLiteral("x"));
    ini.gravar_texto(QStringLiteral("tutorial"), QStringLiteral("exibir"), QStringLiteral("1"));

    const posicoes_janela lidas = carregar_posicoes(design());
    EXPECT_EQ(lidas.formulario_principal.width, 1024);
    EXPECT_EQ(lidas.formulario_principal.height, 480);
    EXPECT_EQ(lidas.formulario_principal.top, 10);
    EXPECT_FALSE(lidas.maximizado);
    EXPECT_TRUE(ler_exibir_tutorial());
}

TEST(posicoes, estado_da_janela) {
    const std::pair<Qt::WindowStates, bool> casos[] = {
        {Qt::WindowNoState, false},
        {Qt::WindowActive, false},
        {Qt::WindowMaximized, true},
        {Qt::WindowMinimized, true},
        {Qt::WindowMinimized | Qt::WindowMaximized, true},
        {Qt::WindowFullScreen, true},
    };
    // Only no state and the active state alone count as normal. Minimized, maximized, both
    // together and full screen all count as not normal. On a failure, the state's integer is
    // printed.
    for (const auto& [estado, esperado] : casos)
        EXPECT_EQ(estado_nao_normal(estado), esperado) << estado.toInt();
}

TEST(posicoes, pasta_impossivel_gera_erro_com_o_caminho) {
    ambiente_teste ambiente;
    // A file where the "Talvenix" folder belongs keeps the settings folder from being created.
    QFile bloqueio(ambiente.raiz() + QStringLiteral("/config/Talvenix"));
    // An empty file takes the place of the Talvenix folder, so the settings folder beneath it
    // cannot be made.
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    try {
        // Saving must throw erro_korvan, and its text must be "Unable to write to " followed by
        // the full ini path; returning normally fails the test.
        salvar_posicoes(design());
        FAIL() << "no error raised";
    } catch (const erro_korvan& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Unable to write to ") + arquivo_configuracao());
    }
}

}  // namespace
