#include "listgen/pdf/escritor_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <algorithm>
#include <memory>

#include "listgen/pdf/informacao_pdf.h"
#include "listgen/pdf/paginas_lista.h"
#include "listgen/texto_lista.h"
#include "platform/erro.h"
#include "platform/interacao.h"
#include "settings/entradas.h"

namespace korvan {

namespace {

const QString& nome_programa = titulo_programa;
const QString autor_pdf = QStringLiteral("Talvenix");
constexpr int pontos_cabecalho = 10;
constexpr qreal margem_mm = 10;
constexpr int resolucao_dpi = 600;

void processar(interacao* ui) {
    if (ui) ui->processar_eventos();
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
    return formato_pdf();
}

// Qt's writer goes to a temporary file that is then copied piece by piece into "saida", the
// document information appended: no copy of the whole file is held in memory.
void escritor_pdf::escrever(const documento_lista& documento, QIODevice& saida,
                            interacao* ui) const {
    QTemporaryFile rascunho;
    if (!rascunho.open())
        throw erro_korvan(QStringLiteral("Unable to write the PDF: ") + rascunho.errorString());
    desenhar(documento, rascunho, ui);
    if (!rascunho.flush() || rascunho.error() != QFileDevice::NoError)
        throw erro_korvan(QStringLiteral("Unable to write the PDF: ") + rascunho.errorString());
    definir_informacao_pdf(rascunho.fileName(), saida,
                           {aparar(documento.titulo), autor_pdf, nome_programa});
}

void escritor_pdf::desenhar(const documento_lista& documento, QIODevice& saida,
                            interacao* ui) const {
    QPdfWriter pdf(&saida);
    configurar(pdf, documento);
    QPainter pintor;
    if (!pintor.begin(&pdf)) throw erro_korvan(QStringLiteral("Unable to start the PDF"));
    moldura_pagina moldura(pintor, pdf.width(), pdf.height());
    const QSizeF area(pdf.width(), moldura.altura_corpo());
    // The page count goes into every footer, so the breaks are found before the first page is
    // drawn; then each page is laid out again on its own and drawn.
    const paginacao_lista paginacao = paginar(documento, &pdf, area, ui);
    const QString momento =
        data_hora_cabecalho(momento_.isValid() ? momento_ : QDateTime::currentDateTime());
    int pagina = 0;
    for (std::size_t i = 0; i + 1 < paginacao.inicios.size(); ++i) {
        const std::unique_ptr<pagina_lista> texto =
            montar_pagina(documento, paginacao, static_cast<int>(i), &pdf, area);
        for (int p = 0; p < texto->paginas(); ++p, ++pagina) {
            if (pagina > 0) pdf.newPage();
            moldura.desenhar(
                documento.titulo, momento,
                lerid_.formatar(entrada::gerar_lista_pagina, {pagina + 1, paginacao.paginas}));
            const QRectF recorte(0, p * area.height(), area.width(), area.height());
            pintor.save();
            pintor.translate(0, moldura.topo_corpo() - recorte.top());
            pintor.setClipRect(recorte);
            QAbstractTextDocumentLayout::PaintContext contexto;
            // The layout also draws a block that only touches the clip: the first row of the
            // next page starts exactly at the bottom edge, and would be in the text layer twice.
            contexto.clip = recorte.adjusted(0, 0, 0, -1);
            texto->texto().documentLayout()->draw(&pintor, contexto);
            pintor.restore();
            processar(ui);
        }
    }
    pintor.end();
}

}  // namespace korvan
