/*
 * Builds one empty label and one line edit per requested field, stacked between the title band and
 * the button row, and checks the boxes when OK is pressed. The fixed-size constraint makes the
 * dialog take the size of its contents. Tab order runs through the boxes first and then OK and
 * Cancel.
 */
#include "listgen/ui_dialogo_artista.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "listgen/edicao_lista.h"
#include "platform/interacao.h"
#include "widgets/ui_cabecalho_dialogo.h"

using namespace korvan;

namespace {
constexpr int largura_caixa = 260;
}

dialogo_artista::dialogo_artista(int campos, interacao& ui, const QString& recusa, QWidget* pai)
    : QDialog(pai),
      cabecalho(new cabecalho_dialogo(this)),
      bt_ok(new QPushButton(this)),
      bt_cancel(new QPushButton(this)),
      ui_(ui),
      recusa_(recusa) {
    auto* formulario = new QFormLayout;
    formulario->setContentsMargins(16, 14, 16, 6);
    // campos must be at least 1, because caixas.last() and caixas.first() below need a box to
    // exist.
    for (int i = 0; i < campos; ++i) {
        auto* rotulo = new QLabel(this);
        auto* caixa = new QLineEdit(this);
        caixa->setMinimumWidth(largura_caixa);
        rotulo->setBuddy(caixa);
        formulario->addRow(rotulo, caixa);
        rotulos.append(rotulo);
        caixas.append(caixa);
    }
    bt_ok->setDefault(true);
    // The buttons were made before the boxes: the boxes come first for the keyboard.
    QWidget* anterior = caixas.last();
    for (QWidget* proximo : {static_cast<QWidget*>(bt_ok), static_cast<QWidget*>(bt_cancel)}) {
        setTabOrder(anterior, proximo);
        anterior = proximo;
    }
    caixas.first()->setFocus();

    auto* botoes = linha_de_botoes(bt_ok, bt_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(cabecalho);
    layout->addLayout(formulario);
    layout->addLayout(botoes);

    connect(bt_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void dialogo_artista::accept() {
    // Boxes are checked from the top, so focus goes to the first box that quebra_campos_lista
    // rejects. Returning before QDialog::accept keeps the dialog open with every text unchanged.
    for (QLineEdit* caixa : caixas) {
        if (quebra_campos_lista(caixa->text())) {
            ui_.mensagem(recusa_, icone_mensagem::aviso, botao_ok);
            caixa->setFocus();
            return;
        }
    }
    QDialog::accept();
}
