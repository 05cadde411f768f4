/*
 * Builds a borderless about dialog whose white framed panel holds the logo and the about text as
 * rich text with links. The dialog's event filter catches mouse releases on the panel, the logo
 * and the text, and closes the window. A release on the text label while a hovered link is
 * recorded in link_sob_cursor_ is left to the label, so that it can open the link. Esc, Return and
 * Enter also close the window, and each show re-centres it over the parent's window.
 */
#include "settings/frm_sobre.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include "settings/sobre.h"
#include "settings/ui_logotipo.h"

using namespace korvan;

Tform_sobre::Tform_sobre(const tabela_traducao& lerid, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("form_sobre"));
    const QString texto = texto_sobre(lerid);

    painel_sobre = new QFrame(this);
    painel_sobre->setObjectName(QStringLiteral("painel_sobre"));
    painel_sobre->setStyleSheet(
        QStringLiteral("#painel_sobre { background: white; border: 1px solid #999999; }"));

    imagem_about = new QLabel(painel_sobre);
    imagem_about->setObjectName(QStringLiteral("imagem_about"));
    imagem_about->setPixmap(desenhar_logotipo(96));
    imagem_about->setAlignment(Qt::AlignTop);

    versao_info = new QLabel(painel_sobre);
    versao_info->setObjectName(QStringLiteral("versao_info"));
    versao_info->setTextFormat(Qt::RichText);
    versao_info->setText(texto);
    versao_info->setOpenExternalLinks(true);
    versao_info->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    versao_info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // While this stays empty, a release on the label closes the window like a release anywhere
    // else.
    connect(versao_info, &QLabel::linkHovered, this,
            [this](const QString& link) { link_sob_cursor_ = link; });

    auto* dentro = new QHBoxLayout(painel_sobre);
    dentro->setContentsMargins(22, 22, 28, 22);
    dentro->setSpacing(22);
    dentro->addWidget(imagem_about, 0, Qt::AlignTop);
    dentro->addWidget(versao_info, 1);

    auto* fora = new QHBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    fora->addWidget(painel_sobre);
    // The dialog takes the panel's size hint as its fixed size, so it cannot be resized.
    fora->setSizeConstraint(QLayout::SetFixedSize);

    // Nothing in it takes the keyboard: the window itself does, so that Esc and Enter reach it.
    setFocusPolicy(Qt::StrongFocus);
    // A release goes to the child under the cursor, not to the dialog, so each child is filtered
    // here.
    for (QObject* alvo : {static_cast<QObject*>(painel_sobre), static_cast<QObject*>(imagem_about),
                          static_cast<QObject*>(versao_info)}) {
        alvo->installEventFilter(this);
    }
}

void Tform_sobre::painel_sobreClick() {
    accept();
}

bool Tform_sobre::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonRelease &&
        !(objeto == versao_info && !link_sob_cursor_.isEmpty())) {
        painel_sobreClick();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void Tform_sobre::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            painel_sobreClick();
            return;
        default:
            QDialog::keyPressEvent(evento);
    }
}

// Centres on the frame of the parent's top-level window rather than on the parent widget; without
// a parent the position is left as it is.
void Tform_sobre::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (QWidget* pai = parentWidget()) {
        QRect g(QPoint(), size());
        g.moveCenter(pai->window()->frameGeometry().center());
        move(g.topLeft());
    }
}
