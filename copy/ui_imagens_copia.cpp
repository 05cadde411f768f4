/*
 * Draws the copy window's pictures in code with QPainter and returns them as pixmaps. Every shape
 * is drawn on a 24 × 24 grid, and desenhar_imagem_copia scales that grid to a 16- or 24-pixel
 * image, so the coordinates below stay the same at both sizes. imagem_status_copia picks the
 * picture for a status image index.
 */
#include "copy/ui_imagens_copia.h"

#include <QPainter>
#include <QPainterPath>

#include "copy/painel_copia.h"

using namespace korvan;

namespace {

// The colours the drawings share; stroke outlines use darker shades of them.
const QColor azul(0x2F, 0x6D, 0xB5);
const QColor azul_escuro(0x1E, 0x39, 0x5B);
const QColor verde(0x2E, 0x9D, 0x3F);
const QColor vermelho(0xD3, 0x3A, 0x2C);

// A pen of width w scaled from a 24-pixel drawing.
QPen traco(const QColor& cor, qreal largura) {
    // The width is in grid units: the painter's scale turns a 2.4-unit stroke into 1.6 pixels on a
    // 16-pixel image.
    QPen pen(cor, largura);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A USB stick with an arrow going into it, on a 24 x 24 grid.
void pendrive_com_seta(QPainter& p) {
    p.setPen(traco(azul_escuro, 1));
    p.setBrush(QColor(0x9A, 0xA7, 0xB5));
    // With a 1-unit pen, the half-unit coordinates put the edges on pixel centres, so the outlines
    // come out crisp at 24 pixels.
    p.drawRect(QRectF(11.5, 11.5, 8, 4));
    p.setBrush(azul);
    p.drawRoundedRect(QRectF(9.5, 15.5, 12, 8), 2, 2);
    p.setPen(traco(verde, 2.4));
    p.drawLine(QPointF(5, 2), QPointF(5, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(verde);
    p.drawPolygon(QPolygonF{QPointF(1, 10), QPointF(9, 10), QPointF(5, 15)});
}

// A disc of the colour with a white mark, on a 24 x 24 grid.
void disco_com_marca(QPainter& p, const QColor& cor, const QPainterPath& marca) {
    p.setPen(traco(cor.darker(130), 1));
    p.setBrush(cor);
    p.drawEllipse(QRectF(1.5, 1.5, 21, 21));
    // With no brush, the path is only stroked, so an open mark such as the tick is never filled.
    p.setPen(traco(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(marca);
}

QPainterPath marca_certo() {
    QPainterPath marca;
    marca.moveTo(6.5, 12.5);
    marca.lineTo(10.5, 16.5);
    marca.lineTo(17.5, 8);
    return marca;
}

QPainterPath marca_xis() {
    QPainterPath marca;
    marca.moveTo(8, 8);
    marca.lineTo(16, 16);
    // moveTo begins a second stroke without joining it to the first, which gives two separate
    // lines crossing in the centre.
    marca.moveTo(16, 8);
    marca.lineTo(8, 16);
    return marca;
}

// A door with an arrow leaving it, on a 24 x 24 grid.
void porta_com_seta(QPainter& p) {
    p.setPen(traco(azul_escuro, 1.5));
    p.setBrush(QColor(0xC8, 0x9B, 0x5E));
    p.drawRect(QRectF(3, 2, 11, 20));
    p.setPen(traco(vermelho, 3));
    p.drawLine(QPointF(10, 12), QPointF(19, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(vermelho);
    p.drawPolygon(QPolygonF{QPointF(17, 6.5), QPointF(23.5, 12), QPointF(17, 17.5)});
}

void quadrado_parar(QPainter& p) {
    p.setPen(traco(vermelho.darker(130), 1));
    p.setBrush(vermelho);
    p.drawRoundedRect(QRectF(4.5, 4.5, 15, 15), 2.5, 2.5);
}

}  // namespace

QPixmap desenhar_imagem_copia(imagem_copia imagem) {
    // Only these three images are 16 pixels; every other value is drawn at 24.
    const bool pequena = imagem == imagem_copia::sair_16 || imagem == imagem_copia::gravar_16 ||
                         imagem == imagem_copia::parar_16;
    const int lado = pequena ? 16 : 24;
    QPixmap figura(lado, lado);
    // A new QPixmap's contents are undefined, so it is cleared to transparent before anything is
    // drawn.
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    // For a 16-pixel image the factor is 16/24 ≈ 0.667, so the 21-unit disc becomes 14 pixels
    // wide.
    p.scale(lado / 24.0, lado / 24.0);
    switch (imagem) {
        case imagem_copia::gravar_24:
        case imagem_copia::gravar_16:
            pendrive_com_seta(p);
            break;
        case imagem_copia::concluida_24:
            disco_com_marca(p, verde, marca_certo());
            break;
        case imagem_copia::cancelada_24:
            disco_com_marca(p, vermelho, marca_xis());
            break;
        case imagem_copia::sair_16:
            porta_com_seta(p);
            break;
        case imagem_copia::parar_16:
            quadrado_parar(p);
            break;
    }
    return figura;
}

QPixmap imagem_status_copia(int indice) {
    // Any index other than the finished and stopped ones, the writing index among them, gets the
    // stick with the arrow.
    switch (indice) {
        case imagem_concluida:
            return desenhar_imagem_copia(imagem_copia::concluida_24);
        case imagem_cancelada:
            return desenhar_imagem_copia(imagem_copia::cancelada_24);
        default:
            return desenhar_imagem_copia(imagem_copia::gravar_24);
    }
}
