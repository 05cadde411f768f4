/*
 * Builds the move-position dialog: a header, a spin box for the target track number, a warning
 * label that starts hidden, and OK and Cancel buttons. Callers run preparar before showing it to
 * set the translated texts and the allowed range; until then the range is 1 to 1. The spin box
 * subclass lets an out-of-range number stay in the field, and accept checks hasAcceptableInput: on
 * failure it shows the warning and selects the number again instead of closing. Showing the window
 * also selects the number, so typing replaces it.
 */
#include "tracklist/frm_faixa.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "widgets/ui_cabecalho_dialogo.h"
#include "settings/entradas.h"
#include "settings/idioma.h"

using namespace korvan;

namespace {

// A spin box that keeps a typed number as it stands, even outside its range, so that the window
// can refuse it: the plain spin box drops the keystroke or turns the number into the nearest
// bound without a word, and the tracks would go somewhere the user did not ask for.
class caixa_posicao : public QSpinBox {
  public:
    using QSpinBox::QSpinBox;

    // Empty text is Intermediate, so the field can be cleared while typing. More than nine
    // characters or any non-digit is Invalid, and the keystroke is dropped. Digits inside the
    // range are Acceptable; digits outside it are Intermediate, which stay in the field but leave
    // hasAcceptableInput false. For a range of 1 to 12: "7" is Acceptable, "15" is Intermediate,
    // "-3" is Invalid.
    QValidator::State validate(QString& texto, int&) const override {
        const QString numero = texto.trimmed();
        if (numero.isEmpty()) return QValidator::Intermediate;
        // At most nine digits keeps toInt within int: 999999999 fits, while a longer run could
        // overflow, and toInt would then give 0.
        if (numero.size() > 9) return QValidator::Invalid;
        // Minus signs and inner spaces are refused here, so a negative position can never be
        // typed.
        for (const QChar c : numero)
            if (!c.isDigit()) return QValidator::Invalid;
        const int valor = numero.toInt();
        return valor >= minimum() && valor <= maximum() ? QValidator::Acceptable
                                                        : QValidator::Intermediate;
    }

    // Does nothing, so a text that validate left as Intermediate is not altered when editing ends.
    void fixup(QString&) const override {}

  protected:
    void keyPressEvent(QKeyEvent* evento) override {
        const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
        // The dialog's OK refuses it; the spin box would first correct it.
        if (enter && !hasAcceptableInput()) {
            // An ignored key travels on to the dialog, where the default OK button takes Enter and
            // calls accept.
            evento->ignore();
            return;
        }
        QSpinBox::keyPressEvent(evento);
    }

    // A valid number gets the spin box's normal handling. Otherwise only the inner line edit and
    // plain QWidget see the event, bypassing the spin box's own focus-out handling.
    void focusOutEvent(QFocusEvent* evento) override {
        if (hasAcceptableInput()) {
            QSpinBox::focusOutEvent(evento);
            return;
        }
        // Leaving for the OK button keeps the number as typed.
        QCoreApplication::sendEvent(lineEdit(), evento);
        QWidget::focusOutEvent(evento);
    }
};

}  // namespace

Tform_faixa::Tform_faixa(QWidget* pai)
    : QDialog(pai),
      cabecalho(new cabecalho_dialogo(this)),
      label_01(new QLabel(QStringLiteral("Mover para faixa:"), this)),
      mover_faixa(new caixa_posicao(this)),
      aviso_posicao(new QLabel(this)),
      bt_ok(new QPushButton(QStringLiteral("OK"), this)),
      bt_cancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("form_faixa"));
    setWindowTitle(QStringLiteral("Mover Faixa"));
    cabecalho->definir(windowTitle(), QStringLiteral("Move uma faixa para uma posição específica"));
    // A placeholder range until preparar sets the real one.
    mover_faixa->setRange(1, 1);
    mover_faixa->setValue(1);
    mover_faixa->setMinimumWidth(90);
    mover_faixa->setContextMenuPolicy(Qt::PreventContextMenu);
    aviso_posicao->setObjectName(QStringLiteral("aviso_posicao"));
    aviso_posicao->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Shown only after an OK is refused.
    aviso_posicao->hide();
    // The default button takes Enter anywhere in the dialog, so Enter ends up in accept as well.
    bt_ok->setDefault(true);

    auto* campo = new QHBoxLayout;
    campo->setContentsMargins(16, 14, 16, 6);
    campo->addWidget(label_01);
    campo->addWidget(mover_faixa);
    campo->addStretch();

    auto* botoes = linha_de_botoes(bt_ok, bt_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cabecalho);
    layout->addLayout(campo);
    auto* aviso = new QHBoxLayout;
    aviso->setContentsMargins(16, 0, 16, 0);
    aviso->addWidget(aviso_posicao);
    layout->addLayout(aviso);
    layout->addLayout(botoes);
    setMinimumWidth(380);

    // accept is virtual, so a click reaches the override below, not QDialog's own.
    connect(bt_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tform_faixa::preparar(const tabela_traducao& lerid, const intervalo_posicao& intervalo) {
    setWindowTitle(lerid(entrada::acao_mover_faixas));
    cabecalho->definir(lerid(entrada::acao_mover_faixas), lerid(entrada::mover_subtitulo));
    label_01->setText(lerid(entrada::mover_rotulo));
    bt_ok->setText(lerid(entrada::botao_ok));
    bt_cancel->setText(lerid(entrada::botao_cancelar));
    // The range comes before the value, so setValue is not clamped to an old range. The field
    // starts at the lowest allowed position.
    mover_faixa->setRange(intervalo.minimo, intervalo.maximo);
    mover_faixa->setValue(intervalo.minimo);
    // When the interval is not enabled, the number cannot be edited, and OK returns that minimum.
    mover_faixa->setEnabled(intervalo.habilitado);
    // The warning names both bounds, e.g. 1 and 12, and stays hidden until a refusal.
    aviso_posicao->setText(
        lerid.formatar(entrada::aviso_posicao_fora, {intervalo.minimo, intervalo.maximo}));
}

// The dialog closes only on an acceptable number. Otherwise it stays open with the warning visible
// and the number selected for retyping.
void Tform_faixa::accept() {
    if (mover_faixa->hasAcceptableInput()) {
        QDialog::accept();
        return;
    }
    aviso_posicao->show();
    escolher_texto();
}

void Tform_faixa::showEvent(QShowEvent* evento) {
    // The base show comes first, so the focus and selection apply to a visible window.
    QDialog::showEvent(evento);
    // Typing a number replaces the one proposed.
    escolher_texto();
}

void Tform_faixa::escolher_texto() {
    mover_faixa->setFocus();
    mover_faixa->selectAll();
}
