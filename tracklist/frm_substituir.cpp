/*
 * Builds the replace question: three bold labels with their values, and four buttons. Each button
 * ends the modal loop with its own result code. Callers fill the texts with preparar, run exec,
 * and pass the returned code to resposta_de, which turns it into a resposta_substituir. Closing by
 * the border rejects the dialog with a code that no button uses, so it maps to fechada.
 */
#include "tracklist/frm_substituir.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/ui_cabecalho_dialogo.h"
#include "settings/idioma.h"

using namespace korvan;

Tform_substituir::Tform_substituir(QWidget* pai)
    : QDialog(pai),
      cabecalho(new cabecalho_dialogo(this)),
      label_01(new QLabel(QStringLiteral("Arquivo:"), this)),
      label_02(new QLabel(QStringLiteral("Origem Atual:"), this)),
      label_03(new QLabel(QStringLiteral("Origem Nova:"), this)),
      rz_nomearquivo(new QLabel(this)),
      rz_pastaatual(new QLabel(this)),
      rz_pastanova(new QLabel(this)),
      bt_ok(new QPushButton(QStringLiteral("Sim"), this)),
      bt_cancel(new QPushButton(QStringLiteral("Não"), this)),
      bt_simtodos(new QPushButton(QStringLiteral("Sim Para Todos"), this)),
      bt_naotodos(new QPushButton(QStringLiteral("Não Para Todos"), this)) {
    setObjectName(QStringLiteral("form_substituir"));
    setWindowTitle(QStringLiteral("Substituir Arquivo"));
    cabecalho->definir(windowTitle(), QStringLiteral("Deseja substituir o arquivo?"));
    // Enter answers Yes.
    bt_ok->setDefault(true);

    auto* campos = new QGridLayout;
    campos->setContentsMargins(16, 12, 16, 4);
    campos->setHorizontalSpacing(10);
    // Each pair becomes one grid row: the label in column 0, right-aligned and top-aligned, and
    // its value in column 1.
    const QList<QPair<QLabel*, QLabel*>> linhas{
        {label_01, rz_nomearquivo}, {label_02, rz_pastaatual}, {label_03, rz_pastanova}};
    for (int i = 0; i < linhas.size(); ++i) {
        QFont negrito = linhas[i].first->font();
        negrito.setBold(true);
        linhas[i].first->setFont(negrito);
        // File names and paths, shown as they are even when they look like markup.
        linhas[i].second->setTextFormat(Qt::PlainText);
        // The value can be selected and copied with the mouse but not edited.
        linhas[i].second->setTextInteractionFlags(Qt::TextSelectableByMouse);
        campos->addWidget(linhas[i].first, i, 0, Qt::AlignRight | Qt::AlignTop);
        campos->addWidget(linhas[i].second, i, 1);
    }
    // Only the value column takes extra width, so long paths get the room.
    campos->setColumnStretch(1, 1);

    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(16, 8, 16, 12);
    botoes->addStretch();
    // The stretch in front pushes the buttons to the right, in the order Yes, No, Yes to all, No
    // to all.
    for (QPushButton* b : {bt_ok, bt_cancel, bt_simtodos, bt_naotodos}) botoes->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cabecalho);
    layout->addLayout(campos);
    layout->addLayout(botoes);
    setMinimumWidth(560);
    // Never narrower than the names it shows (up to 73 characters each).
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    // done ends exec with the button's code, which is exec's return value.
    connect(bt_ok, &QPushButton::clicked, this, [this] { done(resultado_sim); });
    connect(bt_cancel, &QPushButton::clicked, this, [this] { done(resultado_nao); });
    connect(bt_simtodos, &QPushButton::clicked, this, [this] { done(resultado_sim_todos); });
    connect(bt_naotodos, &QPushButton::clicked, this, [this] { done(resultado_nao_todos); });
}

// Call before exec. The three values are shown exactly as given, already shortened by the caller,
// with no markup since the labels are plain text.
void Tform_substituir::preparar(const tabela_traducao& lerid, const pergunta_substituir& pergunta) {
    setWindowTitle(lerid(entrada::substituir_titulo));
    cabecalho->definir(lerid(entrada::substituir_titulo), lerid(entrada::substituir_pergunta));
    label_01->setText(lerid(entrada::substituir_rotulo_arquivo));
    label_02->setText(lerid(entrada::substituir_origem_atual));
    label_03->setText(lerid(entrada::substituir_origem_nova));
    bt_cancel->setText(lerid(entrada::botao_nao));
    bt_ok->setText(lerid(entrada::botao_sim));
    bt_naotodos->setText(lerid(entrada::botao_nao_todos));
    bt_simtodos->setText(lerid(entrada::botao_sim_todos));
    rz_nomearquivo->setText(pergunta.nome_arquivo);
    rz_pastaatual->setText(pergunta.origem_atual);
    rz_pastanova->setText(pergunta.origem_nova);
}

// Turns a modal code into an answer: done(9) gives nao_todos, done(10) gives sim_todos.
// QDialog::Rejected (0), which a border close gives, or any other unknown code gives fechada.
resposta_substituir Tform_substituir::resposta_de(int resultado) {
    switch (resultado) {
        case resultado_sim:
            return resposta_substituir::sim;
        case resultado_nao:
            return resposta_substituir::nao;
        case resultado_sim_todos:
            return resposta_substituir::sim_todos;
        case resultado_nao_todos:
            return resposta_substituir::nao_todos;
        default:
            return resposta_substituir::fechada;
    }
}
