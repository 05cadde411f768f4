/*
 * Builds the single-field rename window and keeps it open until the typed title passes. accept()
 * first runs aceitar_titulo, which refuses ";", "/", "\" and control characters, each with its own
 * message. Only then is the optional titulo_aceito callback asked, and the dialog closes just when
 * both checks pass.
 */
#include "tools/frm_renomear.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/ui_cabecalho_dialogo.h"
#include "settings/idioma.h"
#include "tools/textos_faixa.h"

using namespace korvan;

// Widgets are children of the window and are deleted with it; lerid and ui are kept by reference
// for the checks in accept().
Tform_renomear::Tform_renomear(const tabela_traducao& lerid, interacao& ui, QWidget* pai)
    : QDialog(pai),
      titulo_form(new cabecalho_dialogo(this)),
      label_01(new QLabel(this)),
      nome_arquivo(new QLineEdit(this)),
      bt_ok(new QPushButton(this)),
      bt_cancel(new QPushButton(this)),
      lerid_(lerid),
      ui_(ui) {
    setObjectName(QStringLiteral("form_renomear"));
    setWindowTitle(lerid(entrada::acao_renomear_faixa));
    titulo_form->definir(lerid(entrada::acao_renomear_faixa), lerid(entrada::renomear_subtitulo));
    label_01->setText(lerid(entrada::renomear_rotulo));
    label_01->setBuddy(nome_arquivo);
    nome_arquivo->setObjectName(QStringLiteral("nome_arquivo"));
    bt_ok->setText(lerid(entrada::botao_ok));
    bt_cancel->setText(lerid(entrada::botao_cancelar));
    bt_ok->setDefault(true);

    auto* campo = new QVBoxLayout;
    campo->setContentsMargins(16, 12, 16, 6);
    campo->addWidget(label_01);
    campo->addWidget(nome_arquivo);
    auto* botoes = linha_de_botoes(bt_ok, bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titulo_form);
    layout->addLayout(campo);
    layout->addLayout(botoes);
    setMinimumWidth(440);

    connect(bt_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tform_renomear::accept() {
    // The typed text stays for the user to correct.
    if (!aceitar_titulo(nome_arquivo->text(), ui_, lerid_) ||
        (titulo_aceito && !titulo_aceito(nome_arquivo->text()))) {
        nome_arquivo->setFocus();
        return;
    }
    QDialog::accept();
}
