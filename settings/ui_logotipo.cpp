/*
 * Paints the logo into a square pixmap with a transparent background. desenhar_fundo lays down the
 * body, plug and band, and then desenhar_notas paints the white notes over them. Every coordinate
 * is a fraction of the side, so any size gives the same picture.
 */
#include "settings/ui_logotipo.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor azul_claro(0x3a, 0x78, 0xc4);
const QColor azul_escuro(0x16, 0x3a, 0x6e);
const QColor laranja(0xf2, 0x8c, 0x28);

void desenhar_fundo(QPainter& p, double s) {
    QLinearGradient gradiente(0, 0, 0, s);
    gradiente.setColorAt(0, azul_claro);
    gradiente.setColorAt(1, azul_escuro);
    p.setPen(Qt::NoPen);
    p.setBrush(gradiente);
    // With lado 100 the body spans 4 to 96 across and 4 to 84 down, with corners of radius 16.
    p.drawRoundedRect(QRectF(0.04 * s, 0.04 * s, 0.92 * s, 0.80 * s), 0.16 * s, 0.16 * s);
    // The plug: a small metal tab below the body, as on a USB stick.
    p.setBrush(QColor(0xc8, 0xcd, 0xd4));
    // The plug is drawn after the body, so its top, starting at 0.82, overlaps the body's lower
    // edge.
    p.drawRoundedRect(QRectF(0.34 * s, 0.82 * s, 0.32 * s, 0.14 * s), 0.03 * s, 0.03 * s);
    p.setBrush(QColor(0x8a, 0x92, 0x9c));
    p.drawRect(QRectF(0.40 * s, 0.87 * s, 0.06 * s, 0.05 * s));
    p.drawRect(QRectF(0.54 * s, 0.87 * s, 0.06 * s, 0.05 * s));
    p.setBrush(laranja);
    p.drawRect(QRectF(0.04 * s, 0.70 * s, 0.92 * s, 0.05 * s));
}

void desenhar_notas(QPainter& p, double s) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double haste = 0.045 * s;
    // Heads, tilted like handwritten notes.
    for (const QPointF centro : {QPointF(0.33 * s, 0.56 * s), QPointF(0.66 * s, 0.50 * s)}) {
        p.save();
        p.translate(centro);
        p.rotate(-20);
        p.drawEllipse(QPointF(0, 0), 0.11 * s, 0.08 * s);
        p.restore();
    }
    // Each stem's right edge sits at 0.42 and 0.75 of the side, and each stem ends at the height
    // of its head's centre (0.56 and 0.50).
    p.drawRect(QRectF(0.42 * s - haste, 0.20 * s, haste, 0.36 * s));
    p.drawRect(QRectF(0.75 * s - haste, 0.14 * s, haste, 0.36 * s));
    QPainterPath viga;
    viga.moveTo(0.42 * s - haste, 0.20 * s);
    viga.lineTo(0.75 * s, 0.14 * s);
    viga.lineTo(0.75 * s, 0.25 * s);
    viga.lineTo(0.42 * s - haste, 0.31 * s);
    viga.closeSubpath();
    p.drawPath(viga);
}

}  // namespace

QPixmap desenhar_logotipo(int lado) {
    QPixmap imagem(lado, lado);
    // The transparent fill keeps the corners outside the rounded body see-through.
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    desenhar_fundo(p, lado);
    desenhar_notas(p, lado);
    return imagem;
}
