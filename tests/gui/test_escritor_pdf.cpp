// The PDF writer, read back by poppler's tools: document information, pages, and the header and
// footer on every page.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "listgen/pdf/escritor_pdf.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

QString executar(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(60000)) return {};
    return QString::fromUtf8(processo.readAllStandardOutput());
}

documento_lista lista_longa(int linhas) {
    documento_lista d;
    d.titulo = QStringLiteral("  Festa de Sábado \t");
    d.cor_artista = {0, 0, 255};
    for (int i = 1; i <= linhas; ++i)
        d.linhas << QStringLiteral("%1;Artista %1 ;Música %1").arg(i, 3, 10, QLatin1Char('0'));
    return d;
}

}  // namespace

TEST(escritor_pdf, informacoes_e_moldura_em_todas_as_paginas) {
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed (scripts/setup installs it)";
    const tabela_traducao lerid = tabela_portugues();
    const QDateTime momento(QDate(2026, 3, 7), QTime(21, 5, 9));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("lista.pdf"));
    {
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(escritor_pdf(lerid, momento).gerar(lista_longa(70), nullptr));
    }

    const QString info = executar(pdfinfo, {caminho});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(u"Title: +Festa de Sábado\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author: +Talvenix\n"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator: +korvan MP3 1.0\n"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size: +595.* x 842"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +3\n"))));

    const QString data = QLocale().toString(momento.date(), QLocale::ShortFormat);
    for (int p = 1; p <= 3; ++p) {
        const QString texto = executar(
            pdftotext, {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(p),
                        QStringLiteral("-l"), QString::number(p), caminho, QStringLiteral("-")});
        EXPECT_TRUE(texto.contains(QStringLiteral(u"Festa de Sábado"))) << p;
        EXPECT_TRUE(texto.contains(data)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(lerid.formatar(entrada::gerar_lista_pagina, {p, 3})))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("korvan MP3 1.0"))) << p;
    }
    const QString tudo = executar(pdftotext, {caminho, QStringLiteral("-")});
    EXPECT_TRUE(tudo.contains(QStringLiteral(u"001. Artista 001 - Música 001\n")));
    EXPECT_TRUE(tudo.contains(QStringLiteral(u"070. Artista 070 - Música 070\n")));
}

TEST(escritor_pdf, data_hora_sem_fuso_em_cada_localidade) {
    const QDateTime momento(QDate(2026, 3, 7), QTime(21, 5, 9));
    const QString fuso = momento.timeZoneAbbreviation();
    // Spanish and Catalan put the zone in parentheses, Chinese before the time.
    for (const char* nome : {"pt_BR", "en_US", "es_ES", "ca_ES", "zh_CN", "bg_BG"}) {
        const QLocale local(QString::fromLatin1(nome));
        const QString texto = data_hora_cabecalho(momento, local);
        EXPECT_TRUE(texto.startsWith(local.toString(momento.date(), QLocale::ShortFormat) + ' '))
            << nome << ": " << texto.toStdString();
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("\\b(21|9):05:09"))))
            << nome << ": " << texto.toStdString();
        EXPECT_FALSE(texto.contains('(') || texto.contains(')') || texto.contains(fuso))
            << nome << ": " << texto.toStdString();
        EXPECT_EQ(texto, texto.trimmed()) << nome;
    }
    const QLocale c(QLocale::C);
    EXPECT_EQ(data_hora_cabecalho(QDateTime(QDate(2026, 3, 7), QTime(0, 0)), c),
              c.toString(QDate(2026, 3, 7), QLocale::ShortFormat));
}
