/*
 * Builds the order dialog and drives it. Choosing a folder reads its on-disk order into ordem_ and
 * compares it with the wanted order taken from the options. The result fills the three-column
 * list, with the files out of place marked. The repair button and any unfinished repair found in a
 * chosen folder both go through iniciar, which sets corrigindo_ and a fresh shared stop flag and
 * hands a task to reparar_em_segundo_plano. fim_reparo clears that state and re-reads the folder
 * with the repair's report placed first. habilitar recomputes every enabled state after each
 * change, and while a repair runs the dialog refuses to close.
 */
#include "copy/frm_ordem_midia.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "copy/nomes_midia.h"
#include "copy/ordem_desejada.h"
#include "copy/reparo_em_segundo_plano.h"
#include "copy/texto_reparo.h"
#include "widgets/ui_cabecalho_dialogo.h"

using namespace korvan;

namespace {

// The marking loop walks from coluna_numero to coluna_lugar, so a column added between them is
// styled as well.
enum coluna { coluna_numero, coluna_arquivo, coluna_lugar };

// The wanted place of each wanted name, 1-based, under the medium's case folding.
QHash<QString, int> lugares(const QStringList& desejada, bool ignora_caixa) {
    // A wanted name given twice keeps the place of its last occurrence, since insert replaces the
    // earlier entry; for example [A, B, A] maps A to 3.
    QHash<QString, int> lugar;
    for (int i = 0; i < desejada.size(); ++i)
        lugar.insert(ignora_caixa ? maiusculas_midia(desejada.at(i)) : desejada.at(i), i + 1);
    return lugar;
}

}  // namespace

// The order is needed: montar creates every widget, aplicar_textos writes into them, and habilitar
// reads pasta and the options. With the path still empty, the repair starts disabled.
Tform_ordem_midia::Tform_ordem_midia(const QStringList& faixas, const tabela_traducao& lerid,
                                     QWidget* pai)
    : QDialog(pai), faixas_(faixas), lerid_(lerid) {
    setObjectName(QStringLiteral("form_ordem_midia"));
    montar();
    aplicar_textos();
    habilitar();
}

void Tform_ordem_midia::montar() {
    titulo_form = new cabecalho_dialogo(this);
    label_pasta = new QLabel(this);
    pasta = new QLineEdit(this);
    pasta->setObjectName(QStringLiteral("pasta"));
    label_pasta->setBuddy(pasta);
    bt_escolher = new QPushButton(this);
    auto* linha_pasta = new QHBoxLayout;
    linha_pasta->addWidget(label_pasta);
    linha_pasta->addWidget(pasta, 1);
    linha_pasta->addWidget(bt_escolher);

    auto* grupo = new QGroupBox(this);
    // The object name is how aplicar_textos finds this group again, since no member keeps a
    // pointer to it.
    grupo->setObjectName(QStringLiteral("grupo_desejada"));
    por_nome = new QRadioButton(grupo);
    do_projeto = new QRadioButton(grupo);
    com_numero = new QCheckBox(grupo);
    reversa = new QCheckBox(grupo);
    // Name order is the default, so a wanted order exists even when the project has no tracks and
    // do_projeto stays disabled.
    por_nome->setChecked(true);
    auto* linha_opcoes = new QHBoxLayout(grupo);
    for (QWidget* w : std::initializer_list<QWidget*>{por_nome, do_projeto, com_numero, reversa})
        linha_opcoes->addWidget(w);
    linha_opcoes->addStretch(1);

    arquivos = new QTreeWidget(this);
    arquivos->setObjectName(QStringLiteral("arquivos"));
    arquivos->setRootIsDecorated(false);
    arquivos->setColumnCount(3);
    arquivos->setAlternatingRowColors(true);
    arquivos->header()->setStretchLastSection(false);
    arquivos->header()->setSectionResizeMode(coluna_arquivo, QHeaderView::Stretch);
    arquivos->header()->setSectionResizeMode(coluna_numero, QHeaderView::ResizeToContents);
    arquivos->header()->setSectionResizeMode(coluna_lugar, QHeaderView::ResizeToContents);

    situacao = new QLabel(this);
    situacao->setObjectName(QStringLiteral("situacao"));
    situacao->setWordWrap(true);
    situacao->setTextInteractionFlags(Qt::TextSelectableByMouse);
    progresso = new QProgressBar(this);
    progresso->setTextVisible(false);
    progresso->setValue(0);

    bt_corrigir = new QPushButton(this);
    bt_corrigir->setObjectName(QStringLiteral("bt_corrigir"));
    bt_parar = new QPushButton(this);
    bt_fechar = new QPushButton(this);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(bt_corrigir);
    botoes->addWidget(bt_parar);
    botoes->addStretch(1);
    botoes->addWidget(bt_fechar);

    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(16, 12, 16, 12);
    corpo->addLayout(linha_pasta);
    corpo->addWidget(grupo);
    corpo->addWidget(arquivos, 1);
    corpo->addWidget(situacao);
    corpo->addWidget(progresso);
    corpo->addLayout(botoes);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titulo_form);
    layout->addLayout(corpo, 1);
    resize(640, 520);

    connect(bt_escolher, &QPushButton::clicked, this, &Tform_ordem_midia::bt_escolherClick);
    // Enter in the path field takes the same route as a folder picked in the dialog, including the
    // check for an unfinished repair.
    connect(pasta, &QLineEdit::returnPressed, this, [this] { escolher_pasta(pasta->text()); });
    connect(bt_corrigir, &QPushButton::clicked, this, &Tform_ordem_midia::bt_corrigirClick);
    connect(bt_parar, &QPushButton::clicked, this, &Tform_ordem_midia::bt_pararClick);
    // This goes through the overridden reject, so the button does nothing while a repair runs.
    connect(bt_fechar, &QPushButton::clicked, this, &Tform_ordem_midia::reject);
    // Every option changes the wanted order, and so which files are marked, so each toggle
    // redraws.
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{por_nome, do_projeto, com_numero, reversa})
        connect(b, &QAbstractButton::toggled, this, &Tform_ordem_midia::opcoesChange);
}

void Tform_ordem_midia::aplicar_textos() {
    setWindowTitle(lerid_(entrada::ordem_titulo));
    titulo_form->definir(lerid_(entrada::ordem_titulo), lerid_(entrada::ordem_escolha_pasta));
    label_pasta->setText(lerid_.com_atalho(entrada::ordem_pasta));
    bt_escolher->setText(lerid_.com_atalho(entrada::ordem_escolher));
    findChild<QGroupBox*>(QStringLiteral("grupo_desejada"))
        ->setTitle(lerid_(entrada::ordem_desejada));
    por_nome->setText(lerid_.com_atalho(entrada::ordem_por_nome));
    do_projeto->setText(lerid_.com_atalho(entrada::ordem_do_projeto));
    com_numero->setText(lerid_.com_atalho(entrada::ordem_com_numero));
    reversa->setText(lerid_.com_atalho(entrada::ordem_reversa));
    arquivos->setHeaderLabels({QStringLiteral("N\u00ba"), lerid_(entrada::ordem_coluna_arquivo),
                               lerid_(entrada::ordem_coluna_lugar)});
    bt_corrigir->setText(lerid_(entrada::acao_corrigir_ordem));
    bt_parar->setText(lerid_.com_atalho(entrada::ordem_parar));
    bt_fechar->setText(lerid_(entrada::gerar_lista_fechar));
}

void Tform_ordem_midia::habilitar() {
    const bool livre = !corrigindo_;
    // A repair needs a folder that was read without a reason for having no order; with an empty
    // path it stays off whatever ordem_ holds.
    const bool legivel = !pasta->text().isEmpty() && ordem_.motivo == motivo_sem_ordem::nenhum;
    for (QWidget* w : std::initializer_list<QWidget*>{pasta, bt_escolher, por_nome, bt_fechar})
        w->setEnabled(livre);
    // Project order is only offered when there are track rows, and the two check boxes only shape
    // that order, so they follow do_projeto.
    do_projeto->setEnabled(livre && !faixas_.isEmpty());
    com_numero->setEnabled(livre && do_projeto->isChecked());
    reversa->setEnabled(livre && do_projeto->isChecked());
    // The comparison is rerun rather than kept, so the button matches the options as they stand
    // now. Missing files alone do not enable it; only files out of place do.
    const comparacao_ordem c =
        comparar_ordem(ordem_.arquivos, ordem_desejada(), ordem_.ignora_caixa);
    bt_corrigir->setEnabled(livre && legivel && !c.fora_de_lugar.isEmpty());
    bt_parar->setEnabled(corrigindo_);
}

QStringList Tform_ordem_midia::ordem_desejada() const {
    // Project order uses the names the copy would write, with its numbering and direction;
    // otherwise the order is built from the folder just read.
    if (do_projeto->isChecked())
        return nomes_copiados(faixas_, com_numero->isChecked(), reversa->isChecked());
    return ordem_por_nome(ordem_);
}

void Tform_ordem_midia::escolher_pasta(const QString& caminho) {
    // The path is kept in native form for display, and every reader converts it back with
    // fromNativeSeparators.
    pasta->setText(QDir::toNativeSeparators(caminho));
    // An unfinished repair in this folder is completed before anything is shown, and fim_reparo
    // then draws the list. The diary is copied into the task by value, and concluiu_pendente marks
    // the result as that completion.
    if (const std::optional<diario_ordem> pendente = reparo_pendente(caminho)) {
        const diario_ordem d = *pendente;
        iniciar([d](const avisos_reparo& avisos) {
            resultado_reparo r = concluir_reparo(d, avisos);
            r.concluiu_pendente = true;
            return r;
        });
        return;
    }
    mostrar_ordem();
}

void Tform_ordem_midia::mostrar_ordem(const QStringList& linhas_antes) {
    // The folder is re-read on every call, so after a repair the list shows the disk as it lies
    // now.
    ordem_ = ler_ordem_da_pasta(QDir::fromNativeSeparators(pasta->text()));
    arquivos->clear();
    QStringList linhas = linhas_antes;
    // When the folder has no readable order, only the reason is shown and the list stays empty.
    if (ordem_.motivo != motivo_sem_ordem::nenhum) {
        linhas << texto_sem_ordem(ordem_.motivo, pasta->text(), lerid_);
    } else {
        const QStringList desejada = ordem_desejada();
        const comparacao_ordem c = comparar_ordem(ordem_.arquivos, desejada, ordem_.ignora_caixa);
        const QHash<QString, int> lugar = lugares(desejada, ordem_.ignora_caixa);
        // These are flags by folder index, so each row can be tested directly; the indices in
        // fora_de_lugar point into ordem_.arquivos.
        QVector<bool> fora(ordem_.arquivos.size(), false);
        for (const int i : c.fora_de_lugar) fora[i] = true;
        QFont negrito = arquivos->font();
        negrito.setBold(true);
        for (int i = 0; i < ordem_.arquivos.size(); ++i) {
            const QString& nome = ordem_.arquivos.at(i);
            // A file outside the wanted order gets 0 and shows a dash. For example, wanted [B, A]
            // against folder [A, B, x] gives places 2, 1 and a dash, and A is marked as out of
            // place.
            const int desejado =
                lugar.value(ordem_.ignora_caixa ? maiusculas_midia(nome) : nome, 0);
            auto* item = new QTreeWidgetItem(arquivos);
            item->setText(coluna_numero, QString::number(i + 1));
            item->setText(coluna_arquivo, nome);
            item->setText(coluna_lugar,
                          desejado > 0 ? QString::number(desejado) : QStringLiteral("\u2014"));
            item->setTextAlignment(coluna_numero, Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(coluna_lugar, Qt::AlignRight | Qt::AlignVCenter);
            // Rows in place keep the default look; marked rows get bold red text in all three
            // columns and an arrow before the name.
            if (!fora.at(i)) continue;
            for (int col = coluna_numero; col <= coluna_lugar; ++col) {
                item->setFont(col, negrito);
                item->setForeground(col, QColor(0xB0, 0x10, 0x10));
            }
            item->setText(coluna_arquivo, QStringLiteral("\u2192 ") + nome);
        }
        linhas << texto_comparacao(c, ordem_.arquivos, lerid_);
    }
    // Lines passed in, such as a repair's report, come before the folder's own text.
    situacao->setText(linhas.join(QLatin1Char('\n')));
    habilitar();
}

void Tform_ordem_midia::opcoesChange() {
    // The options are disabled during a repair, and the running task keeps the wanted order it
    // captured when it started.
    if (corrigindo_) return;
    // With no folder there is nothing to re-read, but the enabled states still follow the options.
    if (!pasta->text().isEmpty()) {
        mostrar_ordem();
        return;
    }
    habilitar();
}

void Tform_ordem_midia::bt_escolherClick() {
    // The dialog opens at the current path. Cancelling returns an empty string, which leaves
    // everything as it was.
    const QString escolhida = QFileDialog::getExistingDirectory(
        this, lerid_(entrada::ordem_escolha_pasta), QDir::fromNativeSeparators(pasta->text()));
    if (!escolhida.isEmpty()) escolher_pasta(escolhida);
}

void Tform_ordem_midia::bt_corrigirClick() {
    if (corrigindo_) return;
    const QString alvo = QDir::fromNativeSeparators(pasta->text());
    // The folder and wanted order are captured by value now, so later edits to the fields do not
    // reach the running task.
    const QStringList desejada = ordem_desejada();
    iniciar([alvo, desejada](const avisos_reparo& avisos) {
        return reparar_ordem(alvo, desejada, avisos);
    });
}

void Tform_ordem_midia::bt_pararClick() {
    // This only sets the flag that was handed to reparar_em_segundo_plano; the dialog stays in
    // repair mode until fim_reparo. With no repair running, parar_ is null and the click does
    // nothing.
    if (parar_) parar_->store(true);
}

void Tform_ordem_midia::iniciar(std::function<resultado_reparo(const avisos_reparo&)> tarefa) {
    corrigindo_ = true;
    // A fresh flag for each run keeps a stop from an earlier run out of this one; corrigindo_ is
    // set before habilitar so the controls lock before work begins.
    parar_ = std::make_shared<std::atomic<bool>>(false);
    progresso->setValue(0);
    habilitar();
    trabalho_reparo trabalho;
    trabalho.tarefa = std::move(tarefa);
    trabalho.progresso = [this](int feitos, int total) {
        // The maximum follows the total of each report; for example, 3 of 12 sets maximum 12 and
        // value 3.
        progresso->setMaximum(total);
        progresso->setValue(feitos);
        situacao->setText(lerid_.formatar_ou_juntar(entrada::ordem_corrigindo, {feitos, total}));
    };
    trabalho.fim = [this](const resultado_reparo& r) { fim_reparo(r); };
    reparar_em_segundo_plano(this, std::move(trabalho), parar_);
}

void Tform_ordem_midia::fim_reparo(const resultado_reparo& r) {
    corrigindo_ = false;
    parar_.reset();
    // The bar is shown full at the end, whatever the last report said.
    progresso->setValue(progresso->maximum());
    // The report leads the status, and re-reading the folder also restores the controls through
    // habilitar.
    mostrar_ordem(texto_reparo(r, lerid_));
}

// The window stays while the entries are on their way: a stop ends the repair at a safe point.
void Tform_ordem_midia::closeEvent(QCloseEvent* evento) {
    if (corrigindo_) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void Tform_ordem_midia::reject() {
    // Escape and the close button both arrive here; while a repair runs the call is swallowed.
    if (!corrigindo_) QDialog::reject();
}
