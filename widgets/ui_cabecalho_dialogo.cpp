/*
 * Builds the title band of the small dialogs, a white frame with a larger bold title over an
 * indented, wrapping subtitle, and the button row placed under the dialog's content.
 */
#include "widgets/ui_cabecalho_dialogo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

cabecalho_dialogo::cabecalho_dialogo(QWidget* pai)
    : QFrame(pai), titulo(new QLabel(this)), subtitulo(new QLabel(this)) {
    setObjectName(QStringLiteral("cabecalho_dialogo"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    // The band paints its own white background through the palette, whatever the dialog's colour.
    QPalette cores = palette();
    cores.setColor(QPalette::Window, Qt::white);
    cores.setColor(QPalette::WindowText, QColor(30, 30, 40));
    setPalette(cores);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.2);
    titulo->setFont(negrito);
    subtitulo->setIndent(12);
    subtitulo->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(2);
    layout->addWidget(titulo);
    layout->addWidget(subtitulo);
}

void cabecalho_dialogo::definir(const QString& texto_titulo, const QString& texto_subtitulo) {
    titulo->setText(texto_titulo);
    subtitulo->setText(texto_subtitulo);
}

QHBoxLayout* linha_de_botoes(QPushButton* ok, QPushButton* cancelar) {
    // The layout has no parent; it belongs to whichever layout the caller adds it to.
    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(16, 6, 16, 12);
    // The stretch pushes both buttons to the right edge.
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    return botoes;
}
