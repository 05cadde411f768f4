/*
 * Builds the main window and runs its life cycle. The constructor creates the controls, actions,
 * menus and toolbar, wires the signals, and then FormCreate restores the geometry and language.
 * The first showEvent runs FormShow once: it opens the start project and, after the event loop
 * turns, picks the tree's folder. The track selection lives in faixas_ and is copied to and from
 * the table view, with espelhando_ keeping each side from echoing back into the other. Action
 * enabling and the caption are recomputed through single-shot timers that merge bursts of signals
 * into one call, and closing writes the geometry and the tree folder to the settings.
 */
#include "app/frm_principal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "platform/erro.h"
#include "settings/lembrancas.h"
#include "tracklist/faixa.h"
#include "tracklist/funcoes.h"
#include "widgets/modelo_arvore_pastas.h"
#include "widgets/ui_lista_faixas.h"

using namespace korvan;

namespace {

// Design size in pixels. The folder panel's width and the track panel's height below are parts of
// it, so with the defaults the file list gets 824 - 303 = 521 px across and the upper area gets
// 688 - 277 = 411 px down.
constexpr int largura_projeto = 824;
constexpr int altura_projeto = 688;
constexpr int largura_minima = 760;
constexpr int largura_pastas = 303;
constexpr int altura_faixas = 277;

// The braces put y first: the rectangle's first member is the top and the second is the left, as
// the panel values in FormCreate and aplicar_posicoes's use of j.left and j.top also show.
retangulo retangulo_de(const QRect& r) {
    return {r.y(), r.x(), r.width(), r.height()};
}

}  // namespace

// projeto_ receives faixas_ and lerid_, and historico_ receives faixas_; the header declares all
// of these before them, so they are already constructed when passed. leitura_pastas_ is parented
// to the window, so Qt deletes it with the window.
Tform_principal_korvan::Tform_principal_korvan(interacao& ui, const QString& projeto_inicial,
                                               QWidget* pai)
    : QMainWindow(pai),
      executar_modal([](QDialog& dialogo) { return dialogo.exec(); }),
      ui_(ui),
      projeto_inicial_(projeto_inicial),
      projeto_(faixas_, ui, lerid_),
      historico_(faixas_),
      leitura_pastas_(new leitura_pastas(this)) {
    setObjectName(QStringLiteral("form_principal_korvan"));
    setWindowTitle(titulo_programa);
    // The order matters. Menus and toolbar buttons take the actions, the toolbar's list button
    // takes a popup menu built in criar_menus, ligar_eventos needs every control, and FormCreate
    // puts geometry and texts on all of them.
    criar_controles();
    criar_acoes();
    criar_menus();
    criar_barra_ferramentas();
    ligar_eventos();
    FormCreate();
}

Tform_principal_korvan::~Tform_principal_korvan() {
    // A folder opened in the tree on a volume that stopped answering must not keep the window
    // from closing.
    descartar_modelo(modelo_pastas);
}

void Tform_principal_korvan::FormCreate() {
    // The alert panel stays hidden until mostrar_alertas has lines to show.
    panel_alerta->hide();
    // The design size, centred on the screen, is what a missing or unreadable setting keeps.
    posicoes_janela projeto_tela;
    QRect janela(0, 0, largura_projeto, altura_projeto);
    // With no primary screen the window keeps its 0,0 origin.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        janela.moveCenter(tela->availableGeometry().center());
    projeto_tela.formulario_principal = retangulo_de(janela);
    // The folder panel spans the full window height at the left; the file list starts where it
    // ends, at x = 303.
    projeto_tela.painel_geral01 = {0, 0, largura_pastas, janela.height()};
    projeto_tela.painel_lista = {0, largura_pastas, janela.width() - largura_pastas,
                                 janela.height()};
    projeto_tela.painel_geral02 = {0, 0, janela.width(), altura_faixas};
    // A stored geometry replaces these values whole; the defaults apply only where
    // carregar_posicoes has nothing usable.
    aplicar_posicoes(carregar_posicoes(projeto_tela));
    setMinimumWidth(largura_minima);
    exibir_form_video = ler_exibir_tutorial();
    // The translation runs last, while the window is still hidden, so aplicar_idioma skips the
    // status labels; FormShow's refreshers fill them.
    carregar_traducao();
}

void Tform_principal_korvan::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // showEvent fires again after every hide or restore, and mostrada_ limits FormShow to the
    // first one.
    if (mostrada_) return;
    mostrada_ = true;
    FormShow();
}

void Tform_principal_korvan::FormShow() {
    lista_diretorios->clearSelection();
    atualizar_acoes();
    atualizar_total_arquivos();
    nome_programa->setText(titulo_programa);
    // The argument is opened only when it names an existing regular file; anything else leaves the
    // empty project.
    if (!projeto_inicial_.isEmpty() && QFileInfo(projeto_inicial_).isFile())
        projeto_.abrir_projeto(projeto_inicial_);
    // A copy cut off last time may have left a track half written on a medium.
    avisar_gravacoes_interrompidas();
    // These refreshers run after the possible open, so the caption, size and counts describe the
    // loaded project.
    atualizar_titulo();
    atualizar_status_projeto();
    atualizar_selecionadas();
    preencher_recentes();
    // The tree reads the disk and asks the desktop's theme for its icons: once the window is on the
    // screen, and only if the user has not chosen a folder by then.
    QTimer::singleShot(0, this, [this] {
        // A valid current index means the user already clicked a folder while the timer waited,
        // and that choice is kept.
        if (!lista_diretorios->currentIndex().isValid()) selecionar_pasta_inicial();
    });
}

void Tform_principal_korvan::selecionar_pasta_inicial() {
    const QModelIndex indice = modelo_pastas->index(pasta_inicial_arvore());
    // Setting the current index emits currentChanged, which ligar_eventos routes to
    // lista_diretoriosChange; that is what lists the folder's files.
    lista_diretorios->setCurrentIndex(indice);
    lista_diretorios->expand(indice);
    lista_diretorios->scrollTo(indice);
}

// The folder chosen last time; on the first start (or when it is gone) the user's music folder,
// where the files to add usually are, else the home folder.
QString Tform_principal_korvan::pasta_inicial_arvore() const {
    const QString lembrada = ler_pasta_arvore();
    // A remembered folder that was deleted or unmounted since the last run fails isDir and falls
    // through to the music folder.
    if (!lembrada.isEmpty() && QFileInfo(lembrada).isDir()) return lembrada;
    const QString musicas = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    return !musicas.isEmpty() && QFileInfo(musicas).isDir() ? musicas : QDir::homePath();
}

void Tform_principal_korvan::closeEvent(QCloseEvent* evento) {
    // Disabled means a long operation is running under the waiting window and still uses the
    // track list: closing now would empty the list under it.
    if (!isEnabled()) {
        evento->ignore();
        return;
    }
    // perguntar_salvar decides whether the close goes on, for example after the user cancels its
    // question.
    const bool pode_fechar = projeto_.perguntar_salvar();
    // The geometry is kept whether the close goes on or not.
    gravar_posicoes();
    if (pode_fechar) {
        evento->accept();
    } else {
        evento->ignore();
    }
}

void Tform_principal_korvan::ligar_eventos() {
    connect(&projeto_, &projeto::titulo_alterado, this, &Tform_principal_korvan::atualizar_titulo);
    // Qt calls the three receivers of lista_substituida in connection order. The caption is only
    // scheduled here, so it is worked out after the history is cleared.
    connect(&projeto_, &projeto::lista_substituida, this, &Tform_principal_korvan::agendar_titulo);
    connect(&projeto_, &projeto::lista_substituida, this,
            &Tform_principal_korvan::projeto_substituido);
    connect(&projeto_, &projeto::projeto_fechado, panel_alerta, &QWidget::hide);
    // Steps of another project's list would put its rows into this one.
    connect(&projeto_, &projeto::lista_substituida, &historico_, &historico_faixas::limpar);
    // Undo and Redo are enabled only from the history's state; atualizar_acoes never touches them.
    connect(&historico_, &historico_faixas::alterado, this, [this] {
        desfazer_edicao->setEnabled(historico_.pode_desfazer());
        refazer_edicao->setEnabled(historico_.pode_refazer());
        nomear_desfazer_refazer();
        agendar_titulo();
    });

    connect(&faixas_, &modelo_faixas::selecao_alterada, this,
            &Tform_principal_korvan::espelhar_selecao_faixas);
    connect(&faixas_, &modelo_faixas::primeira_visivel_alterada, this, [this](int linha) {
        // Puts the model's first visible row at the top of the view.
        lista_musicas_mp3->scrollTo(faixas_.index(linha, 0), QAbstractItemView::PositionAtTop);
    });
    // Every change in the number or order of rows schedules the same refresh, so a burst of
    // inserts costs one evaluation of the rules.
    for (auto sinal : {&modelo_faixas::rowsInserted, &modelo_faixas::rowsRemoved})
        connect(&faixas_, sinal, this, &Tform_principal_korvan::agendar_acoes);
    connect(&faixas_, &modelo_faixas::modelReset, this, &Tform_principal_korvan::agendar_acoes);
    connect(&faixas_, &modelo_faixas::layoutChanged, this, &Tform_principal_korvan::agendar_acoes);
    connect(&faixas_, &modelo_faixas::selecao_alterada, this,
            &Tform_principal_korvan::agendar_acoes);
    // A selection made by the user takes effect on the actions at once, before the next click.
    connect(musicas_listadas, &QListWidget::itemSelectionChanged, this,
            &Tform_principal_korvan::atualizar_acoes);

    QItemSelectionModel* selecao = lista_musicas_mp3->selectionModel();
    connect(selecao, &QItemSelectionModel::selectionChanged, this,
            &Tform_principal_korvan::selecao_da_vista_mudou);
    connect(selecao, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                // While the model's selection is being copied onto the view, the view's
                // current-row change must not be written back as a new focus.
                if (!espelhando_) faixas_.definir_foco(atual.row());
            });
    connect(lista_musicas_mp3, &QTableView::clicked, this,
            &Tform_principal_korvan::lista_musicas_mp3Click);
    connect(lista_musicas_mp3, &QTableView::doubleClicked, this,
            &Tform_principal_korvan::lista_musicas_mp3DblClick);
    connect(lista_musicas_mp3, &QWidget::customContextMenuRequested, this, [this](QPoint p) {
        // Refreshes the enabling first, because a scheduled refresh may still be pending when the
        // menu opens.
        atualizar_acoes();
        menu_listamusicasadd->popup(lista_musicas_mp3->viewport()->mapToGlobal(p));
    });
    connect(dragdrop, &alvo_soltar::arquivos_soltos, this,
            &Tform_principal_korvan::dragdropFMDragDrop);
    connect(dragdrop, &alvo_soltar::linhas_arrastadas, this,
            &Tform_principal_korvan::faixas_arrastadas);

    connect(musicas_listadas, &QWidget::customContextMenuRequested, this, [this](QPoint p) {
        atualizar_acoes();
        pop_musicas_listadas->popup(musicas_listadas->viewport()->mapToGlobal(p));
    });
    connect(lista_diretorios->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &Tform_principal_korvan::lista_diretoriosChange);
    connect(remove_list, &QCheckBox::clicked, this, &Tform_principal_korvan::remove_listClick);
    connect(leitura_pastas_, &leitura_pastas::lida, this, &Tform_principal_korvan::pasta_lida);
    connect(bt_fecharalerta, &QToolButton::clicked, this,
            &Tform_principal_korvan::bt_fecharalertaClick);
    connect(lista_alerta, &QListWidget::itemClicked, this,
            &Tform_principal_korvan::lista_alertaClick);
}

void Tform_principal_korvan::agendar_acoes() {
    // While one refresh is pending, further requests fold into it: fifty rowsInserted signals from
    // one paste lead to one atualizar_acoes call. The flag is cleared before the call, so a change
    // made during it schedules a new refresh.
    if (acoes_agendadas_) return;
    acoes_agendadas_ = true;
    QTimer::singleShot(0, this, [this] {
        acoes_agendadas_ = false;
        atualizar_acoes();
    });
}

void Tform_principal_korvan::agendar_titulo() {
    // Same coalescing as agendar_acoes, for the caption and its unsaved-changes comparison.
    if (titulo_agendado_) return;
    titulo_agendado_ = true;
    QTimer::singleShot(0, this, [this] {
        titulo_agendado_ = false;
        atualizar_titulo();
    });
}

void Tform_principal_korvan::atualizar_titulo() {
    const QString titulo = projeto_.titulo_janela();
    setWindowTitle(projeto_.alterado() ? QStringLiteral("*") + titulo : titulo);
}

// Status refreshers.

void Tform_principal_korvan::atualizar_selecionadas() {
    var_selecionadas = faixas_.quantidade_selecionadas();
    musicas_selecionadas->setText(
        lerid_.formatar(entrada::faixas_selecionadas, {var_selecionadas}));
}

void Tform_principal_korvan::atualizar_total_arquivos() {
    var_totalmusicas = musicas_listadas->count();
    // While a folder is being read, the count is still stored but the label says the folder is
    // being read.
    total_musicas->setText(lendo_pasta()
                               ? lerid_(entrada::lendo_pasta)
                               : lerid_.formatar(entrada::musicas_na_pasta, {var_totalmusicas}));
    atualizar_selecionadas();
}

void Tform_principal_korvan::atualizar_status_projeto() {
    var_totalmusicasprojetos = faixas_.quantidade();
    var_tamanhoprojeto = formatar_tamanho(faixas_.tamanho_total());
    tamanho_projeto->setText(
        lerid_.formatar(entrada::tamanho_projeto, {var_totalmusicasprojetos, var_tamanhoprojeto}));
}

void Tform_principal_korvan::projeto_substituido() {
    // With hiding on, the file list follows the project that is now open.
    if (remove_list->isChecked() && !diretorio_escolhido->text().isEmpty())
        atualizar_lista_arquivos();
    atualizar_total_arquivos();
    atualizar_status_projeto();
}

// The track list's selection lives in the model; the list control mirrors it both ways.

void Tform_principal_korvan::espelhar_selecao_faixas() {
    // Guards against re-entry. The select and setCurrentIndex calls below emit the view's signals,
    // and those return at once while espelhando_ is set.
    if (espelhando_) return;
    espelhando_ = true;
    QItemSelection selecao;
    const int n = faixas_.quantidade();
    // Joins runs of selected rows into ranges. With rows 2, 3, 4 and 7 selected, this builds two
    // ranges, rows 2-4 and row 7, each covering columns 0 to 3.
    for (int i = 0; i < n; ++i) {
        if (!faixas_.selecionada(i)) continue;
        int fim = i;
        while (fim + 1 < n && faixas_.selecionada(fim + 1)) ++fim;
        selecao.select(faixas_.index(i, 0), faixas_.index(fim, 3));
        i = fim;
    }
    QItemSelectionModel* modelo = lista_musicas_mp3->selectionModel();
    // ClearAndSelect drops whatever the view had selected, so the view ends up holding exactly the
    // model's selection.
    modelo->select(selecao, QItemSelectionModel::ClearAndSelect);
    const int atual = faixas_.linha_atual();
    // NoUpdate moves the focus row without changing the selection just set. A negative value means
    // no current row, and the view's focus is then left as it is.
    if (atual >= 0) modelo->setCurrentIndex(faixas_.index(atual, 0), QItemSelectionModel::NoUpdate);
    espelhando_ = false;
}

void Tform_principal_korvan::selecao_da_vista_mudou() {
    if (espelhando_) return;
    espelhando_ = true;
    const QItemSelectionModel* modelo = lista_musicas_mp3->selectionModel();
    for (int i = 0; i < faixas_.quantidade(); ++i) {
        const bool marcada = modelo->isRowSelected(i, QModelIndex());
        // Only rows whose state differs are touched. Any selecao_alterada that selecionar emits
        // reaches espelhar_selecao_faixas while espelhando_ is still set, so it does nothing.
        if (faixas_.selecionada(i) != marcada) faixas_.selecionar(i, marcada);
    }
    espelhando_ = false;
    atualizar_selecionadas();
    atualizar_acoes();
}

void Tform_principal_korvan::lista_musicas_mp3Click() {
    atualizar_selecionadas();
}

// Geometry.

posicoes_janela Tform_principal_korvan::posicoes_atuais() const {
    posicoes_janela p;
    const bool normal = !estado_nao_normal(windowState());
    // When maximized or otherwise not normal, normalGeometry keeps the restored size rather than
    // the screen-filling one.
    p.formulario_principal = retangulo_de(normal ? geometry() : normalGeometry());
    p.maximizado = !normal;
    p.painel_lista = retangulo_de(painel_lista->geometry());
    p.painel_geral01 = retangulo_de(p_geral01->geometry());
    p.painel_geral02 = retangulo_de(p_geral02->geometry());
    return p;
}

void Tform_principal_korvan::aplicar_posicoes(const posicoes_janela& p) {
    const retangulo& j = p.formulario_principal;
    // Sets the geometry before the window state, so that un-maximizing returns to this rectangle.
    setGeometry(j.left, j.top, j.width, j.height);
    // The panels docked with a size bar keep their size; the file list takes the rest.
    divisor_horizontal->setSizes(
        {p.painel_geral01.width, std::max(1, j.width - p.painel_geral01.width)});
    divisor_vertical->setSizes(
        {std::max(1, j.height - p.painel_geral02.height), p.painel_geral02.height});
    setWindowState(p.maximizado ? Qt::WindowMaximized : Qt::WindowNoState);
}

void Tform_principal_korvan::gravar_posicoes() {
    try {
        salvar_posicoes(posicoes_atuais());
        // The tree folder is written only once one was chosen; an empty field leaves the stored
        // folder alone.
        if (!diretorio_escolhido->text().isEmpty())
            salvar_pasta_arvore(diretorio_escolhido->text());
    } catch (const erro_korvan& erro) {
        // Not being able to keep the geometry must not keep the program from closing.
        ui_.mensagem(erro.texto(), icone_mensagem::erro, botao_ok);
    }
}
