/*
 * Paints a header band: paintEvent fills the whole widget with a vertical two-colour gradient and
 * a one-pixel border, and three child labels sit on top at fixed pixel positions. The constructor
 * styles the labels and places the title and logo, resizeEvent sizes the subtitle to fill the
 * space right of the logo, and definir and definir_logo only set contents.
 */
#include "widgets/ui_cabecalho_gradiente.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>

namespace {

const QColor cor_topo(0xEF, 0xF6, 0xFD);
const QColor cor_base(0xC7, 0xDA, 0xF0);
const QColor cor_borda(0x9F, 0xB2, 0xC7);
const QColor cor_titulo(0x1E, 0x39, 0x5B);

// Returns a copy of the widget's font set to a size in pixels, so the text keeps to the layout's
// fixed pixel positions.
QFont fonte_em_pixels(const QFont& base, int pixels, bool negrito) {
    QFont fonte(base);
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

}  // namespace

cabecalho_gradiente::cabecalho_gradiente(QWidget* pai)
    : QWidget(pai),
      titulo(new QLabel(this)),
      subtitulo(new QLabel(this)),
      image_logo(new QLabel(this)) {
    setObjectName(QStringLiteral("titulo_form"));
    titulo->setObjectName(QStringLiteral("titulo"));
    subtitulo->setObjectName(QStringLiteral("subtitulo"));
    image_logo->setObjectName(QStringLiteral("image_logo"));

    QPalette cores = palette();
    cores.setColor(QPalette::WindowText, cor_titulo);
    titulo->setPalette(cores);
    subtitulo->setPalette(cores);
    titulo->setFont(fonte_em_pixels(font(), 16, true));
    subtitulo->setFont(fonte_em_pixels(font(), 13, false));
    subtitulo->setTextFormat(Qt::RichText);
    subtitulo->setWordWrap(true);
    subtitulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    titulo->move(10, 5);
    image_logo->setGeometry(15, 34, 32, 32);
}

void cabecalho_gradiente::definir(const QString& texto_titulo, const QString& texto_subtitulo) {
    titulo->setText(texto_titulo);
    // The title is only moved and never given a size, so it is resized to fit each new text;
    // without this, a longer title would be clipped to the old width.
    titulo->adjustSize();
    subtitulo->setText(texto_subtitulo);
}

void cabecalho_gradiente::definir_logo(const QPixmap& logo) {
    image_logo->setPixmap(logo);
}

void cabecalho_gradiente::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient gradiente(0, 0, 0, height());
    gradiente.setColorAt(0, cor_topo);
    gradiente.setColorAt(1, cor_base);
    p.fillRect(rect(), gradiente);
    p.setPen(cor_borda);
    // The rectangle is shrunk by one on the right and bottom so that the outline's last row and
    // column fall inside the widget rather than past its edge.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void cabecalho_gradiente::resizeEvent(QResizeEvent*) {
    // Fills the area right of the logo, which ends at x 47, down to 3 pixels above the bottom. For
    // example, at 500x80 the subtitle gets position 55,35 and size 435x42.
    subtitulo->setGeometry(55, 35, width() - 55 - 10, height() - 35 - 3);
}
