/*
 * Runs the structure editor dialog over an estrutura_faixas. The left view shows the remaining
 * rows that match the search, tracked through visiveis_, and the right view shows the new order.
 * Placing, by drop, Enter or button, goes through colocar_selecionadas. A drag within the right
 * list, or Ctrl+Up/Down, goes through estrutura_.mover. origem_arraste, set when a press or drag
 * starts, tells a drop which of the two it is. An event filter on both views and on the right
 * viewport routes keys and drag events, and each change refills the models from estrutura_.
 */
#include "tools/frm_estrutura.h"

#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "widgets/ui_lista_faixas.h"
#include "widgets/ui_cabecalho_dialogo.h"
#include "settings/idioma.h"
#include "tools/modelo_linhas.h"
#include "tools/textos_faixa.h"
#include "tools/ui_vistas.h"

using namespace korvan;

namespace {

// Tags for origem_arraste: the left list and the right list.
const QString de_obj1 = QStringLiteral("obj1");
const QString de_obj2 = QStringLiteral("obj2");

// Rows dragged out of a row list carry the item models' own format; files from the desktop do not.
bool arraste_de_linhas(const QMimeData* dados) {
    // A drag carrying this format came from a row view; anything else, such as files, is turned
    // away.
    return dados && dados->hasFormat(QStringLiteral("application/x-qabstractitemmodeldatalist"));
}

void preparar_lista(vista_arrastavel* vista, modelo_linhas* modelo,
                    QAbstractItemView::SelectionMode selecao, QObject* dono) {
    modelo->permitir_arraste(true);
    preparar_vista_linhas(vista, modelo, selecao);
    vista->setItemDelegate(new delegado_faixas(dono));
    vista->setDragEnabled(true);
    // The views do not take drops by their own handling: drops on the right list arrive through
    // the event filter on its viewport.
    vista->setDragDropMode(QAbstractItemView::DragOnly);
    // Copy rather than move, so Qt does not remove the dragged rows from the source model itself;
    // the lists change only through estrutura_.
    vista->setDefaultDropAction(Qt::CopyAction);
    // The title is what the user places by: it takes the room left, the path (cut in the
    // middle, whole in its tooltip) a fixed share.
    QHeaderView* cabecalho = vista->horizontalHeader();
    cabecalho->setStretchLastSection(false);
    // Columns 0, 2 and 3 get fixed widths, and column 1, the title, stretches.
    vista->setColumnWidth(0, 48);
    vista->setColumnWidth(2, 72);
    vista->setColumnWidth(3, 110);
    cabecalho->setSectionResizeMode(1, QHeaderView::Stretch);
}

}  // namespace

Tform_estrutura::Tform_estrutura(const QStringList& linhas, const tabela_traducao& lerid,
                                 QWidget* pai)
    : QDialog(pai),
      titulo_form(new cabecalho_dialogo(this)),
      buscar_musica(new QLineEdit(this)),
      music_01(new vista_arrastavel(this)),
      bt_colocar(new QPushButton(this)),
      music_02(new vista_arrastavel(this)),
      dica(new QLabel(this)),
      bt_ok(new QPushButton(this)),
      bt_cancel(new QPushButton(this)),
      lerid_(lerid),
      estrutura_(linhas),
      modelo_01_(new modelo_linhas(4, this)),
      modelo_02_(new modelo_linhas(4, this)) {
    setObjectName(QStringLiteral("form_estrutura"));
    setWindowTitle(lerid(entrada::acao_editar_estrutura));
    titulo_form->definir(lerid(entrada::acao_editar_estrutura),
                         lerid(entrada::estrutura_subtitulo));
    const QStringList cabecalhos{lerid(entrada::coluna_faixa), lerid(entrada::coluna_musica),
                                 lerid(entrada::coluna_tamanho), lerid(entrada::coluna_local)};
    modelo_01_->definir_cabecalhos(cabecalhos);
    modelo_02_->definir_cabecalhos(cabecalhos);
    // The left list allows several rows to be placed at once; the right one selects a single row,
    // the one that mover_atual and drags move.
    preparar_lista(music_01, modelo_01_, QAbstractItemView::ExtendedSelection, this);
    preparar_lista(music_02, modelo_02_, QAbstractItemView::SingleSelection, this);
    music_01->setObjectName(QStringLiteral("music_01"));
    music_02->setObjectName(QStringLiteral("music_02"));
    // Drag events reach the viewport, so it must accept drops as well as the view.
    music_02->setAcceptDrops(true);
    music_02->viewport()->setAcceptDrops(true);
    buscar_musica->setObjectName(QStringLiteral("buscar_musica"));
    buscar_musica->setPlaceholderText(lerid(entrada::localizar_rotulo));
    buscar_musica->setClearButtonEnabled(true);
    bt_colocar->setText(lerid(entrada::estrutura_colocar));
    bt_colocar->setAutoDefault(false);
    dica->setText(lerid(entrada::estrutura_dica));
    dica->setWordWrap(true);
    bt_ok->setText(lerid(entrada::renomear_todas_aplicar));
    bt_cancel->setText(lerid(entrada::botao_cancelar));
    bt_ok->setDefault(true);
    // Fills the left list, with every row since the search is still empty.
    mostrar_restantes();

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(buscar_musica);
    esquerda->addWidget(music_01, 1);
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    meio->addWidget(bt_colocar);
    meio->addStretch();
    auto* listas = new QHBoxLayout;
    listas->setContentsMargins(12, 10, 12, 4);
    listas->addLayout(esquerda, 1);
    listas->addLayout(meio);
    listas->addWidget(music_02, 1);
    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(12, 4, 12, 12);
    botoes->addWidget(dica, 1);
    botoes->addWidget(bt_ok);
    botoes->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titulo_form);
    layout->addLayout(listas, 1);
    layout->addLayout(botoes);
    resize(940, 560);

    // A left drag begins with a press, which also sets the tag; the right list has no such hook,
    // so it tags at drag start.
    music_01->ao_iniciar_arraste = [this] { origem_arraste = de_obj1; };
    music_02->ao_iniciar_arraste = [this] { music_02StartDrag(); };
    connect(music_01, &QAbstractItemView::pressed, this, &Tform_estrutura::music_01Click);
    connect(buscar_musica, &QLineEdit::textChanged, this, &Tform_estrutura::buscar_musicaChange);
    connect(bt_colocar, &QPushButton::clicked, this, &Tform_estrutura::colocar_selecionadas);
    connect(bt_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
    music_01->installEventFilter(this);
    music_02->installEventFilter(this);
    // The viewport gets its own filter because drag events are delivered there, not to the view.
    music_02->viewport()->installEventFilter(this);
}

void Tform_estrutura::accept() {
    // With no confirmar set, the dialog closes at once; a false answer leaves it open with the
    // placing intact.
    if (confirmar && !confirmar(nova_ordem())) return;
    QDialog::accept();
}

void Tform_estrutura::music_01Click() {
    origem_arraste = de_obj1;
}

void Tform_estrutura::music_02StartDrag() {
    origem_arraste = de_obj2;
}

void Tform_estrutura::buscar_musicaChange() {
    mostrar_restantes();
}

bool Tform_estrutura::music_02DragOver(const QPoint& ponto) {
    // A drag from the left list is welcome anywhere; only drops place it.
    if (origem_arraste != de_obj2) return true;
    const int atual = linha_atual_direita();
    const int sob = music_02->indexAt(ponto).row();
    // With atual=1 and sob=3, mover(1,4) yields 3, putting the row under the pointer. Because
    // mostrar_nova_ordem makes it current, the next move over the same row finds sob==atual and
    // stops.
    if (atual >= 0 && sob >= 0 && sob != atual) {
        // The dragged row takes the place of the row under the pointer: it follows the pointer.
        mostrar_nova_ordem(estrutura_.mover(atual, sob > atual ? sob + 1 : sob));
    }
    return true;
}

void Tform_estrutura::music_02DragDrop(const QPoint& ponto) {
    if (origem_arraste == de_obj2) {
        const int atual = linha_atual_direita();
        if (atual < 0) return;
        const int sob = music_02->indexAt(ponto).row();
        // A drop below the last row passes the row count, so the row goes to the end.
        mostrar_nova_ordem(estrutura_.mover(atual, sob < 0 ? modelo_02_->rowCount() : sob));
        return;
    }
    // Rows from the left are always appended at the end, whatever the drop point.
    colocar_selecionadas();
}

void Tform_estrutura::colocar_selecionadas() {
    QVector<int> escolhidas;
    for (const QModelIndex& linha : music_01->selectionModel()->selectedRows())
        escolhidas.append(visiveis_.at(linha.row()));
    if (escolhidas.isEmpty()) return;
    estrutura_.colocar(escolhidas);
    mostrar_restantes();
    // -1 reloads the right list without choosing a current row, since rows were added rather than
    // moved.
    mostrar_nova_ordem(-1);
    music_02->scrollToBottom();
}

void Tform_estrutura::mover_atual(int passo) {
    const int atual = linha_atual_direita();
    if (atual < 0) return;
    const int alvo = atual + passo;
    if (alvo < 0 || alvo >= modelo_02_->rowCount()) return;
    // With atual=2: passo=+1 gives alvo=3, and mover(2,4) puts the row at 3; passo=-1 gives
    // mover(2,1), which puts it at 1.
    mostrar_nova_ordem(estrutura_.mover(atual, passo > 0 ? alvo + 1 : alvo));
}

void Tform_estrutura::mostrar_restantes() {
    // visiveis_ must be rebuilt whenever the remaining rows or the search change, or
    // colocar_selecionadas would map view rows to the wrong tracks.
    visiveis_ = estrutura_.filtrar(buscar_musica->text());
    const QStringList& restantes = estrutura_.restantes();
    QStringList linhas;
    linhas.reserve(visiveis_.size());
    for (const int i : visiveis_) linhas.append(restantes.at(i));
    modelo_01_->definir_linhas(linhas);
}

void Tform_estrutura::mostrar_nova_ordem(int atual) {
    if (atual < 0) {
        modelo_02_->definir_linhas(estrutura_.nova_ordem());
        return;
    }
    // The moved row is then made current and selected, so linha_atual_direita follows it through
    // further moves.
    modelo_02_->reescrever_linhas(estrutura_.nova_ordem());
    const QModelIndex indice = modelo_02_->index(atual, 0);
    music_02->selectionModel()->setCurrentIndex(
        indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    music_02->scrollTo(indice);
}

int Tform_estrutura::linha_atual_direita() const {
    const QModelIndex atual = music_02->selectionModel()->currentIndex();
    // -1 when the right list has no current row; callers then do nothing.
    return atual.isValid() ? atual.row() : -1;
}

bool Tform_estrutura::eventFilter(QObject* objeto, QEvent* evento) {
    // Each list's own handling runs first; unhandled events fall through to QDialog.
    if (objeto == music_01) return filtrar_esquerda(evento) || QDialog::eventFilter(objeto, evento);
    if (objeto == music_02) return filtrar_direita(evento) || QDialog::eventFilter(objeto, evento);
    if (objeto == music_02->viewport())
        return filtrar_arraste(evento) || QDialog::eventFilter(objeto, evento);
    return QDialog::eventFilter(objeto, evento);
}

bool Tform_estrutura::filtrar_esquerda(QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return false;
    const int tecla = static_cast<QKeyEvent*>(evento)->key();
    // Enter places the chosen rows rather than applying the structure.
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
    colocar_selecionadas();
    return true;
}

bool Tform_estrutura::filtrar_direita(QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Only Ctrl combinations are taken; plain arrows keep moving the current row as usual.
    if (!(tecla->modifiers() & Qt::ControlModifier)) return false;
    if (tecla->key() == Qt::Key_Up) {
        mover_atual(-1);
        return true;
    }
    if (tecla->key() == Qt::Key_Down) {
        mover_atual(+1);
        return true;
    }
    return false;
}

bool Tform_estrutura::filtrar_arraste(QEvent* evento) {
    switch (evento->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDropEvent*>(evento);
            // Foreign data is refused here and the event consumed, so the view never sees it.
            if (!arraste_de_linhas(e->mimeData())) {
                e->ignore();
                return true;
            }
            if (music_02DragOver(e->position().toPoint())) {
                e->setDropAction(Qt::CopyAction);
                e->accept();
            }
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(evento);
            // Foreign data dropped anyway is consumed with no effect.
            if (!arraste_de_linhas(e->mimeData())) return true;
            e->setDropAction(Qt::CopyAction);
            e->accept();
            music_02DragDrop(e->position().toPoint());
            return true;
        }
        default:
            // Other events keep their normal handling.
            return false;
    }
}
