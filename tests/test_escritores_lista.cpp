// The writers of the generated list: the framed text file, the unformatted list, the HTML page
// and the RTF document (read back by an independent reader).
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "listgen/documento_lista.h"
#include "listgen/escritores_texto.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

// Rows take the form track number; artist; title. The trailing blank of the first artist does not
// reach the outputs below: "Artist One - Song A" has a single blank before the dash.
documento_lista minha_lista() {
    documento_lista d;
    d.titulo = QStringLiteral("Minha Lista");
    d.linhas = QStringList{QStringLiteral("001;Artist One ;Song A"),
                           QStringLiteral("002;Artist Two;Song B")};
    return d;
}

// The frame line is three blanks of margin plus 86 dashes, 89 characters in all.
QString regra() {
    return QStringLiteral("   ") + QString(86, QLatin1Char('-'));
}

}  // namespace

TEST(escritor_txt, minha_lista_byte_a_byte) {
    // The title is centred in the 86 columns after the margin: (86 − 11) / 2 = 37.5, rounded up to
    // 38 blanks on each side of "Minha Lista". The line is therefore 3 + 38 + 11 + 38 = 90
    // characters, one more than the rule.
    const QString margem(38, QLatin1Char(' '));
    const QByteArray esperado =
        QStringLiteral(
            "\r\n\r\n%1\r\n   %2Minha Lista%2\r\n%1\r\n\r\n"
            "   001. Artist One - Song A\r\n   002. Artist Two - Song B\r\n\r\n\r\n")
            .arg(regra(), margem)
            .toLatin1();
    // Every line ends in CRLF. With plain ASCII content the result is exactly the Latin-1 bytes of
    // this text, with no BOM.
    EXPECT_EQ(escritor_txt().gerar(minha_lista(), nullptr), esperado);
}

TEST(escritor_txt, titulo_centralizado_pelo_tamanho) {
    struct caso {
        QString titulo;
        int comprimento_linha;
    };
    const caso casos[] = {
        {QStringLiteral("Cinco"), 90},          // 41 blanks each side
        {QStringLiteral("Seis!!"), 89},         // 40 blanks each side
        {QStringLiteral("  Seis!!\t"), 89},     // trimmed first
        {QString(), 89},                        // 43 + 43 blanks
        {QString(86, QLatin1Char('x')), 89},    // no padding
        {QString(100, QLatin1Char('x')), 103},  // no padding
    };
    for (const caso& c : casos) {
        documento_lista d = minha_lista();
        d.titulo = c.titulo;
        const QString linha = escritor_txt::linhas(d).at(3);
        EXPECT_EQ(linha.size(), c.comprimento_linha) << c.titulo.toStdString();
        EXPECT_EQ(linha.trimmed(), c.titulo.trimmed());
    }
}

TEST(escritor_txt, padrao_do_modelo_em_sequencia) {
    documento_lista d = minha_lista();
    d.linhas = QStringList{QStringLiteral("7; Who [musica] ; Hit ")};
    d.modelo = 3;
    EXPECT_EQ(escritor_txt::linhas(d).at(6), QStringLiteral("   Who Hit - Hit (7)"));
    d.modelo = 7;
    EXPECT_EQ(escritor_txt::linhas(d).at(6), QStringLiteral("   Hit (7)"));
}

TEST(escritor_txt, caractere_fora_do_1252_grava_utf8_com_bom) {
    documento_lista d = minha_lista();
    EXPECT_FALSE(escritor_txt().gerar(d, nullptr).startsWith("\xEF\xBB\xBF"));
    d.titulo = QStringLiteral(u"Lista ção");
    // "ção" fits Windows-1252, so it is written as one byte per character and the file gets no
    // BOM.
    EXPECT_TRUE(escritor_txt().gerar(d, nullptr).contains("\xE7\xE3o"));
    d.titulo = QStringLiteral(u"Список");
    const QByteArray bytes = escritor_txt().gerar(d, nullptr);
    // Cyrillic is outside 1252, so the whole file becomes UTF-8 behind a BOM.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(QString::fromUtf8(bytes).contains(QStringLiteral(u"Список")));
    // The file is written as it is made: a character only the last row lacks still decides the
    // encoding of the lines before it.
    d.titulo = QStringLiteral(u"Lista ção");
    d.linhas << QStringLiteral(u"003;Артист;Song C");
    const QByteArray ultima = escritor_txt().gerar(d, nullptr);
    EXPECT_TRUE(ultima.startsWith("\xEF\xBB\xBF"));
    // The title alone would fit 1252, yet here it is written in UTF-8 two-byte sequences.
    EXPECT_TRUE(ultima.contains("Lista \xC3\xA7\xC3\xA3o"));
}

TEST(sem_formatacao, numero_e_titulo_como_estao) {
    const QStringList faixas = {QStringLiteral("007;Song Title;4,77 MB;/m/Song Title.mp3"),
                                QStringLiteral("008; 01. Raw  ;1,00 MB;/m/ 01. Raw  .mp3")};
    // Only the number and the second field are written, joined by ". ". Size and path are dropped,
    // and the title keeps its blanks exactly: " 01. Raw  ".
    EXPECT_EQ(gerar_sem_formatacao(faixas), QByteArray("007. Song Title\r\n008.  01. Raw  \r\n"));
}

TEST(escritor_html, linhas_da_pagina) {
    documento_lista d = minha_lista();
    d.cor_artista = {0x12, 0xAB, 0x0F};
    const QStringList l = escritor_html::linhas(d);
    // The head and the title take 17 lines, each row takes three (<p>, spans, </p>) for 6 in all,
    // and the page closes with 3.
    ASSERT_EQ(l.size(), 17 + 6 + 3);
    EXPECT_EQ(l.at(3), QStringLiteral("<title>Minha Lista</title>"));
    // Colours that are not set stay black. cor_artista {0x12, 0xAB, 0x0F} is written as uppercase
    // hex, #12AB0F.
    EXPECT_EQ(l.at(5), QStringLiteral(".cor_faixa{color:#000000;}"));
    EXPECT_EQ(l.at(6), QStringLiteral(".cor_artista {color:#12AB0F;}"));
    EXPECT_EQ(l.at(7), QStringLiteral(".cor_musica {color:#000000;}"));
    // Rows that wrap must not overlap (a line as tall as the 12-pixel font at least) and a long
    // word must break.
    const QRegularExpressionMatch altura =
        QRegularExpression(QStringLiteral("^p \\{line-height:(\\d+)px;.*overflow-wrap:break-word;"))
            .match(l.at(9));
    ASSERT_TRUE(altura.hasMatch()) << l.at(9).toStdString();
    // The test accepts any line height of 14 px or more, so a wrapped row clears the 12-pixel
    // font.
    EXPECT_GE(altura.captured(1).toInt(), 14);
    EXPECT_EQ(l.at(16), QStringLiteral("<div class=\"titulo\">Minha Lista</div>"));
    EXPECT_EQ(l.at(17), QStringLiteral("<p>"));
    EXPECT_EQ(l.at(18), QStringLiteral("<span class = \"cor_faixa\" >001. </span>"
                                       "<span class = \"cor_artista\" >Artist One - </span>"
                                       "<span class = \"cor_musica\" >Song A</span>"));
    EXPECT_EQ(l.at(19), QStringLiteral("</p>"));
    // 17 + 6 = 23 is where the three closing lines start.
    EXPECT_EQ(l.mid(23), (QStringList{QStringLiteral("</div>"), QStringLiteral("</body>"),
                                      QStringLiteral("</html>")}));
    d.modelo = 7;
    // Modelo 7 leaves out the artist span: the title comes first, and the number follows in
    // parentheses in the track colour.
    EXPECT_EQ(escritor_html::linhas(d).at(18),
              QStringLiteral("<span class = \"cor_musica\" >Song A </span>"
                             "<span class = \"cor_faixa\" >(001)</span>"));
}

TEST(escritor_html, escapa_marcacao_e_referencia_o_que_nao_cabe) {
    documento_lista d = minha_lista();
    // Markup characters become entities, while ç and ã stay as single bytes. The euro sign, the
    // Cyrillic letter and the emoji become decimal numeric references of their code points; the
    // emoji, above 65535, gets one reference rather than two surrogate halves.
    d.titulo = QStringLiteral(u"Rock & <b>\"Roll\"</b> ção €");
    d.linhas = QStringList{QStringLiteral(u"001;<script>alert(1)</script>;Ф 🎵")};
    const QByteArray pagina = escritor_html().gerar(d, nullptr);
    EXPECT_TRUE(
        pagina.contains("<title>Rock &amp; &lt;b&gt;&quot;Roll&quot;&lt;/b&gt; \xE7\xE3o "
                        "&#8364;</title>"));
    EXPECT_TRUE(pagina.contains("&lt;script&gt;alert(1)&lt;/script&gt; - </span>"));
    EXPECT_TRUE(pagina.contains(">&#1060; &#127925;</span>"));
    EXPECT_FALSE(pagina.contains("<script>"));
    // Like the text writer, the page ends its last line with CRLF.
    EXPECT_TRUE(pagina.endsWith("</html>\r\n"));
}

TEST(escritor_rtf, lido_de_volta_pelo_unrtf) {
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    // The test is skipped, not failed, on machines without the independent reader.
    if (unrtf.isEmpty()) GTEST_SKIP() << "unrtf is not installed (scripts/setup installs it)";
    documento_lista d = minha_lista();
    // Braces and a backslash, which RTF must escape, are combined with an accented Latin letter
    // and a Cyrillic one.
    d.titulo = QStringLiteral(u"Título {1} \\ Ф");
    d.cor_faixa = {0x12, 0xAB, 0x0F};
    d.cor_musica = {0, 0, 255};
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("lista.rtf"));
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    const QByteArray rtf = escritor_rtf().gerar(d, nullptr);
    arquivo.write(rtf);
    arquivo.close();
    // Readers size right-to-left runs (Arabic, Hebrew) by \afs after \rtlch, apart from \fs.
    EXPECT_TRUE(rtf.contains("\\rtlch\\afs40\\ab\\ai\\ltrch\\fs40")) << rtf.constData();

    QProcess leitor;
    // unrtf converts the file to HTML, so the checks below see what another reader makes of the
    // RTF rather than the writer's own view of it.
    leitor.start(unrtf, {QStringLiteral("--html"), caminho});
    ASSERT_TRUE(leitor.waitForFinished(30000));
    const QString html = QString::fromUtf8(leitor.readAllStandardOutput());
    EXPECT_TRUE(html.contains(QStringLiteral("T&iacute;tulo {1} \\"))) << html.toStdString();
    // unrtf may write the Cyrillic letter either as a reference or as the character itself.
    EXPECT_TRUE(html.contains(QStringLiteral("&#1060;")) || html.contains(QStringLiteral(u"Ф")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<b><i>")) || html.contains(QStringLiteral("<i><b>")))
        << html.toStdString();
    // The test sets no red in d, so this colour comes from the writer itself.
    EXPECT_TRUE(html.contains(QStringLiteral("color=\"#ff0000\""))) << html.toStdString();
    // The number takes cor_faixa, the artist keeps the default black, and the title takes the blue
    // cor_musica.
    EXPECT_TRUE(html.contains(QStringLiteral("color=\"#12ab0f\">001. ")));
    EXPECT_TRUE(html.contains(QStringLiteral("color=\"#000000\">Artist One - ")));
    EXPECT_TRUE(html.contains(QStringLiteral("color=\"#0000ff\">Song A")));
    EXPECT_TRUE(html.contains(QStringLiteral("Artist Two - ")));
}

TEST(duracoes, formato_da_duracao) {
    // Milliseconds are rounded to the nearest second, half up: 59499 gives 0:59 and 59500 gives
    // 1:00. Negative values give 0:00. The hour field appears from 3600000 onwards, or always when
    // the second argument is true.
    const std::pair<qint64, const char*> casos[] = {
        {0, "0:00"},      {-5, "0:00"},       {59499, "0:59"},      {59500, "1:00"},
        {225000, "3:45"}, {3599499, "59:59"}, {3600000, "1:00:00"}, {36061000, "10:01:01"},
    };
    for (const auto& [ms, texto] : casos) EXPECT_EQ(formatar_duracao(ms), texto) << ms;
    EXPECT_EQ(formatar_duracao(225000, true), "0:03:45");
    EXPECT_EQ(formatar_duracao(3600000, true), "1:00:00");
}

TEST(duracoes, cada_linha_e_o_total_em_todo_escritor) {
    documento_lista d = minha_lista();
    d.mostrar_duracoes = true;
    // The formatted total replaces %s.
    d.formato_total = QStringLiteral("Tempo total: %s");
    d.linhas << QStringLiteral("003;Artist Three;Song C");
    // The second row's track has no time (its file could not be read).
    d.duracoes = {{QStringLiteral("001"), 225000}, {QStringLiteral("003"), 3600000}};
    const QStringList txt = escritor_txt::linhas(d);
    EXPECT_TRUE(txt.contains(QStringLiteral("   001. Artist One - Song A (3:45)")));
    EXPECT_TRUE(txt.contains(QStringLiteral("   002. Artist Two - Song B")));
    EXPECT_TRUE(txt.contains(QStringLiteral("   Tempo total: 1:03:45")));
    EXPECT_TRUE(escritor_html::linhas(d).contains(
        QStringLiteral("<span class = \"cor_faixa\" >Tempo total: 1:03:45</span>")));
    // In the RTF the duration follows the row after a blank, in parentheses, under colour-table
    // entry 2.
    EXPECT_TRUE(escritor_rtf().gerar(d, nullptr).contains("\\cf2  (3:45)"));
    d.mostrar_duracoes = false;
    EXPECT_FALSE(escritor_txt::linhas(d).join(QString()).contains(QStringLiteral("3:45")));
}
