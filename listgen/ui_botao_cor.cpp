/*
 * Builds the colour button's drop-down: a grid of palette swatches placed in the menu through a
 * widget action, then a separator and the entry that runs escolher_cor. Every route to a new
 * colour (a swatch click, the chooser's result or a direct call) goes through definir_cor.
 * definir_cor ignores invalid colours, drops alpha, redraws the icon and tooltip, and emits
 * cor_alterada only when the colour really changes.
 */
#include "listgen/ui_botao_cor.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

namespace {

constexpr int colunas_paleta = 8;
constexpr int lado_amostra = 18;

QIcon amostra(const QColor& cor, int largura, int altura) {
    QPixmap imagem(largura, altura);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(cor);
    // The outline is drawn to width-1 and height-1 so that the one-pixel grey pen stays inside the
    // pixmap.
    p.drawRect(0, 0, largura - 1, altura - 1);
    return QIcon(imagem);
}

QString nome_cor(const QColor& cor) {
    // Gives "#RRGGBB" in upper case: red 255, green 128, blue 64 gives "#FF8040". It is used for
    // tooltips and, without the "#", for the swatch object names.
    return cor.name(QColor::HexRgb).toUpper();
}

}  // namespace

botao_cor::botao_cor(QWidget* pai)
    : QToolButton(pai),
      escolher_cor(
          [](const QColor& atual, QWidget* dono) { return QColorDialog::getColor(atual, dono); }),
      menu_cores(new QMenu(this)),
      mais_cores(new QAction(QStringLiteral("Mais Cores ..."), this)) {
    // InstantPopup opens the menu on any click, so the button has no action of its own.
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(40, 14));
    setMenu(menu_cores);
    criar_paleta();
    menu_cores->addSeparator();
    menu_cores->addAction(mais_cores);
    connect(mais_cores, &QAction::triggered, this, &botao_cor::abrir_mais_cores);
    // cor_ already starts black, so this call emits nothing; it draws the first icon and tooltip.
    definir_cor(Qt::black);
}

const QList<QColor>& botao_cor::paleta() {
    // Twenty-four colours fill three rows of eight (colunas_paleta), laid out in this order, row
    // by row.
    static const QList<QColor> cores{
        QColor(0x00, 0x00, 0x00), QColor(0x80, 0x80, 0x80), QColor(0x80, 0x00, 0x00),
        QColor(0x80, 0x80, 0x00), QColor(0x00, 0x80, 0x00), QColor(0x00, 0x80, 0x80),
        QColor(0x00, 0x00, 0x80), QColor(0x80, 0x00, 0x80), QColor(0xFF, 0xFF, 0xFF),
        QColor(0xC0, 0xC0, 0xC0), QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xFF, 0x00),
        QColor(0x00, 0xFF, 0x00), QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0xFF),
        QColor(0xFF, 0x00, 0xFF), QColor(0x40, 0x40, 0x40), QColor(0xFF, 0x80, 0x40),
        QColor(0x80, 0x40, 0x00), QColor(0x00, 0x40, 0x40), QColor(0x00, 0x80, 0xFF),
        QColor(0x40, 0x00, 0x80), QColor(0xFF, 0x00, 0x80), QColor(0x80, 0x80, 0xFF),
    };
    return cores;
}

void botao_cor::definir_cor(const QColor& cor) {
    if (!cor.isValid()) return;
    // The colour is rebuilt from red, green and blue only, so alpha is dropped and two colours
    // that differ only in alpha count as the same and emit nothing.
    const QColor rgb = QColor(cor.red(), cor.green(), cor.blue());
    const bool mudou = rgb != cor_;
    cor_ = rgb;
    setIcon(amostra(cor_, iconSize().width(), iconSize().height()));
    setToolTip(nome_cor(cor_));
    if (mudou) Q_EMIT cor_alterada(cor_);
}

void botao_cor::definir_texto_mais_cores(const QString& texto) {
    mais_cores->setText(texto);
}

void botao_cor::criar_paleta() {
    auto* grade = new QWidget(menu_cores);
    auto* layout = new QGridLayout(grade);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    const QList<QColor>& cores = paleta();
    for (int i = 0; i < cores.size(); ++i) {
        auto* b = new QToolButton(grade);
        // Swatch names look like "cor_FF8040", the hex name without its "#".
        b->setObjectName(QStringLiteral("cor_") + nome_cor(cores.at(i)).mid(1));
        b->setAutoRaise(true);
        b->setIcon(amostra(cores.at(i), lado_amostra, lado_amostra));
        b->setIconSize(QSize(lado_amostra, lado_amostra));
        b->setToolTip(nome_cor(cores.at(i)));
        // The colour is captured by value, so each swatch's lambda keeps its own colour. The menu
        // is closed by hand, because the click lands on a child button rather than on a menu
        // action.
        const QColor cor = cores.at(i);
        connect(b, &QToolButton::clicked, this, [this, cor] {
            menu_cores->close();
            definir_cor(cor);
        });
        // Index 10 lands in row 10/8 = 1, column 10%8 = 2.
        layout->addWidget(b, i / colunas_paleta, i % colunas_paleta);
    }
    auto* acao = new QWidgetAction(menu_cores);
    acao->setDefaultWidget(grade);
    menu_cores->addAction(acao);
}

void botao_cor::abrir_mais_cores() {
    // A cancelled chooser returns an invalid colour, which definir_cor ignores, so the current
    // colour stays. The chooser is parented to the top-level window.
    definir_cor(escolher_cor(cor_, window()));
}
