/*
 * Paints the splash picture once into a 480 by 270 pixmap: the logo, the program name in two
 * colours, a gradient band and a grey border, with the version and loading lines then written over
 * it. The widget keeps that pixmap and is centred on the primary screen's available area when
 * built. Each paint event only copies the pixmap.
 */
#include "settings/frm_splash.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "settings/ui_logotipo.h"

namespace {

constexpr int largura = 480;
constexpr int altura = 270;
constexpr int margem = 24;
constexpr int altura_linhas = 22;

QPixmap desenhar_splash() {
    QPixmap imagem(largura, altura);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.drawPixmap(margem + 8, 44, desenhar_logotipo(132));

    QFont nome(QStringLiteral("Tahoma"));
    nome.setPixelSize(46);
    nome.setBold(true);
    p.setFont(nome);
    p.setPen(QColor(0x16, 0x3a, 0x6e));
    // Both name lines start at x 190, right of the 132-pixel logo drawn at x 32, and are 480 - 190
    // - 24 = 266 pixels wide.
    p.drawText(QRect(190, 70, largura - 190 - margem, 56), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("korvan"));
    p.setPen(QColor(0xf2, 0x8c, 0x28));
    p.drawText(QRect(190, 122, largura - 190 - margem, 56), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("MP3"));

    // A band above the two lines of text.
    QLinearGradient faixa(0, 0, largura, 0);
    faixa.setColorAt(0, QColor(0x16, 0x3a, 0x6e));
    faixa.setColorAt(1, QColor(0x3a, 0x78, 0xc4));
    // The band's top is 270 - 24 - 22 - 12 = 212, twelve pixels above the text lines that start at
    // 224.
    p.fillRect(QRect(0, altura - margem - altura_linhas - 12, largura, 4), faixa);

    p.setPen(QColor(0x99, 0x99, 0x99));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset lands the one-pixel pen on whole pixels along the pixmap's outer edge.
    p.drawRect(QRectF(0.5, 0.5, largura - 1, altura - 1));
    return imagem;
}

// The two lines go into the picture itself: child labels would make the splash polish and lay
// out widgets of its own, which cost more than the rest of the start-up before the main window.
void escrever_linhas(QPixmap& imagem, const QFont& fonte, const QString& versao,
                     const QString& loading) {
    QPainter p(&imagem);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(fonte);
    p.setPen(QColor(0x44, 0x44, 0x44));
    const int topo = altura - margem - altura_linhas;
    // Each line gets half the width inside the margins: (480 - 48) / 2 = 216, so the version fills
    // x 24 to 240 and the loading text x 240 to 456.
    const int meia = (largura - 2 * margem) / 2;
    p.drawText(QRect(margem, topo, meia, altura_linhas), Qt::AlignLeft | Qt::AlignVCenter, versao);
    p.drawText(QRect(margem + meia, topo, meia, altura_linhas), Qt::AlignRight | Qt::AlignVCenter,
               loading);
}

}  // namespace

Tform_splash::Tform_splash(const QString& versao, const QString& loading, QWidget* pai)
    : QWidget(pai, Qt::SplashScreen | Qt::FramelessWindowHint), imagem_(desenhar_splash()) {
    setObjectName(QStringLiteral("form_splash"));
    setFixedSize(largura, altura);
    // The paint event covers every pixel with the pixmap, so no background needs to be drawn
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    escrever_linhas(imagem_, font(), versao, loading);

    if (QScreen* tela = QGuiApplication::primaryScreen()) {
        QRect g(QPoint(), size());
        g.moveCenter(tela->availableGeometry().center());
        move(g.topLeft());
    }
}

void Tform_splash::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, imagem_);
}
