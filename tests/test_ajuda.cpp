// The help page beside the program and the text of the about window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "settings/ajuda.h"
#include "settings/idioma.h"
#include "settings/sobre.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"

using namespace korvan;

namespace {

void gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

// The ids of a page's sections, in order: the pages of every language have the same structure.
QStringList secoes(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString html = QString::fromUtf8(f.readAll());
    QStringList ids;
    // Captures the id of each h2 and h3 heading. It is static so the pattern is compiled once.
    static const QRegularExpression id(QStringLiteral("<h[23] id=\"([^\"]+)\""));
    for (auto m = id.globalMatch(html); m.hasNext();) ids << m.next().captured(1);
    return ids;
}

}  // namespace

TEST(ajuda, cada_idioma_abre_a_sua_pagina) {
    // The program folder is known only once an application object exists.
    int argc = 1;
    char nome[] = "test_ajuda";
    char* argv[] = {nome, nullptr};
    // pasta_idiomas needs the application object to know the program's folder.
    QCoreApplication app(argc, argv);
    QStringList paginas;
    for (const char* idioma : {"portugues_br.ini", "english.ini", "espanol.ini"}) {
        SCOPED_TRACE(idioma);
        const QString pagina = arquivo_ajuda(pasta_idiomas() + QString::fromLatin1(idioma));
        // Each shipped language must resolve to a page of its own, not to a shared fallback.
        EXPECT_FALSE(paginas.contains(pagina)) << pagina.toStdString();
        paginas << pagina;
        interacao_roteirizada ui;
        abrir_ajuda(ui, pagina);
        EXPECT_EQ(ui.documentos_abertos, QStringList{pagina});
        EXPECT_TRUE(ui.mensagens.isEmpty());
        EXPECT_GE(secoes(pagina).size(), 10);
        // Same section ids in the same order as the first language's page.
        EXPECT_EQ(secoes(pagina), secoes(paginas.first()));
    }
}

TEST(ajuda, idioma_sem_pagina_cai_no_ingles_e_depois_no_portugues) {
    QTemporaryDir dir;
    // In the system's own form, as the program gives its paths.
    const QString pasta = QDir::toNativeSeparators(dir.path() + QLatin1Char('/'));
    gravar(pasta + ajuda_portugues, "pt");
    gravar(pasta + QStringLiteral("ajuda_fr.html"), "fr");
    gravar(pasta + QStringLiteral("fr.ini"), "[info]\r\najuda=ajuda_fr.html\r\n");
    gravar(pasta + QStringLiteral("de.ini"), "[info]\r\nidioma=Deutsch\r\n");
    gravar(pasta + QStringLiteral("it.ini"), "[info]\r\najuda=ajuda_it.html\r\n");
    // A page name that climbs out of the folder with "../" is refused like a missing page.
    gravar(pasta + QStringLiteral("fora.ini"), "[info]\r\najuda=../ajuda_fr.html\r\n");
    EXPECT_EQ(arquivo_ajuda(pasta + QStringLiteral("fr.ini"), pasta), pasta + "ajuda_fr.html");
    // No English page yet: Portuguese.
    EXPECT_EQ(arquivo_ajuda(pasta + QStringLiteral("de.ini"), pasta), pasta + ajuda_portugues);
    gravar(pasta + ajuda_ingles, "en");
    // The entry is missing, names a nonexistent page, points outside, or the ini itself is absent;
    // each falls back to English.
    for (const char* idioma : {"de.ini", "it.ini", "fora.ini", "nao_existe.ini"}) {
        EXPECT_EQ(arquivo_ajuda(pasta + QString::fromLatin1(idioma), pasta), pasta + ajuda_ingles)
            << idioma;
    }
    EXPECT_EQ(arquivo_ajuda(idioma_nao_encontrado, pasta), pasta + ajuda_ingles);
}

TEST(ajuda, pagina_ausente_nao_faz_nada) {
    QTemporaryDir dir;
    interacao_roteirizada ui;
    abrir_ajuda(ui, dir.filePath(QStringLiteral("ajuda_korvan_mp3.html")));
    // Neither a missing file nor a folder is opened, and no error message is shown.
    abrir_ajuda(ui, dir.path());  // a folder is no page either
    EXPECT_TRUE(ui.documentos_abertos.isEmpty());
    EXPECT_TRUE(ui.mensagens.isEmpty());
}

TEST(sobre, texto_com_nome_data_versao_e_link_em_ordem) {
    // Only the three entries the about text formats are filled; every other slot stays empty.
    QStringList slots(numero_entrada(ultima_entrada) + 2);
    slots[numero_entrada(entrada::sobre_versao)] = QStringLiteral("Versão: %s");
    slots[numero_entrada(entrada::sobre_data_lancamento)] = QStringLiteral("Lançamento: %s");
    slots[numero_entrada(entrada::sobre_site)] = QStringLiteral("Site: %s");
    const QString texto =
        texto_sobre(tabela_traducao(slots), QLocale(QLocale::Portuguese, QLocale::Brazil));

    const QString link = QStringLiteral("<a href=\"%1\">%1</a>").arg(endereco_site);
    const QStringList partes = {
        QStringLiteral("<b>korvan MP3 1.0</b>"), QStringLiteral("Lançamento: 07/10/2011 <br>"),
        QStringLiteral("Versão: 1.0.0.0 <br><br>"), QStringLiteral("Site: ") + link};
    qsizetype desde = 0;
    for (const QString& parte : partes) {
        // Searching from the previous match enforces the order. A missing part gives -1, which
        // fails the check.
        const qsizetype onde = texto.indexOf(parte, desde);
        EXPECT_GE(onde, desde) << parte.toStdString() << " in " << texto.toStdString();
        desde = onde;
    }
    // The date reads as the user's locale writes dates: 7 October, not 10 July.
    EXPECT_TRUE(
        texto_sobre(tabela_traducao(slots), QLocale(QLocale::English, QLocale::UnitedStates))
            .contains(QStringLiteral("Lançamento: 10/7/11 <br>")));
}
