#include "listgen/pdf/escritor_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "listgen/pdf/informacao_pdf.h"
#include "listgen/texto_lista.h"
#include "platform/erro.h"
#include "platform/interacao.h"
#include "settings/entradas.h"

namespace korvan {

namespace {

const QString& nome_programa = titulo_programa;
const QString autor_pdf = QStringLiteral("Talvenix");
constexpr int pontos_documento = 20;
// The compact list: about twice the rows on a page.
constexpr int pontos_compacto = 11;
constexpr int pontos_titulo_compacto = 14;
constexpr int pontos_cabecalho = 10;
constexpr qreal margem_mm = 10;
constexpr int resolucao_dpi = 600;

void processar(interacao* ui) {
    if (ui) ui->processar_eventos();
}

QFont fonte_tahoma(int pontos) {
    QFont f(QStringLiteral("Tahoma"), pontos);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QColor cor_qt(const cor_rgb& c) {
    return QColor(c.vermelho, c.verde, c.azul);
}

}  // namespace

QString data_hora_cabecalho(const QDateTime& momento, const QLocale& local) {
    QString texto = local.toString(momento.date(), QLocale::ShortFormat);
    if (momento.time() == QTime(0, 0)) return texto;
    // Some locales put the zone in parentheses ("H:mm:ss (t)" in Spanish): they go with it.
    static const QRegularExpression zona(QStringLiteral("\\s*(\\(\\s*t+\\s*\\)|\\bt+\\b)"));
    QString formato = local.timeFormat(QLocale::LongFormat);
    formato.remove(zona);
    return texto + QLatin1Char(' ') + local.toString(momento.time(), formato.trimmed());
}

namespace {

// The list document: the red bold italic centred title, an empty centred paragraph, then one
// left-aligned paragraph of coloured runs per row, every paragraph 20 points (11, under a 14-point
// title, in a compact document); the total time closes it when the document shows times.
void montar_documento(QTextDocument& texto, const documento_lista& documento, interacao* ui) {
    const int pontos_linhas = documento.compacto ? pontos_compacto : pontos_documento;
    const int pontos_titulo = documento.compacto ? pontos_titulo_compacto : pontos_documento;
    texto.setUndoRedoEnabled(false);
    texto.setDefaultFont(fonte_tahoma(pontos_linhas));
    texto.setDocumentMargin(0);
    QTextCursor cursor(&texto);
    cursor.movePosition(QTextCursor::End);

    QTextCharFormat titulo;
    titulo.setFontPointSize(pontos_titulo);
    titulo.setForeground(QColor(255, 0, 0));
    titulo.setFontWeight(QFont::Bold);
    titulo.setFontItalic(true);
    QTextBlockFormat centro;
    centro.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centro);
    cursor.insertText(documento.titulo, titulo);
    cursor.insertBlock();
    cursor.insertBlock();
    QTextBlockFormat esquerda;
    esquerda.setAlignment(Qt::AlignLeft);
    cursor.setBlockFormat(esquerda);

    QTextCharFormat trecho_fmt;
    trecho_fmt.setFontPointSize(pontos_linhas);
    trecho_fmt.setFontWeight(QFont::Normal);
    trecho_fmt.setFontItalic(false);
    // The empty paragraph that follows the last row in the rich-text document is left out: it
    // would only start a blank last page when the rows fill the page before.
    for (int i = 0; i < documento.linhas.size(); ++i) {
        if (i > 0) cursor.insertBlock();
        for (const trecho& t : trechos_documento(documento, documento.linhas.at(i))) {
            trecho_fmt.setForeground(cor_qt(documento.cor(t.cor)));
            cursor.insertText(t.texto, trecho_fmt);
        }
        processar(ui);
    }
    const QString total = linha_total(documento);
    if (!total.isEmpty()) {
        cursor.insertBlock();
        cursor.insertBlock();
        trecho_fmt.setForeground(cor_qt(documento.cor_faixa));
        cursor.insertText(total, trecho_fmt);
    }
}

// Header and footer of every page, in the painter's coordinates (origin at the top left margin).
class moldura_pagina {
  public:
    moldura_pagina(QPainter& pintor, qreal largura, qreal altura)
        : pintor_(pintor), largura_(largura), altura_(altura) {
        pintor_.setFont(fonte_tahoma(pontos_cabecalho));
        const QFontMetricsF medidas(pintor_.font(), pintor_.device());
        linha_ = medidas.height();
        espaco_regras_ = linha_ / 6;
    }

    // Where the body starts and how high it is: half a line below the header, up to the footer.
    qreal topo_corpo() const { return linha_ + 3 * espaco_regras_ + linha_ / 2; }
    qreal altura_corpo() const { return altura_ - topo_corpo() - (linha_ + 3 * espaco_regras_); }

    void desenhar(const QString& titulo, const QString& momento, const QString& pagina) {
        pintor_.save();
        pintor_.setFont(fonte_tahoma(pontos_cabecalho));
        pintor_.setPen(QPen(Qt::black, linha_ / 30));
        const QRectF cabecalho(0, 0, largura_, linha_);
        pintor_.drawText(cabecalho, Qt::AlignLeft | Qt::AlignVCenter,
                         titulo_cabecalho(titulo, momento));
        pintor_.drawText(cabecalho, Qt::AlignRight | Qt::AlignVCenter, momento);
        regra_dupla(linha_ + espaco_regras_);

        const qreal rodape = altura_ - linha_;
        regra_dupla(rodape - 2 * espaco_regras_);
        const QRectF texto_rodape(0, rodape, largura_, linha_);
        pintor_.drawText(texto_rodape, Qt::AlignLeft | Qt::AlignVCenter, pagina);
        pintor_.drawText(texto_rodape, Qt::AlignRight | Qt::AlignVCenter, nome_programa);
        pintor_.restore();
    }

  private:
    // The title cut short with an ellipsis where it would reach the date, a line's height apart.
    QString titulo_cabecalho(const QString& titulo, const QString& momento) const {
        const QFontMetricsF medidas(pintor_.font(), pintor_.device());
        const qreal livre = largura_ - medidas.horizontalAdvance(momento) - linha_;
        return medidas.elidedText(titulo, Qt::ElideRight, std::max<qreal>(livre, 0));
    }

    void regra_dupla(qreal y) {
        pintor_.drawLine(QPointF(0, y), QPointF(largura_, y));
        pintor_.drawLine(QPointF(0, y + espaco_regras_ / 2),
                         QPointF(largura_, y + espaco_regras_ / 2));
    }

    QPainter& pintor_;
    qreal largura_;
    qreal altura_;
    qreal linha_ = 0;
    qreal espaco_regras_ = 0;
};

void configurar(QPdfWriter& pdf, const documento_lista& documento) {
    pdf.setResolution(resolucao_dpi);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(margem_mm, margem_mm, margem_mm, margem_mm),
                                  QPageLayout::Millimeter));
    pdf.setTitle(aparar(documento.titulo));
    pdf.setCreator(nome_programa);
}

}  // namespace

escritor_pdf::escritor_pdf(const tabela_traducao& lerid, QDateTime momento)
    : lerid_(lerid), momento_(std::move(momento)) {}

formato_exportacao escritor_pdf::formato() const {
    return {QStringLiteral("pdf"), entrada::gerar_lista_arquivo_pdf, entrada::filtro_pdf, true};
}

QByteArray escritor_pdf::gerar(const documento_lista& documento, interacao* ui) const {
    QByteArray bytes;
    {
        QBuffer saida(&bytes);
        saida.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&saida);
        configurar(pdf, documento);
        QPainter pintor;
        if (!pintor.begin(&pdf)) throw erro_korvan(QStringLiteral("Unable to start the PDF"));
        moldura_pagina moldura(pintor, pdf.width(), pdf.height());

        QTextDocument texto;
        texto.documentLayout()->setPaintDevice(&pdf);
        montar_documento(texto, documento, ui);
        texto.setPageSize(QSizeF(pdf.width(), moldura.altura_corpo()));
        const int paginas = texto.pageCount();
        const QString momento =
            data_hora_cabecalho(momento_.isValid() ? momento_ : QDateTime::currentDateTime());

        for (int p = 0; p < paginas; ++p) {
            if (p > 0) pdf.newPage();
            moldura.desenhar(documento.titulo, momento,
                             lerid_.formatar(entrada::gerar_lista_pagina, {p + 1, paginas}));
            const QRectF recorte(0, p * moldura.altura_corpo(), pdf.width(),
                                 moldura.altura_corpo());
            pintor.save();
            pintor.translate(0, moldura.topo_corpo() - recorte.top());
            pintor.setClipRect(recorte);
            QAbstractTextDocumentLayout::PaintContext contexto;
            // The layout also draws a block that only touches the clip: the first row of the
            // next page starts exactly at the bottom edge, and would be in the text layer twice.
            contexto.clip = recorte.adjusted(0, 0, 0, -1);
            texto.documentLayout()->draw(&pintor, contexto);
            pintor.restore();
            processar(ui);
        }
        pintor.end();
    }
    return definir_informacao_pdf(bytes, {aparar(documento.titulo), autor_pdf, nome_programa});
}

}  // namespace korvan
