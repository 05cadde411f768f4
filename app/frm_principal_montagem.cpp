// Building the main window's panels: folder tree, file list, track list with its alert panel,
// and the status bar.
#include <QAction>
#include <QCheckBox>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/frm_principal.h"
#include "app/ui_arvore_pastas.h"
#include "copy/volumes.h"
#include "widgets/modelo_arvore_pastas.h"
#include "widgets/ui_lista_faixas.h"

using namespace korvan;

namespace {

// Width in pixels of both splitters' handles.
constexpr int barra_divisoria = 7;

// Gives a panel a vertical layout with 4-pixel margins and spacing; the layout belongs to the
// panel it is built on.
QVBoxLayout* coluna(QWidget* painel) {
    auto* layout = new QVBoxLayout(painel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    return layout;
}

}  // namespace

void Tform_principal_korvan::criar_controles() {
    // The vertical splitter holds the folder and file panels, side by side in the horizontal
    // splitter, above the track panel.
    divisor_vertical = new QSplitter(Qt::Vertical, this);
    divisor_horizontal = new QSplitter(Qt::Horizontal, divisor_vertical);
    for (QSplitter* divisor : {divisor_vertical, divisor_horizontal}) {
        divisor->setHandleWidth(barra_divisoria);
        // No panel can be dragged shut; the folder panel keeps its 200-pixel minimum width and the
        // track panel its 200-pixel minimum height.
        divisor->setChildrenCollapsible(false);
    }
    // The panels are built with the window as parent; addWidget below moves each one into its
    // splitter.
    criar_painel_pastas();
    criar_painel_arquivos();
    criar_painel_faixas();
    divisor_horizontal->addWidget(p_geral01);
    divisor_horizontal->addWidget(painel_lista);
    // When the window widens, the folder panel keeps its width and the file list takes all the
    // extra room.
    divisor_horizontal->setStretchFactor(0, 0);
    divisor_horizontal->setStretchFactor(1, 1);
    divisor_vertical->addWidget(divisor_horizontal);
    divisor_vertical->addWidget(p_geral02);
    // The track list is where the work is done: a taller window gives it the extra rows.
    divisor_vertical->setStretchFactor(0, 0);
    divisor_vertical->setStretchFactor(1, 1);
    setCentralWidget(divisor_vertical);
    criar_barra_status();
    // Tab goes through the window as it reads: the folders, their files, the tracks, the alerts.
    const QList<QWidget*> ordem{lista_diretorios,  musicas_listadas, remove_list,
                                lista_musicas_mp3, lista_alerta,     bt_fecharalerta};
    // Each call links one widget to the next: six widgets give five calls, from the folder tree
    // through to the alert close button.
    for (int i = 1; i < ordem.size(); ++i) setTabOrder(ordem.at(i - 1), ordem.at(i));
}

void Tform_principal_korvan::criar_painel_pastas() {
    p_geral01 = new QWidget(this);
    p_geral01->setObjectName(QStringLiteral("p_geral01"));
    p_geral01->setMinimumWidth(200);
    msg_diresc = new QLabel(p_geral01);
    diretorio_escolhido = new QLineEdit(p_geral01);
    diretorio_escolhido->setReadOnly(true);
    // It only shows the folder: Tab passes it by, a click still lets the path be copied.
    diretorio_escolhido->setFocusPolicy(Qt::ClickFocus);
    // The read-only path box shows no context menu of its own.
    diretorio_escolhido->setContextMenuPolicy(Qt::PreventContextMenu);

    auto* modelo = new modelo_arvore_pastas(this);
    modelo->definir_pontos_montagem(pontos_montagem());
    modelo_pastas = modelo;
    modelo_pastas->setRootPath(QString());
    lista_diretorios = new QTreeView(p_geral01);
    lista_diretorios->setModel(modelo_pastas);
    // Only the first column, the folder name, stays visible; every other column the model offers
    // is hidden.
    for (int coluna_extra = 1; coluna_extra < modelo_pastas->columnCount(); ++coluna_extra)
        lista_diretorios->hideColumn(coluna_extra);
    lista_diretorios->setHeaderHidden(true);
    lista_diretorios->setUniformRowHeights(true);
    lista_diretorios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Kept sorted: a folder made while the program runs takes its place among the others.
    lista_diretorios->setSortingEnabled(true);
    lista_diretorios->sortByColumn(0, Qt::AscendingOrder);
    manter_pasta_no_lugar(lista_diretorios);

    QVBoxLayout* layout = coluna(p_geral01);
    layout->addWidget(msg_diresc);
    layout->addWidget(diretorio_escolhido);
    // The tree takes every row of height left below the label and the path box.
    layout->addWidget(lista_diretorios, 1);
}

void Tform_principal_korvan::criar_painel_arquivos() {
    painel_lista = new QWidget(this);
    painel_lista->setObjectName(QStringLiteral("painel_lista"));
    musicas_listadas = new QListWidget(painel_lista);
    // A plain click toggles one entry; several entries can be selected.
    musicas_listadas->setSelectionMode(QAbstractItemView::MultiSelection);
    musicas_listadas->setUniformItemSizes(true);
    // A right click emits customContextMenuRequested instead of showing the default menu.
    musicas_listadas->setContextMenuPolicy(Qt::CustomContextMenu);
    total_musicas = new QLabel(painel_lista);
    remove_list = new QCheckBox(painel_lista);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(total_musicas);
    // The stretch keeps the file total at the left edge and the hiding check box at the right.
    rodape->addStretch();
    rodape->addWidget(remove_list);
    QVBoxLayout* layout = coluna(painel_lista);
    layout->addWidget(musicas_listadas, 1);
    layout->addLayout(rodape);
}

void Tform_principal_korvan::criar_painel_faixas() {
    p_geral02 = new QWidget(this);
    p_geral02->setObjectName(QStringLiteral("p_geral02"));
    p_geral02->setMinimumHeight(200);

    lista_musicas_mp3 = new QTableView(p_geral02);
    lista_musicas_mp3->setObjectName(QStringLiteral("lista_musicas_mp3"));
    // The view shows faixas_, the window's own track model, which it does not own.
    lista_musicas_mp3->setModel(&faixas_);
    lista_musicas_mp3->setItemDelegate(new delegado_faixas(lista_musicas_mp3));
    lista_musicas_mp3->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_musicas_mp3->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista_musicas_mp3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list is one control moved through by rows: Tab leaves it, as it leaves every other.
    lista_musicas_mp3->setTabKeyNavigation(false);
    lista_musicas_mp3->setShowGrid(false);
    lista_musicas_mp3->setWordWrap(false);
    lista_musicas_mp3->setAlternatingRowColors(true);
    lista_musicas_mp3->setContextMenuPolicy(Qt::CustomContextMenu);
    lista_musicas_mp3->verticalHeader()->hide();
    // Rows have one fixed height that the user cannot drag.
    lista_musicas_mp3->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lista_musicas_mp3->verticalHeader()->setMinimumSectionSize(1);
    // The row height follows the font, with a floor of 16: a font 13 pixels high gives 16-pixel
    // rows, one 18 pixels high gives 20.
    lista_musicas_mp3->verticalHeader()->setDefaultSectionSize(
        std::max(16, fontMetrics().height() + 2));
    QHeaderView* cabecalho = lista_musicas_mp3->horizontalHeader();
    cabecalho->setFixedHeight(24);
    cabecalho->setHighlightSections(false);
    cabecalho->setStretchLastSection(true);
    // The number and title columns keep design widths of 60 and 304 pixels; the last column
    // stretches to fill the rest.
    cabecalho->resizeSection(0, 60);
    cabecalho->resizeSection(1, 304);
    // Wide enough for the longest size text in the font in use (72 at the design font).
    cabecalho->resizeSection(
        2, std::max(72, fontMetrics().horizontalAdvance(QStringLiteral("1.023,00 Bytes")) + 10));
    cabecalho->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    dragdrop = new alvo_soltar(lista_musicas_mp3);
    auto* teclas = new teclas_de_linha(lista_musicas_mp3);
    // A negative step runs the move-up action and any other step runs move-down, each only while
    // that action is enabled, so a key never moves tracks the menu command would refuse to move.
    connect(teclas, &teclas_de_linha::mover_pedido, this, [this](int passo) {
        QAction* acao = passo < 0 ? subir_faixa : descer_faixa;
        if (acao->isEnabled()) acao->trigger();
    });

    panel_alerta = new QWidget(p_geral02);
    panel_alerta->setObjectName(QStringLiteral("panel_alerta"));
    // A fixed height keeps the track list's share of the panel the same whether or not alerts are
    // showing.
    panel_alerta->setFixedHeight(101);
    msg_alerta = new QLabel(panel_alerta);
    QFont negrito = msg_alerta->font();
    negrito.setBold(true);
    msg_alerta->setFont(negrito);
    // The alert title is drawn bold and dark red.
    msg_alerta->setStyleSheet(QStringLiteral("color: #b00000;"));
    lista_alerta = new QListWidget(panel_alerta);
    bt_fecharalerta = new QToolButton(panel_alerta);
    // The button's clicks go to bt_fecharalertaClick, which toggles the panel's visibility.
    bt_fecharalerta->setText(QStringLiteral("×"));
    bt_fecharalerta->setAutoRaise(true);
    bt_fecharalerta->setFixedSize(18, 18);
    auto* topo = new QHBoxLayout;
    topo->setContentsMargins(0, 0, 0, 0);
    topo->addWidget(msg_alerta);
    topo->addStretch();
    topo->addWidget(bt_fecharalerta);
    auto* alerta = new QVBoxLayout(panel_alerta);
    alerta->setContentsMargins(0, 2, 0, 0);
    alerta->setSpacing(2);
    alerta->addLayout(topo);
    // The alert list fills the height of the panel below its title row.
    alerta->addWidget(lista_alerta, 1);

    QVBoxLayout* layout = coluna(p_geral02);
    layout->addWidget(lista_musicas_mp3, 1);
    // The alert panel sits below the track list, which keeps every row of height the alert panel
    // does not take.
    layout->addWidget(panel_alerta);
}

void Tform_principal_korvan::criar_barra_status() {
    QStatusBar* barra_status = statusBar();
    barra_status->setObjectName(QStringLiteral("barra_status"));
    barra_status->setFixedHeight(24);
    nome_programa = new QLabel(titulo_programa, barra_status);
    nome_programa->setAlignment(Qt::AlignCenter);
    tamanho_projeto = new QLabel(barra_status);
    musicas_selecionadas = new QLabel(barra_status);
    // Each pane is paired with its design width in pixels.
    const QList<QPair<QLabel*, int>> paineis{
        {nome_programa, 169}, {tamanho_projeto, 280}, {musicas_selecionadas, 172}};
    for (const auto& [painel, largura] : paineis) {
        // A pane grows when its text needs more room than the design width.
        painel->setMinimumWidth(largura);
        painel->setFrameShape(QFrame::StyledPanel);
        painel->setFrameShadow(QFrame::Sunken);
        // The panes go into the normal section of the status bar, where a temporary message hides
        // them while it is shown.
        barra_status->addWidget(painel);
    }
}
