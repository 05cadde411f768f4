#include "tracklist/frm_faixa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/ui_cabecalho_dialogo.h"
#include "settings/idioma.h"

Tform_faixa::Tform_faixa(QWidget* pai)
    : QDialog(pai),
      cabecalho(new cabecalho_dialogo(this)),
      label_01(new QLabel(QStringLiteral("Mover para faixa:"), this)),
      mover_faixa(new QSpinBox(this)),
      bt_ok(new QPushButton(QStringLiteral("OK"), this)),
      bt_cancel(new QPushButton(QStringLiteral("Cancel"), this)) {
    setObjectName(QStringLiteral("form_faixa"));
    setWindowTitle(QStringLiteral("Mover Faixa"));
    cabecalho->definir(windowTitle(), QStringLiteral("Move uma faixa para uma posição específica"));
    mover_faixa->setRange(1, 1);
    mover_faixa->setValue(1);
    mover_faixa->setMinimumWidth(90);
    // A value typed beyond the range is taken as the nearest bound.
    mover_faixa->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    mover_faixa->setContextMenuPolicy(Qt::PreventContextMenu);
    bt_ok->setDefault(true);

    auto* campo = new QHBoxLayout;
    campo->setContentsMargins(16, 14, 16, 6);
    campo->addWidget(label_01);
    campo->addWidget(mover_faixa);
    campo->addStretch();

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(16, 6, 16, 12);
    botoes->addStretch();
    botoes->addWidget(bt_ok);
    botoes->addWidget(bt_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cabecalho);
    layout->addLayout(campo);
    layout->addLayout(botoes);
    setMinimumWidth(380);

    connect(bt_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tform_faixa::preparar(const tabela_traducao& lerid, const intervalo_posicao& intervalo) {
    setWindowTitle(lerid(entrada::acao_mover_faixas));
    cabecalho->definir(lerid(entrada::acao_mover_faixas), lerid(entrada::mover_subtitulo));
    label_01->setText(lerid(entrada::mover_rotulo));
    bt_ok->setText(lerid(entrada::botao_ok));
    bt_cancel->setText(lerid(entrada::botao_cancelar));
    mover_faixa->setRange(intervalo.minimo, intervalo.maximo);
    mover_faixa->setValue(intervalo.minimo);
    mover_faixa->setEnabled(intervalo.habilitado);
}
