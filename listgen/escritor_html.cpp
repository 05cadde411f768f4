/*
 * Renders the list as an HTML page: a head whose style sheet has one class per colour, the title,
 * one paragraph of coloured spans per row, and a total paragraph when times are shown. produzir
 * hands the page to a callback one line at a time. linhas collects those lines, and escrever
 * writes each as Latin-1 followed by CRLF. For that reason escapar_html turns every character
 * beyond Latin-1 into a numeric reference.
 */
#include <QIODevice>

#include "listgen/escritores_texto.h"
#include "platform/interacao.h"
#include "settings/entradas.h"

namespace korvan {

namespace {

// The text as page content: the four characters with a meaning in markup as entities, every
// character beyond Latin-1 as a numeric character reference.
QString escapar_html(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (int i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        // The four markup characters are replaced and the loop moves on; any other character falls
        // through to the range check.
        switch (c.unicode()) {
            case '&':
                r += QLatin1String("&amp;");
                continue;
            case '<':
                r += QLatin1String("&lt;");
                continue;
            case '>':
                r += QLatin1String("&gt;");
                continue;
            case '"':
                r += QLatin1String("&quot;");
                continue;
            default:
                break;
        }
        // Latin-1 characters are copied as they are, which matches the charset declared in the
        // head.
        if (c.unicode() <= 0xFF) {
            r += c;
            continue;
        }
        char32_t ponto = c.unicode();
        // A character beyond the Basic Multilingual Plane comes as a surrogate pair and becomes
        // one reference for the whole code point, consuming the low half: U+1F600 gives
        // "&#128512;". A surrogate without its partner is written as the value of its own code
        // unit.
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate())
            ponto = QChar::surrogateToUcs4(c, texto.at(++i));
        r += QStringLiteral("&#%1;").arg(static_cast<uint>(ponto));
    }
    return r;
}

// Maps a run's colour to the style class defined in the head; musica is also the fallback after
// the switch.
QString classe(cor_trecho cor) {
    switch (cor) {
        case cor_trecho::faixa:
            return QStringLiteral("cor_faixa");
        case cor_trecho::artista:
            return QStringLiteral("cor_artista");
        case cor_trecho::musica:
            break;
    }
    return QStringLiteral("cor_musica");
}

QString span(const trecho& t) {
    return QStringLiteral("<span class = \"") + classe(t.cor) + QStringLiteral("\" >") +
           escapar_html(t.texto) + QStringLiteral("</span>");
}

// The runs come from trechos_documento, so the playing time shown after a row becomes a span of
// its own.
QString linha_spans(const documento_lista& documento, const linha_lista& linha) {
    QString r;
    for (const trecho& t : trechos_documento(documento, linha)) r += span(t);
    return r;
}

}  // namespace

formato_exportacao escritor_html::formato() const {
    return {QStringLiteral("html"), entrada::gerar_lista_arquivo_html, entrada::filtro_html, true};
}

QStringList escritor_html::linhas(const documento_lista& documento, interacao* ui) {
    QStringList r;
    produzir(documento, ui, [&](const QString& linha) { r << linha; });
    return r;
}

void escritor_html::produzir(const documento_lista& documento, interacao* ui,
                             const std::function<void(const QString&)>& receber) {
    // The title is escaped once and used both in the page title and in the visible heading.
    const QString titulo = escapar_html(documento.titulo);
    QStringList cabeca;
    cabeca
        << QStringLiteral("<html>") << QStringLiteral("<head>")
        << QStringLiteral(
               "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />")
        << QStringLiteral("<title>") + titulo + QStringLiteral("</title>")
        << QStringLiteral("<style type=\"text/css\">")
        << QStringLiteral(".cor_faixa{color:") + documento.cor_faixa.texto() + QStringLiteral(";}")
        << QStringLiteral(".cor_artista {color:") + documento.cor_artista.texto() +
               QStringLiteral(";}")
        << QStringLiteral(".cor_musica {color:") + documento.cor_musica.texto() +
               QStringLiteral(";}")
        << QStringLiteral("body {font-family: Tahoma;font-size: 12px;}")
        // A row that wraps needs a line taller than its 12-pixel font, and a word longer than the
        // page must break instead of running off it; the margins keep the rows 20 pixels apart.
        << QStringLiteral("p {line-height:16px;margin:4px 0;overflow-wrap:break-word;}")
        << QStringLiteral(
               "#corpo_principal{padding-top: 40px;padding-left: 30px;padding-right: "
               "30px;padding-bottom: 40px;}")
        << QStringLiteral(
               ".titulo {font-size: 24px;border-bottom: 1px dotted black;margin-bottom: "
               "20px;text-align:center;}")
        << QStringLiteral("</style>") << QStringLiteral("</head>") << QStringLiteral("<body>")
        << QStringLiteral("<div id=\"corpo_principal\">")
        << QStringLiteral("<div class=\"titulo\">") + titulo + QStringLiteral("</div>");
    for (const QString& linha : cabeca) receber(linha);
    const QString abre = QStringLiteral("<p>");
    const QString fecha = QStringLiteral("</p>");
    // Each row is sent as three lines: the paragraph opening, the spans, the closing. Events are
    // processed after each row, so a long list keeps the window responsive.
    for (const QString& linha : documento.linhas) {
        receber(abre);
        receber(linha_spans(documento, linha));
        receber(fecha);
        if (ui) ui->processar_eventos();
    }
    const QString total = linha_total(documento);
    if (!total.isEmpty()) {
        receber(abre);
        // The total line is painted with the track number's class, the same colour as the time
        // after each row.
        receber(span({total, cor_trecho::faixa}));
        receber(fecha);
    }
    // These close the main div, the body and the page that the head opened.
    for (const char* fim : {"</div>", "</body>", "</html>"}) receber(QLatin1String(fim));
}

void escritor_html::escrever(const documento_lista& documento, QIODevice& saida,
                             interacao* ui) const {
    produzir(documento, ui, [&](const QString& linha) {
        // Every character beyond Latin-1 is a reference now, so the declared encoding holds.
        saida.write(linha.toLatin1());
        saida.write("\r\n", 2);
    });
}

}  // namespace korvan
