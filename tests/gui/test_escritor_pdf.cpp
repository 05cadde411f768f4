// The PDF writer, read back by poppler's tools: document information, pages, and the header and
// footer on every page.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "listgen/pdf/escritor_pdf.h"
#include "listgen/pdf/informacao_pdf.h"
#include "platform/erro.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

// Runs the program and returns its standard output decoded as UTF-8. If it fails to start or does
// not finish within 60 seconds, it returns an empty string, so the callers' contains checks fail
// instead of hanging.
QString executar(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(60000)) return {};
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// Writes the generated PDF to lista.pdf in the folder and returns its path. It returns an empty
// path if the file cannot be opened.
QString gravar_pdf(const QTemporaryDir& pasta, const documento_lista& d, const QDateTime& momento) {
    const QString caminho = pasta.filePath(QStringLiteral("lista.pdf"));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) return {};
    arquivo.write(escritor_pdf(tabela_portugues(), momento).gerar(d, nullptr));
    return caminho;
}

// One word of "pdftotext -bbox" and its box.
struct palavra_pdf {
    QString texto;
    double x_min, y_min, x_max;
};

QVector<palavra_pdf> palavras_da_pagina(const QString& pdftotext, const QString& caminho) {
    // Groups 1 to 4 capture xMin, yMin, xMax and the word text. It is static so the pattern is
    // compiled once across calls.
    static const QRegularExpression palavra(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"[\\d.]+\">([^<]*)</word>"));
    // "-l 1" limits the output to the first page, and "-" sends the bbox HTML to standard output.
    const QString html = executar(pdftotext, {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                              QStringLiteral("1"), caminho, QStringLiteral("-")});
    QVector<palavra_pdf> r;
    for (auto m = palavra.globalMatch(html); m.hasNext();) {
        const auto p = m.next();
        r.append({p.captured(4), p.captured(1).toDouble(), p.captured(2).toDouble(),
                  p.captured(3).toDouble()});
    }
    return r;
}

// The title has surrounding spaces and a tab, and each artist has a trailing space. The tests
// expect both trimmed: row 1 must read "001. Artista 001 - Música 001".
documento_lista lista_longa(int linhas) {
    documento_lista d;
    d.titulo = QStringLiteral("  Festa de Sábado \t");
    d.cor_artista = {0, 0, 255};
    for (int i = 1; i <= linhas; ++i)
        d.linhas << QStringLiteral("%1;Artista %1 ;Música %1").arg(i, 3, 10, QLatin1Char('0'));
    return d;
}

}  // namespace

// Seventy rows must fill exactly three pages of 595 by 842 points. Every page must carry the
// title, the date, its own page-of-total footer and the program text.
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
    // The title must come back trimmed of the spaces and the tab it was given.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral(u"Title: +Festa de Sábado\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author: +Talvenix\n"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator: +korvan MP3 1.0\n"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size: +595.* x 842"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +3\n"))));

    // The header is expected to show the date in the default locale's short format.
    const QString data = QLocale().toString(momento.date(), QLocale::ShortFormat);
    for (int p = 1; p <= 3; ++p) {
        const QString texto = executar(
            pdftotext, {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(p),
                        QStringLiteral("-l"), QString::number(p), caminho, QStringLiteral("-")});
        EXPECT_TRUE(texto.contains(QStringLiteral(u"Festa de Sábado"))) << p;
        EXPECT_TRUE(texto.contains(data)) << texto.toStdString();
        // The footer of page p is the translation entry filled with p and the total of 3.
        EXPECT_TRUE(texto.contains(lerid.formatar(entrada::gerar_lista_pagina, {p, 3})))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("korvan MP3 1.0"))) << p;
    }
    // Each row once in the text layer, also the first of a page (search, copy, screen readers).
    const QString tudo = executar(pdftotext, {caminho, QStringLiteral("-")});
    for (int i = 1; i <= 70; ++i) {
        const QString linha =
            QStringLiteral(u"%1. Artista %1 - Música %1\n").arg(i, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(tudo.count(linha), 1) << linha.toStdString();
    }
}

// The information is an update appended to Qt's file: a text that PDF strings escape, and
// characters beyond one UTF-16 unit, come back as written; every earlier update is kept; a file
// that is not Qt's kind of PDF is refused, not passed through.
TEST(escritor_pdf, informacao_acrescentada_ao_arquivo) {
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir pasta;
    documento_lista d = lista_longa(3);
    // Parentheses and a backslash must be escaped inside a PDF string. The emoji takes two UTF-16
    // units, and all of it must come back unchanged.
    d.titulo = QStringLiteral(u"Ao vivo (1) \\ \"東京\" 🎵");
    const QString caminho = gravar_pdf(pasta, d, QDateTime(QDate(2026, 3, 7), QTime(21, 5, 9)));
    QString info = executar(pdfinfo, {caminho});
    EXPECT_TRUE(info.contains(QStringLiteral(u"Ao vivo (1) \\ \"東京\" 🎵\n")))
        << info.toStdString();

    // Completed once more, as a file of another writer with an update of its own would be.
    const QString de_novo = pasta.filePath(QStringLiteral("de_novo.pdf"));
    {
        QFile saida(de_novo);
        ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
        // The PDF at caminho is read and written to saida with new title, author and creator.
        // Three rows fit on one page, hence "Pages: 1".
        definir_informacao_pdf(
            caminho, saida,
            {QStringLiteral("Outro"), QStringLiteral("Eu"), QStringLiteral("korvan MP3 1.0")});
    }
    info = executar(pdfinfo, {de_novo});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title: +Outro\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Author: +Eu\n"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages: +1\n"))));

    // Three inputs must be refused: bytes that are not a PDF, a PDF header with no trailer, and a
    // trailer whose startxref of 999999 lies past the end of this short file.
    for (const QByteArray& conteudo :
         {QByteArray("not a PDF at all"), QByteArray("%PDF-1.4\n1 0 obj\n<<>>\nendobj\n"),
          QByteArray("%PDF-1.4\ntrailer\n<< /Size 3 /Root 1 0 R >>\nstartxref\n999999\n%%EOF\n")}) {
        const QString falso = pasta.filePath(QStringLiteral("falso.pdf"));
        QFile arquivo(falso);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(conteudo);
        arquivo.close();
        QBuffer saida;
        saida.open(QIODevice::WriteOnly);
        EXPECT_THROW(definir_informacao_pdf(falso, saida, {}), erro_korvan) << conteudo.data();
        // A refused file writes nothing to the output.
        EXPECT_TRUE(saida.data().isEmpty());
    }
}

// The pages are laid out one at a time: a title taller than a whole page runs over the pages it
// needs, the rows follow on pages of their own, and every footer counts the same pages as the file.
TEST(escritor_pdf, titulo_maior_que_uma_pagina) {
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdfinfo.isEmpty() || pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    const tabela_traducao lerid = tabela_portugues();
    documento_lista d = lista_longa(70);
    d.titulo.clear();
    // Seven hundred words make a title taller than a single page.
    for (int i = 1; i <= 700; ++i) d.titulo += QStringLiteral("Palavra%1 ").arg(i);
    QTemporaryDir pasta;
    const QString caminho = gravar_pdf(pasta, d, QDateTime(QDate(2026, 3, 7), QTime(21, 5, 9)));

    const QRegularExpression paginas(QStringLiteral("Pages: +(\\d+)\n"));
    const int total = paginas.match(executar(pdfinfo, {caminho})).captured(1).toInt();
    EXPECT_GE(total, 5);
    for (int p = 1; p <= total; ++p) {
        const QString texto =
            executar(pdftotext, {QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"),
                                 QString::number(p), caminho, QStringLiteral("-")});
        // Every footer must use the same total that pdfinfo reports for the file.
        EXPECT_TRUE(texto.contains(lerid.formatar(entrada::gerar_lista_pagina, {p, total}))) << p;
    }
    const QString tudo = executar(pdftotext, {caminho, QStringLiteral("-")});
    // The title's last word appears once, so the title is not repeated on later pages.
    EXPECT_EQ(tudo.count(QStringLiteral("Palavra700")), 1);
    for (int i = 1; i <= 70; ++i) {
        const QString linha =
            QStringLiteral(u"%1. Artista %1 - Música %1\n").arg(i, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(tudo.count(linha), 1) << linha.toStdString();
    }
}

TEST(escritor_pdf, titulo_longo_nao_alcanca_a_data) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    const QDateTime momento(QDate(2026, 3, 7), QTime(21, 5, 9));
    documento_lista d = lista_longa(3);
    d.titulo.clear();
    // Twenty words are enough to run into the date's position if the title were not kept to its
    // left.
    for (int i = 1; i <= 20; ++i) d.titulo += QStringLiteral("Palavra%1 ").arg(i);
    // A date of one word ("07/03/2026"), as the date of the header is looked for as one.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTemporaryDir pasta;
    const QVector<palavra_pdf> palavras =
        palavras_da_pagina(pdftotext, gravar_pdf(pasta, d, momento));
    // Computed while pt_BR is still the default, so it matches the date the writer printed.
    const QString data = QLocale().toString(momento.date(), QLocale::ShortFormat);
    QLocale::setDefault(antes);
    const auto na_data = std::find_if(palavras.begin(), palavras.end(),
                                      [&](const palavra_pdf& p) { return p.texto == data; });
    ASSERT_NE(na_data, palavras.end()) << data.toStdString();
    bool comeco = false;
    for (const palavra_pdf& p : palavras) {
        // Only the date and the time may lie on the header line right of the date's start.
        if (std::abs(p.y_min - na_data->y_min) > 1 || p.texto == data ||
            p.texto.contains(QLatin1Char(':')))
            continue;
        // Confirms that the title starts on the date's own line, so the position check below is
        // not passing vacuously.
        comeco = comeco || p.texto == QStringLiteral("Palavra1");
        EXPECT_LT(p.x_max, na_data->x_min) << p.texto.toStdString();
    }
    EXPECT_TRUE(comeco);
}

TEST(escritor_pdf, data_hora_sem_fuso_em_cada_localidade) {
    const QDateTime momento(QDate(2026, 3, 7), QTime(21, 5, 9));
    // The zone abbreviation for this moment, which must appear in no locale's header text.
    const QString fuso = momento.timeZoneAbbreviation();
    // Spanish and Catalan put the zone in parentheses, Chinese before the time.
    for (const char* nome : {"pt_BR", "en_US", "es_ES", "ca_ES", "zh_CN", "bg_BG"}) {
        const QLocale local(QString::fromLatin1(nome));
        const QString texto = data_hora_cabecalho(momento, local);
        EXPECT_TRUE(texto.startsWith(local.toString(momento.date(), QLocale::ShortFormat) + ' '))
            << nome << ": " << texto.toStdString();
        // 24-hour locales give 21, and 12-hour ones give 9, both followed by :05:09.
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("\\b(21|9):05:09"))))
            << nome << ": " << texto.toStdString();
        EXPECT_FALSE(texto.contains('(') || texto.contains(')') || texto.contains(fuso))
            << nome << ": " << texto.toStdString();
        EXPECT_EQ(texto, texto.trimmed()) << nome;
    }
    const QLocale c(QLocale::C);
    // At midnight with the C locale, the header holds only the short date, with no time after it.
    EXPECT_EQ(data_hora_cabecalho(QDateTime(QDate(2026, 3, 7), QTime(0, 0)), c),
              c.toString(QDate(2026, 3, 7), QLocale::ShortFormat));
}
