/*
 * Draws the program's action icons and picks between them and the desktop theme's icons. Each
 * drawing routine paints on a 24 x 24 grid and sets its own pen and brush before drawing. The
 * small helpers (page, text lines, arrows, lettered circle, pencil, bars, curved arrow) are shared
 * among several drawings. pintor_de maps each desenho_icone value to its routine. desenhar_icone
 * scales a painter over a transparent pixmap and runs that routine; icone_acao uses the theme icon
 * when there is one, otherwise drawings at 16, 24 and 32 pixels.
 */
#include "app/ui_icones.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Every drawing is made on a 24 x 24 grid and scaled to the size asked for.
using pintor = void (*)(QPainter&);

// Outline colour shared by the page, the USB stick, the rename boxes, the structure tree, the move
// lines, the door and the magnifier rim.
const QColor contorno(60, 60, 70);

// A sheet with its top-right corner cut from (15,2) to (20,7). The polyline then draws the folded
// flap over that cut, so the pen set here must still be in force.
void pagina(QPainter& p, const QColor& cor = Qt::white) {
    QPainterPath folha;
    folha.moveTo(5, 2);
    folha.lineTo(15, 2);
    folha.lineTo(20, 7);
    folha.lineTo(20, 22);
    folha.lineTo(5, 22);
    folha.closeSubpath();
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(cor);
    p.drawPath(folha);
    p.drawPolyline(QPolygonF({{15, 2}, {15, 7}, {20, 7}}));
}

// One horizontal line every 3 grid units from "de" up to "ate" inclusive. For example, 9 to 19
// draws at y 9, 12, 15 and 18; 21 passes 19 and stops the loop.
void linhas_texto(QPainter& p, int de, int ate, const QColor& cor) {
    p.setPen(QPen(cor, 1.4));
    for (int y = de; y <= ate; y += 3) p.drawLine(QPointF(8, y), QPointF(17, y));
}

// A block arrow whose head spans x 3 to 21 at y 12 and whose shaft is 7 units wide (8.5 to 15.5).
// The pointing version only swaps the tip and tail between y 2 and y 22; the outline is the fill
// darkened by 140.
void seta(QPainter& p, bool para_cima, const QColor& cor) {
    QPainterPath s;
    if (para_cima) {
        s.moveTo(12, 2);
        s.lineTo(21, 12);
        s.lineTo(15.5, 12);
        s.lineTo(15.5, 22);
        s.lineTo(8.5, 22);
        s.lineTo(8.5, 12);
        s.lineTo(3, 12);
    } else {
        s.moveTo(12, 22);
        s.lineTo(21, 12);
        s.lineTo(15.5, 12);
        s.lineTo(15.5, 2);
        s.lineTo(8.5, 2);
        s.lineTo(8.5, 12);
        s.lineTo(3, 12);
    }
    s.closeSubpath();
    p.setPen(QPen(cor.darker(140), 1.2));
    p.setBrush(cor);
    p.drawPath(s);
}

// The ellipse and the text share the rectangle (2,2,20,20), so AlignCenter puts the letter in the
// middle of the circle. The pen turns white only after the circle is drawn, so its outline keeps
// the darker shade.
void circulo_com_letra(QPainter& p, const QColor& cor, const QString& letra) {
    p.setPen(QPen(cor.darker(140), 1.2));
    p.setBrush(cor);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    QFont f = p.font();
    f.setBold(true);
    // A pixel size on the painter's font is in grid units, so the letter scales with the icon: 15
    // becomes 10 pixels at 16 and 20 at 32.
    f.setPixelSize(15);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, letra);
}

// A blank page with a yellow plus centred at (12,14), inside the sheet's body below the fold.
void d_novo(QPainter& p) {
    pagina(p);
    p.setPen(QPen(QColor(240, 180, 0), 2));
    p.drawLine(QPointF(9, 14), QPointF(15, 14));
    p.drawLine(QPointF(12, 11), QPointF(12, 17));
}

void d_salvar(QPainter& p) {
    p.setPen(QPen(QColor(20, 50, 110), 1.2));
    p.setBrush(QColor(50, 100, 190));
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 3, 11, 7));
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(7, 14, 10, 7));
}

void d_abrir(QPainter& p) {
    p.setPen(QPen(QColor(150, 100, 0), 1.2));
    p.setBrush(QColor(240, 190, 60));
    p.drawPolygon(QPolygonF({{2, 6}, {9, 6}, {11, 8}, {20, 8}, {20, 20}, {2, 20}}));
    p.setBrush(QColor(255, 215, 100));
    p.drawPolygon(QPolygonF({{5, 11}, {23, 11}, {20, 20}, {2, 20}}));
}

void d_adicionar(QPainter& p) {
    p.setPen(QPen(QColor(30, 110, 30), 1.2));
    p.setBrush(QColor(70, 170, 60));
    // A plus outline listed clockwise from the top arm's left corner; each arm is 6 units wide and
    // reaches 3 units from the grid's edge.
    p.drawPolygon(QPolygonF({{9, 3},
                             {15, 3},
                             {15, 9},
                             {21, 9},
                             {21, 15},
                             {15, 15},
                             {15, 21},
                             {9, 21},
                             {9, 15},
                             {3, 15},
                             {3, 9},
                             {9, 9}}));
}

void d_remover(QPainter& p) {
    p.setPen(QPen(QColor(140, 20, 20), 1.2));
    p.setBrush(QColor(210, 50, 50));
    p.drawRoundedRect(QRectF(3, 9, 18, 6), 1.5, 1.5);
}

void d_descer(QPainter& p) {
    seta(p, false, QColor(60, 120, 210));
}
void d_subir(QPainter& p) {
    seta(p, true, QColor(60, 120, 210));
}

void d_copiar(QPainter& p) {
    // A USB stick.
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(9, 1.5, 6, 5));
    p.setBrush(QColor(40, 120, 200));
    p.drawRoundedRect(QRectF(6, 6.5, 12, 16), 2.5, 2.5);
    p.setPen(QPen(Qt::white, 1.6));
    p.drawLine(QPointF(12, 11), QPointF(12, 18));
    p.drawLine(QPointF(9.5, 15.5), QPointF(12, 18));
    p.drawLine(QPointF(14.5, 15.5), QPointF(12, 18));
}

void d_lista(QPainter& p) {
    pagina(p);
    linhas_texto(p, 9, 19, QColor(80, 80, 160));
}

void d_ajuda(QPainter& p) {
    circulo_com_letra(p, QColor(40, 110, 200), QStringLiteral("?"));
}
void d_sobre(QPainter& p) {
    circulo_com_letra(p, QColor(40, 140, 160), QStringLiteral("i"));
}

void d_reproduzir(QPainter& p) {
    p.setPen(QPen(QColor(30, 110, 30), 1.2));
    p.setBrush(QColor(70, 170, 60));
    p.drawPolygon(QPolygonF({{6, 3}, {21, 12}, {6, 21}}));
}

// Two open arcs of a circle centred at (12,12) with radius 8; the brush is cleared so that only
// their strokes show.
void d_substituir(QPainter& p) {
    p.setPen(QPen(QColor(190, 110, 0), 2.4));
    p.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree: each arc spans 150 degrees, starting at 30
    // and at 210. That leaves two 30-degree gaps opposite each other.
    p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 150 * 16);
    p.drawArc(QRectF(4, 4, 16, 16), 210 * 16, 150 * 16);
    // The arrowheads are filled without an outline, so nothing of the arcs' thick pen shows around
    // them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 110, 0));
    p.drawPolygon(QPolygonF({{16, 3}, {22, 9}, {15, 10}}));
    p.drawPolygon(QPolygonF({{8, 21}, {2, 15}, {9, 14}}));
}

// A diagonal pencil whose body runs from the top right to (5,15)-(9,19) and whose tip ends at
// (3,21). Both rename drawings call it last, so it lies over the boxes they draw first.
void lapis(QPainter& p) {
    p.setPen(QPen(QColor(120, 70, 0), 1));
    p.setBrush(QColor(250, 200, 60));
    p.drawPolygon(QPolygonF({{17, 3}, {21, 7}, {9, 19}, {5, 15}}));
    p.setBrush(QColor(240, 220, 180));
    p.drawPolygon(QPolygonF({{5, 15}, {9, 19}, {3, 21}}));
}

void d_renomear(QPainter& p) {
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2, 14, 20, 8));
    lapis(p);
}

void d_localizar(QPainter& p) {
    p.setPen(QPen(contorno, 2.4));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QRectF(3, 3, 12, 12));
    p.setPen(QPen(QColor(90, 60, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
}

// Three lines stand for list rows at y 4, 9 and 19. A curve leaves the bottom row and rises to the
// second, where the filled triangle at x 6 to 11 points right into that row.
void d_mover(QPainter& p) {
    p.setPen(QPen(contorno, 1.4));
    for (int y : {4, 9, 19}) p.drawLine(QPointF(12, y), QPointF(22, y));
    p.setPen(QPen(QColor(60, 120, 210), 2.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath curva;
    curva.moveTo(9, 19);
    curva.cubicTo(1, 19, 1, 9, 7, 9);
    p.drawPath(curva);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 120, 210));
    p.drawPolygon(QPolygonF({{6, 5}, {11, 9}, {6, 13}}));
}

void d_auto_renomear(QPainter& p) {
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2, 2, 13, 5));
    p.drawRect(QRectF(2, 9, 13, 5));
    lapis(p);
}

void d_estrutura(QPainter& p) {
    p.setPen(QPen(contorno, 1.2));
    p.drawLine(QPointF(6, 8), QPointF(6, 19));
    p.drawLine(QPointF(6, 13), QPointF(12, 13));
    p.drawLine(QPointF(6, 19), QPointF(12, 19));
    p.setBrush(QColor(240, 190, 60));
    p.drawRect(QRectF(2, 2, 9, 6));
    p.setBrush(QColor(110, 170, 230));
    p.drawRect(QRectF(12, 10.5, 10, 5));
    p.drawRect(QRectF(12, 16.5, 10, 5));
}

void d_selecionar_tudo(QPainter& p) {
    p.setPen(QPen(QColor(60, 120, 210), 1.4, Qt::DashLine));
    p.setBrush(QColor(200, 225, 250));
    p.drawRect(QRectF(3, 3, 18, 18));
}

void d_idioma(QPainter& p) {
    p.setPen(QPen(QColor(20, 80, 140), 1.3));
    p.setBrush(QColor(120, 180, 230));
    p.drawEllipse(QRectF(2, 2, 20, 20));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(8, 2, 8, 20));
    p.drawLine(QPointF(2, 12), QPointF(22, 12));
    p.drawLine(QPointF(12, 2), QPointF(12, 22));
}

// The door is drawn first and the red down arrow is drawn over it, so the arrow's head covers part
// of the door.
void d_sair(QPainter& p) {
    p.setPen(QPen(contorno, 1.2));
    p.setBrush(QColor(170, 120, 70));
    p.drawRect(QRectF(3, 2, 11, 20));
    seta(p, false, QColor(210, 60, 60));
}

void d_faixa(QPainter& p) {
    circulo_com_letra(p, QColor(90, 90, 110), QStringLiteral("#"));
}

void d_artista(QPainter& p) {
    p.setPen(QPen(QColor(40, 80, 140), 1.2));
    p.setBrush(QColor(80, 140, 210));
    p.drawEllipse(QRectF(8, 2, 8, 8));
    QPainterPath ombros;
    ombros.moveTo(3, 22);
    ombros.cubicTo(3, 11, 21, 11, 21, 22);
    ombros.closeSubpath();
    p.drawPath(ombros);
}

void d_musica(QPainter& p) {
    const QColor cor(150, 50, 150);
    p.setPen(QPen(cor.darker(140), 1.2));
    p.setBrush(cor);
    p.drawEllipse(QRectF(3, 15, 7, 6));
    p.drawEllipse(QRectF(13, 13, 7, 6));
    p.setPen(QPen(cor.darker(140), 2));
    p.drawLine(QPointF(9.5, 18), QPointF(9.5, 5));
    p.drawLine(QPointF(19.5, 16), QPointF(19.5, 3));
    p.setPen(QPen(cor.darker(140), 3.2));
    p.drawLine(QPointF(9.5, 5.5), QPointF(19.5, 3.5));
}

// Four bars 4 units wide at x 2.5, 7.5, 12.5 and 17.5, all standing on y 22. Their heights are 5 +
// 5 k, with k = i when rising and 3 - i when falling. For example, rising with i = 3 gives a
// height of 20 and a top at y 2; falling makes that same bar 5 tall.
void barras(QPainter& p, bool subindo, const QColor& cor) {
    p.setPen(QPen(cor.darker(150), 1));
    p.setBrush(cor);
    for (int i = 0; i < 4; ++i) {
        // Heights stay between 5 and 20, so no bar rises above y 2.
        const double altura = 5.0 + 5.0 * (subindo ? i : 3 - i);
        p.drawRect(QRectF(2.5 + 5 * i, 22 - altura, 4, altura));
    }
}

void d_crescente(QPainter& p) {
    barras(p, true, QColor(60, 160, 70));
}

void d_decrescente(QPainter& p) {
    barras(p, false, QColor(210, 110, 40));
}

// A curved arrow turning back to the left (undo); mirrored, it turns to the right (redo).
void seta_curva(QPainter& p, bool para_direita) {
    // Translating before scaling maps x to 24 - x. The arrowhead tip at x 3 lands at 21, and the
    // tail at x 20 lands at 4; y is untouched. The transform stays on the painter, which draws
    // nothing else after this.
    if (para_direita) {
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    const QColor cor(60, 110, 190);
    QPainterPath arco;
    arco.moveTo(20, 19);
    arco.cubicTo(20, 10, 14, 7, 8, 9);
    p.setPen(QPen(cor, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arco);
    p.setPen(QPen(cor.darker(140), 1));
    p.setBrush(cor);
    p.drawPolygon(QPolygonF({{3, 9}, {10, 3}, {10, 15}}));
}

void d_desfazer(QPainter& p) {
    seta_curva(p, false);
}

void d_refazer(QPainter& p) {
    seta_curva(p, true);
}

// Each enumerator has its own case. The return after the switch is reached only by a value outside
// the enumeration, such as one cast from an int, and falls back to the new-page drawing.
pintor pintor_de(desenho_icone d) {
    switch (d) {
        case desenho_icone::novo:
            return d_novo;
        case desenho_icone::salvar:
            return d_salvar;
        case desenho_icone::abrir:
            return d_abrir;
        case desenho_icone::adicionar:
            return d_adicionar;
        case desenho_icone::remover:
            return d_remover;
        case desenho_icone::descer:
            return d_descer;
        case desenho_icone::subir:
            return d_subir;
        case desenho_icone::copiar:
            return d_copiar;
        case desenho_icone::lista:
            return d_lista;
        case desenho_icone::ajuda:
            return d_ajuda;
        case desenho_icone::reproduzir:
            return d_reproduzir;
        case desenho_icone::substituir:
            return d_substituir;
        case desenho_icone::renomear:
            return d_renomear;
        case desenho_icone::localizar:
            return d_localizar;
        case desenho_icone::mover:
            return d_mover;
        case desenho_icone::auto_renomear:
            return d_auto_renomear;
        case desenho_icone::estrutura:
            return d_estrutura;
        case desenho_icone::selecionar_tudo:
            return d_selecionar_tudo;
        case desenho_icone::idioma:
            return d_idioma;
        case desenho_icone::sobre:
            return d_sobre;
        case desenho_icone::sair:
            return d_sair;
        case desenho_icone::faixa:
            return d_faixa;
        case desenho_icone::artista:
            return d_artista;
        case desenho_icone::musica:
            return d_musica;
        case desenho_icone::crescente:
            return d_crescente;
        case desenho_icone::decrescente:
            return d_decrescente;
        case desenho_icone::desfazer:
            return d_desfazer;
        case desenho_icone::refazer:
            return d_refazer;
    }
    return d_novo;
}

}  // namespace

QPixmap desenhar_icone(desenho_icone desenho, int tamanho) {
    // A new pixmap's pixels are undefined, so it is filled with transparency before anything is
    // drawn. Otherwise the corners the drawing leaves bare would show garbage.
    QPixmap imagem(tamanho, tamanho);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Scaling by tamanho / 24 maps the grid onto the pixmap: at 16 pixels the factor is about
    // 0.667, so grid point 24 lands on pixel 16.
    p.scale(tamanho / 24.0, tamanho / 24.0);
    pintor_de(desenho)(p);
    return imagem;
}

QIcon icone_acao(const QString& nome_tema, desenho_icone desenho) {
    if (QIcon::hasThemeIcon(nome_tema)) return QIcon::fromTheme(nome_tema);
    QIcon icone;
    // Three sizes let QIcon pick the closest one for menus, toolbars and larger views instead of
    // scaling one bitmap.
    for (int tamanho : {16, 24, 32}) icone.addPixmap(desenhar_icone(desenho, tamanho));
    return icone;
}

// Only indices 23 to 27 have an icon, each a theme name paired with a drawing; any other index,
// negative ones included, gives a null QIcon.
QIcon imagem_lista_principal(int indice) {
    switch (indice) {
        case 23:
            return icone_acao(QStringLiteral("im-user"), desenho_icone::artista);
        case 24:
            return icone_acao(QStringLiteral("audio-x-generic"), desenho_icone::musica);
        case 25:
            return icone_acao(QStringLiteral("media-optical-audio"), desenho_icone::faixa);
        case 26:
            return icone_acao(QStringLiteral("view-sort-ascending"), desenho_icone::crescente);
        case 27:
            return icone_acao(QStringLiteral("view-sort-descending"), desenho_icone::decrescente);
        default:
            return QIcon();
    }
}
