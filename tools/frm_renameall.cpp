/*
 * Builds the automatic renaming window and collects its rules without applying them. The first tab
 * gathers substitution pairs into a two-column tree, and the second holds a term and the side it
 * goes on. aceitar_texto checks text for ";" before a pair enters the tree, and checks the term
 * again when the window is accepted. regras() then reads the tree rows in order, plus the term and
 * the side. An event filter on the two boxes and the tree turns Enter into bt_addClick and Delete
 * into the pair-removal question. The optional verificar callback decides last whether the window
 * closes.
 */
#include "tools/frm_renameall.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/interacao.h"
#include "widgets/ui_cabecalho_dialogo.h"
#include "settings/idioma.h"
#include "tools/textos_faixa.h"

using namespace korvan;

namespace {

// Only a key press counts, because the cast to QKeyEvent is valid only after the type test; both
// the main Return key and the keypad Enter key qualify.
bool tecla_enter(const QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return false;
    const int tecla = static_cast<const QKeyEvent*>(evento)->key();
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

// The && keeps the cast from running on any event that is not a key press.
bool tecla_delete(const QEvent* evento) {
    return evento->type() == QEvent::KeyPress &&
           static_cast<const QKeyEvent*>(evento)->key() == Qt::Key_Delete;
}

}  // namespace

// Every widget gets the window or a page as its Qt parent, so they are deleted with the window;
// tab_01 and tab_02 start without a parent and are reparented by addTab. lerid and ui are held by
// reference and must outlive the window.
Tform_renameall::Tform_renameall(const tabela_traducao& lerid, interacao& ui, QWidget* pai)
    : QDialog(pai),
      titulo_form(new cabecalho_dialogo(this)),
      tab_renomearall(new QTabWidget(this)),
      tab_01(new QWidget),
      label_01(new QLabel(tab_01)),
      label_02(new QLabel(tab_01)),
      rz_subst(new QLineEdit(tab_01)),
      label_03(new QLabel(tab_01)),
      rz_por(new QLineEdit(tab_01)),
      bt_add(new QPushButton(tab_01)),
      painel_substituir(new QTreeWidget(tab_01)),
      tab_02(new QWidget),
      label_04(new QLabel(tab_02)),
      rz_termoadd(new QLineEdit(tab_02)),
      group_add(new QGroupBox(tab_02)),
      add_inicio(new QRadioButton(group_add)),
      add_final(new QRadioButton(group_add)),
      label_05(new QLabel(tab_02)),
      bt_ok(new QPushButton(this)),
      bt_cancel(new QPushButton(this)),
      lerid_(lerid),
      ui_(ui) {
    setObjectName(QStringLiteral("form_renameall"));
    setWindowTitle(lerid(entrada::acao_renomeacao_automatica));
    titulo_form->definir(lerid(entrada::acao_renomeacao_automatica),
                         lerid(entrada::renomear_todas_subtitulo));
    tab_renomearall->addTab(tab_01, lerid(entrada::renomear_todas_substituir));
    tab_renomearall->addTab(tab_02, lerid(entrada::renomear_todas_adicionar));
    montar_pagina_pares();
    montar_pagina_termo();
    bt_ok->setText(lerid(entrada::renomear_todas_aplicar));
    bt_cancel->setText(lerid(entrada::botao_cancelar));
    // Enter in controls the filter does not catch presses bt_ok; bt_add has autoDefault turned off
    // so that it never takes that role when focused.
    bt_ok->setDefault(true);

    auto* botoes = linha_de_botoes(bt_ok, bt_cancel);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(12, 10, 12, 0);
    corpo->addWidget(tab_renomearall, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titulo_form);
    layout->addLayout(corpo, 1);
    layout->addLayout(botoes);
    resize(520, 440);

    // Both pages in reading order, then the buttons: the pages were built apart from the window.
    const QList<QWidget*> ordem{tab_renomearall, rz_subst,   rz_por,    bt_add, painel_substituir,
                                rz_termoadd,     add_inicio, add_final, bt_ok,  bt_cancel};
    // Each call chains a widget to the one before it, so the loop starts at 1: ten widgets give
    // nine calls, from tab_renomearall to rz_subst through bt_ok to bt_cancel.
    for (int i = 1; i < ordem.size(); ++i) setTabOrder(ordem.at(i - 1), ordem.at(i));

    connect(bt_add, &QPushButton::clicked, this, &Tform_renameall::bt_addClick);
    connect(painel_substituir, &QTreeWidget::itemDoubleClicked, this,
            &Tform_renameall::painel_substituirDblClick);
    // The click goes through the overridden accept(), so the term check and verificar run before
    // the window closes.
    connect(bt_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
    rz_subst->setFocus();
}

void Tform_renameall::montar_pagina_pares() {
    label_01->setText(lerid_(entrada::renomear_todas_dica_par));
    label_01->setWordWrap(true);
    // Both boxes' labels end with a colon, as "Por:" does in every language file.
    const QString por = lerid_(entrada::renomear_todas_por);
    // Only the first label gets a colon appended; the "by" label uses its text as stored.
    label_02->setText(lerid_(entrada::renomear_todas_substituir) + QLatin1Char(':'));
    label_03->setText(por);
    label_02->setBuddy(rz_subst);
    label_03->setBuddy(rz_por);
    bt_add->setText(lerid_(entrada::renomear_todas_adicionar));
    bt_add->setAutoDefault(false);
    // The second header drops one trailing colon from the "by" text, so "Por:" becomes "Por",
    // while a text without a colon is used unchanged.
    painel_substituir->setColumnCount(2);
    // The pairs are what is replaced and what replaces it.
    painel_substituir->setHeaderLabels({lerid_(entrada::renomear_todas_substituir),
                                        por.endsWith(QLatin1Char(':')) ? por.chopped(1) : por});
    painel_substituir->setRootIsDecorated(false);
    painel_substituir->setUniformRowHeights(true);
    painel_substituir->header()->setSectionResizeMode(QHeaderView::Stretch);
    // Enter in the two boxes adds the pair instead of applying; Delete removes a pair.
    rz_subst->installEventFilter(this);
    rz_por->installEventFilter(this);
    painel_substituir->installEventFilter(this);

    // Labels sit in column 0 and boxes in column 1, with bt_add in column 2 of the second row,
    // beside rz_por.
    auto* campos = new QGridLayout;
    campos->addWidget(label_02, 0, 0);
    campos->addWidget(rz_subst, 0, 1);
    campos->addWidget(label_03, 1, 0);
    campos->addWidget(rz_por, 1, 1);
    campos->addWidget(bt_add, 1, 2);
    auto* pagina = new QVBoxLayout(tab_01);
    pagina->addLayout(campos);
    pagina->addWidget(painel_substituir, 1);
    // The tree has stretch 1, so it takes any extra height and the hint stays at the bottom.
    pagina->addWidget(label_01);
}

void Tform_renameall::montar_pagina_termo() {
    label_04->setText(lerid_(entrada::renomear_todas_rotulo_termo));
    label_04->setBuddy(rz_termoadd);
    add_inicio->setText(lerid_(entrada::renomear_todas_no_inicio));
    add_final->setText(lerid_(entrada::renomear_todas_no_fim));
    // The two radio buttons share group_add as parent, so checking one clears the other; the term
    // goes at the start until the user changes it.
    add_inicio->setChecked(true);
    label_05->setText(lerid_(entrada::renomear_todas_exemplo));
    label_05->setWordWrap(true);
    auto* escolhas = new QVBoxLayout(group_add);
    escolhas->addWidget(add_inicio);
    escolhas->addWidget(add_final);
    auto* pagina = new QVBoxLayout(tab_02);
    pagina->addWidget(label_04);
    pagina->addWidget(rz_termoadd);
    pagina->addWidget(group_add);
    pagina->addWidget(label_05);
    pagina->addStretch();
}

// Rows are read from top to bottom, so the pairs keep the order in which they were added: rows
// ("a","b") and ("c","") give pares [(a,b),(c,"")]. The side is fim only when add_final is
// checked, and inicio otherwise.
regras_renomeacao Tform_renameall::regras() const {
    regras_renomeacao r;
    for (int i = 0; i < painel_substituir->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = painel_substituir->topLevelItem(i);
        r.pares.append({item->text(0), item->text(1)});
    }
    r.termo = rz_termoadd->text();
    r.lado = add_final->isChecked() ? lado_termo::fim : lado_termo::inicio;
    return r;
}

void Tform_renameall::bt_addClick() {
    // An empty "replace" text is refused, but an empty "by" text is allowed, so a pair can delete
    // a piece of text.
    if (rz_subst->text().isEmpty()) {
        ui_.mensagem(lerid_(entrada::aviso_texto_substituir), icone_mensagem::aviso, botao_ok);
        rz_subst->setFocus();
        return;
    }
    // Checking the concatenation tests both boxes for ";" with one message; focus then goes to
    // rz_subst if it holds ";", otherwise to rz_por.
    if (!aceitar_texto(rz_subst->text() + rz_por->text(), ui_, lerid_)) {
        (contem_separador(rz_subst->text()) ? rz_subst : rz_por)->setFocus();
        return;
    }
    // The item is appended as the last top-level row, and both boxes are cleared for the next
    // pair.
    auto* item = new QTreeWidgetItem(painel_substituir, {rz_subst->text(), rz_por->text()});
    painel_substituir->scrollToItem(item, QAbstractItemView::PositionAtTop);
    rz_subst->clear();
    rz_por->clear();
    rz_subst->setFocus();
}

void Tform_renameall::painel_substituirDblClick() {
    // Acts on the current item rather than the clicked one, which lets the Delete key share this
    // path; with no current item nothing happens.
    QTreeWidgetItem* par = painel_substituir->currentItem();
    if (!par) return;
    if (ui_.mensagem(lerid_(entrada::pergunta_remover_par), icone_mensagem::pergunta,
                     botao_sim | botao_nao) == resposta_mensagem::sim)
        delete par;
}

void Tform_renameall::accept() {
    const regras_renomeacao r = regras();
    // Only the term is checked here, since each pair was checked when it was added; on refusal the
    // second page is brought forward so the user sees the box.
    if (!aceitar_texto(r.termo, ui_, lerid_)) {
        tab_renomearall->setCurrentWidget(tab_02);
        rz_termoadd->setFocus();
        return;
    }
    // When verificar is unset the rules are accepted as entered.
    if (verificar && !verificar(r)) return;
    QDialog::accept();
}

bool Tform_renameall::eventFilter(QObject* objeto, QEvent* evento) {
    // Returning true consumes the key, so the box never sees Enter and the dialog's default button
    // is not pressed; all other events go to the base filter.
    if ((objeto == rz_subst || objeto == rz_por) && tecla_enter(evento)) {
        bt_addClick();
        return true;
    }
    if (objeto == painel_substituir && tecla_delete(evento)) {
        painel_substituirDblClick();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
