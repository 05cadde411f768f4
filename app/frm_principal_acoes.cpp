// The main window's actions with their enabling rules, its menus, toolbar and shortcuts, and the
// texts of the translation table put on all of them.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <tuple>

#include "app/frm_principal.h"
#include "app/regras_acoes.h"
#include "app/ui_acoes_edicao.h"
#include "widgets/ui_icones.h"
#include "settings/entradas.h"

using namespace korvan;

namespace {

// Creates an action with no text; aplicar_idioma gives it one. The window owns it through its
// parent. The object name lets the action be looked up by name, and a shortcut is set only when
// one is passed.
QAction* nova_acao(QObject* dono, const char* nome, const QIcon& icone = QIcon(),
                   const QKeySequence& atalho = QKeySequence()) {
    auto* acao = new QAction(icone, QString(), dono);
    acao->setObjectName(QString::fromLatin1(nome));
    if (!atalho.isEmpty()) acao->setShortcut(atalho);
    return acao;
}

void definir_tecla_padrao(QAction* acao, QKeySequence::StandardKey tecla,
                          const QKeySequence& usual) {
    // keyBindings returns the platform's keys for the standard key, possibly several. For example,
    // where a desktop names no key for SaveAs, the list is empty and Ctrl+Shift+S is used instead.
    const QList<QKeySequence> do_desktop = QKeySequence::keyBindings(tecla);
    acao->setShortcuts(do_desktop.isEmpty() ? QList<QKeySequence>{usual} : do_desktop);
}

// A toolbar button with its image over its caption that runs an action and follows its enabling.
QToolButton* botao(QToolBar* barra, const char* nome, QAction* acao, int largura = 65) {
    // The button is linked by hand rather than given the action as its default action, so it keeps
    // its own caption without the Alt marker (set in aplicar_idioma) while still running the
    // action.
    auto* b = new QToolButton(barra);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIconSize(QSize(24, 24));
    // The width is fixed per button, 65 px by default; bt_lista asks for 112 px to fit its caption
    // beside the drop-down arrow.
    b->setFixedSize(largura, 55);
    b->setAutoRaise(true);
    // A null action makes a plain button; the caller gives it an icon and a menu itself.
    if (acao) {
        b->setIcon(acao->icon());
        QObject::connect(b, &QToolButton::clicked, acao, &QAction::trigger);
        // QAction::changed fires on any property change, text included, and the lambda reads
        // isEnabled each time. Passing b as the context object ends the connection when the button
        // is destroyed.
        QObject::connect(acao, &QAction::changed, b,
                         [b, acao] { b->setEnabled(acao->isEnabled()); });
    }
    barra->addWidget(b);
    return b;
}

}  // namespace

void Tform_principal_korvan::criar_acoes() {
    novo_arq = nova_acao(this, "novo_arq", icone_acao("document-new", desenho_icone::novo));
    abrir_arquivo =
        nova_acao(this, "abrir_arquivo", icone_acao("document-open", desenho_icone::abrir));
    salvar = nova_acao(this, "salvar", icone_acao("document-save", desenho_icone::salvar));
    salvar_arquivo_como = nova_acao(this, "salvar_arquivo_como",
                                    icone_acao("document-save-as", desenho_icone::salvar));
    adicionar_musicas =
        nova_acao(this, "adicionar_musicas", icone_acao("list-add", desenho_icone::adicionar));
    selecionar_tudo_lista =
        nova_acao(this, "selecionar_tudo_lista",
                  icone_acao("edit-select-all", desenho_icone::selecionar_tudo));
    // Has no icon: it appears only in the file list's context menu.
    selecionar_tudo_none = nova_acao(this, "selecionar_tudo_none");
    remover_faixa =
        nova_acao(this, "remover_faixa", icone_acao("list-remove", desenho_icone::remover),
                  QKeySequence(Qt::Key_Delete));
    subir_faixa = nova_acao(this, "subir_faixa", icone_acao("go-up", desenho_icone::subir),
                            QKeySequence(Qt::ALT | Qt::Key_Up));
    descer_faixa = nova_acao(this, "descer_faixa", icone_acao("go-down", desenho_icone::descer),
                             QKeySequence(Qt::ALT | Qt::Key_Down));
    mover_faixa = nova_acao(this, "mover_faixa", icone_acao("go-jump", desenho_icone::mover),
                            QKeySequence(Qt::Key_F5));
    select_all_lista = nova_acao(this, "select_all_lista",
                                 icone_acao("edit-select-all", desenho_icone::selecionar_tudo));
    localizar_faixa =
        nova_acao(this, "localizar_faixa", icone_acao("edit-find", desenho_icone::localizar),
                  QKeySequence(Qt::Key_F4));
    substituir_arquivo = nova_acao(this, "substituir_arquivo",
                                   icone_acao("edit-find-replace", desenho_icone::substituir),
                                   QKeySequence(Qt::Key_F3));
    renomear_arquivo =
        nova_acao(this, "renomear_arquivo", icone_acao("edit-rename", desenho_icone::renomear),
                  QKeySequence(Qt::Key_F2));
    auto_renomeacao = nova_acao(this, "auto_renomeacao",
                                icone_acao("tools-check-spelling", desenho_icone::auto_renomear));
    editar_estrutura =
        nova_acao(this, "editar_estrutura", icone_acao("view-list-tree", desenho_icone::estrutura));
    reproduzir =
        nova_acao(this, "reproduzir", icone_acao("media-playback-start", desenho_icone::reproduzir),
                  QKeySequence(Qt::Key_F6));
    copiar_arquivos = nova_acao(this, "copiar_arquivos",
                                icone_acao("drive-removable-media", desenho_icone::copiar));
    gerar_lista =
        nova_acao(this, "gerar_lista", icone_acao("x-office-document", desenho_icone::lista));
    // The copy drawing also serves as the fallback image for the window of the order on the
    // medium.
    ordem_midia =
        nova_acao(this, "ordem_midia", icone_acao("view-sort-ascending", desenho_icone::copiar));
    // The desktop's own keys for these, so they match every other program on it; where the
    // desktop names none (some give no key to Save as or Quit), the usual one.
    const QList<std::tuple<QAction*, QKeySequence::StandardKey, QKeySequence>> teclas_padrao{
        {novo_arq, QKeySequence::New, QKeySequence(QStringLiteral("Ctrl+N"))},
        {abrir_arquivo, QKeySequence::Open, QKeySequence(QStringLiteral("Ctrl+O"))},
        {salvar, QKeySequence::Save, QKeySequence(QStringLiteral("Ctrl+S"))},
        {salvar_arquivo_como, QKeySequence::SaveAs, QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
    };
    // Applies the desktop's key for each of the four file commands, or the usual one where the
    // desktop gives none.
    for (const auto& [acao, tecla, usual] : teclas_padrao) definir_tecla_padrao(acao, tecla, usual);
    desfazer_edicao =
        nova_acao(this, "desfazer_edicao", icone_acao("edit-undo", desenho_icone::desfazer));
    // Undo follows the same rule: the desktop's key, else Ctrl+Z.
    definir_tecla_padrao(desfazer_edicao, QKeySequence::Undo,
                         QKeySequence(QStringLiteral("Ctrl+Z")));
    refazer_edicao =
        nova_acao(this, "refazer_edicao", icone_acao("edit-redo", desenho_icone::refazer));
    // Both usual keys, whichever the desktop prefers: users come with either habit.
    refazer_edicao->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    // Both stay disabled until the history reports a step; the handler in ligar_eventos switches
    // them.
    desfazer_edicao->setEnabled(false);
    refazer_edicao->setEnabled(false);
    // The text-editing actions and their popup menu come from acoes_edicao; the window keeps only
    // a pointer to the menu.
    acoes_texto = new acoes_edicao(this);
    pop_edit_geral = acoes_texto->pop_edit_geral;

    Sair1 = nova_acao(this, "Sair1", icone_acao("application-exit", desenho_icone::sair));
    // Quit gets the desktop's key, else Ctrl+Q.
    definir_tecla_padrao(Sair1, QKeySequence::Quit, QKeySequence(QStringLiteral("Ctrl+Q")));
    SemFormatao1 =
        nova_acao(this, "SemFormatao1", icone_acao("text-x-generic", desenho_icone::texto));
    DefinirIdioma1 = nova_acao(this, "DefinirIdioma1",
                               icone_acao("preferences-desktop-locale", desenho_icone::idioma));
    Ajuda2 = nova_acao(this, "Ajuda2", icone_acao("help-contents", desenho_icone::ajuda),
                       QKeySequence(Qt::Key_F1));
    Sobre1 = nova_acao(this, "Sobre1", icone_acao("help-about", desenho_icone::sobre));

    // Maps each action to the member function it runs, so one loop does every connection.
    const QList<QPair<QAction*, void (Tform_principal_korvan::*)()>> execucoes{
        {novo_arq, &Tform_principal_korvan::novo_arqExecute},
        {desfazer_edicao, &Tform_principal_korvan::desfazer_edicaoExecute},
        {refazer_edicao, &Tform_principal_korvan::refazer_edicaoExecute},
        {abrir_arquivo, &Tform_principal_korvan::abrir_arquivoExecute},
        {salvar, &Tform_principal_korvan::salvarExecute},
        {salvar_arquivo_como, &Tform_principal_korvan::salvar_arquivo_comoExecute},
        {adicionar_musicas, &Tform_principal_korvan::adicionar_musicasExecute},
        {selecionar_tudo_lista, &Tform_principal_korvan::selecionar_tudo_listaExecute},
        {selecionar_tudo_none, &Tform_principal_korvan::selecionar_tudo_noneExecute},
        {remover_faixa, &Tform_principal_korvan::remover_faixaExecute},
        {subir_faixa, &Tform_principal_korvan::subir_faixaExecute},
        {descer_faixa, &Tform_principal_korvan::descer_faixaExecute},
        {mover_faixa, &Tform_principal_korvan::mover_faixaExecute},
        {select_all_lista, &Tform_principal_korvan::select_all_listaExecute},
        {localizar_faixa, &Tform_principal_korvan::localizar_faixaExecute},
        {substituir_arquivo, &Tform_principal_korvan::substituir_arquivoExecute},
        {renomear_arquivo, &Tform_principal_korvan::renomear_arquivoExecute},
        {auto_renomeacao, &Tform_principal_korvan::auto_renomeacaoExecute},
        {editar_estrutura, &Tform_principal_korvan::editar_estruturaExecute},
        {reproduzir, &Tform_principal_korvan::reproduzirExecute},
        {copiar_arquivos, &Tform_principal_korvan::copiar_arquivosExecute},
        {ordem_midia, &Tform_principal_korvan::ordem_midiaExecute},
        {gerar_lista, &Tform_principal_korvan::gerar_listaExecute},
        {Sair1, &Tform_principal_korvan::Sair1Click},
        {SemFormatao1, &Tform_principal_korvan::SemFormatao1Click},
        {DefinirIdioma1, &Tform_principal_korvan::DefinirIdioma1Click},
        {Ajuda2, &Tform_principal_korvan::Ajuda2Click},
        {Sobre1, &Tform_principal_korvan::Sobre1Click},
    };
    // The init-capture copies the member pointer out of the structured binding, which a lambda
    // cannot capture by name before C++20. triggered's checked flag is dropped.
    for (const auto& [acao, executar] : execucoes)
        connect(acao, &QAction::triggered, this,
                [this, executar = executar] { (this->*executar)(); });
}

void Tform_principal_korvan::criar_menus() {
    QMenuBar* menu_principal = menuBar();
    menu_principal->setObjectName(QStringLiteral("menu_principal"));
    // Menu titles start empty; aplicar_idioma sets them.
    Arquivo1 = menu_principal->addMenu(QString());
    Arquivo1->addAction(novo_arq);
    Arquivo1->addSeparator();
    Arquivo1->addAction(abrir_arquivo);
    menu_recentes = Arquivo1->addMenu(QString());
    menu_recentes->setObjectName(QStringLiteral("menu_recentes"));
    // The recent projects are rebuilt each time the File menu opens, so a project saved from
    // another window shows up without a restart.
    connect(Arquivo1, &QMenu::aboutToShow, this, &Tform_principal_korvan::preencher_recentes);
    Arquivo1->addSeparator();
    Arquivo1->addActions({salvar, salvar_arquivo_como});
    Arquivo1->addSeparator();
    Arquivo1->addAction(Sair1);

    Edies1 = menu_principal->addMenu(QString());
    Edies1->addActions({desfazer_edicao, refazer_edicao});
    Edies1->addSeparator();
    Edies1->addAction(reproduzir);
    Edies1->addSeparator();
    Edies1->addActions(
        {substituir_arquivo, remover_faixa, renomear_arquivo, localizar_faixa, mover_faixa});
    Edies1->addSeparator();
    Edies1->addActions({auto_renomeacao, editar_estrutura});
    SelecionarTudo2 =
        Edies1->addMenu(icone_acao("edit-select-all", desenho_icone::selecionar_tudo), QString());
    SelecionarTudo2->addActions({selecionar_tudo_lista, select_all_lista});

    Lista1 = menu_principal->addMenu(QString());
    GerarListaMsicas1 = Lista1->addMenu(gerar_lista->icon(), QString());
    GerarListaMsicas1->addActions({gerar_lista, SemFormatao1});

    Ferramentas1 = menu_principal->addMenu(QString());
    Ferramentas1->addAction(ordem_midia);

    Opes1 = menu_principal->addMenu(QString());
    Opes1->addAction(DefinirIdioma1);

    Ajuda1 = menu_principal->addMenu(QString());
    Ajuda1->addActions({Ajuda2, Sobre1});

    // The popup menus reuse the same QAction objects as the menu bar, so one setEnabled in
    // atualizar_acoes governs every place an action appears.
    menu_listamusicasadd = new QMenu(this);
    menu_listamusicasadd->addAction(reproduzir);
    menu_listamusicasadd->addSeparator();
    menu_listamusicasadd->addActions({select_all_lista, remover_faixa, mover_faixa, localizar_faixa,
                                      substituir_arquivo, renomear_arquivo});

    pop_musicas_listadas = new QMenu(this);
    // The file list's popup holds select-all, select-none and add, the actions that act on the
    // files rather than the tracks.
    pop_musicas_listadas->addActions({selecionar_tudo_lista, selecionar_tudo_none});
    pop_musicas_listadas->addSeparator();
    pop_musicas_listadas->addAction(adicionar_musicas);

    pop_gerar_lista = new QMenu(this);
    // Used by the toolbar's list button as its drop-down.
    pop_gerar_lista->addActions({gerar_lista, SemFormatao1});
}

void Tform_principal_korvan::criar_barra_ferramentas() {
    barra_ferramentas = addToolBar(QString());
    barra_ferramentas->setObjectName(QStringLiteral("barra_ferramentas"));
    barra_ferramentas->setMovable(false);
    barra_ferramentas->setFloatable(false);
    // The toolbar is fixed in place and height, fitting the 55 px buttons.
    barra_ferramentas->setFixedHeight(66);
    barra_ferramentas->setIconSize(QSize(24, 24));
    // Hiding the toggle action, together with NoContextMenu on the window, leaves the user no way
    // to hide the toolbar.
    barra_ferramentas->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    bt_novo = botao(barra_ferramentas, "bt_novo", novo_arq);
    bt_salvar = botao(barra_ferramentas, "bt_salvar", salvar);
    bt_abrir = botao(barra_ferramentas, "bt_abrir", abrir_arquivo);
    barra_ferramentas->addSeparator();
    bt_add = botao(barra_ferramentas, "bt_add", adicionar_musicas);
    bt_remover = botao(barra_ferramentas, "bt_remover", remover_faixa);
    barra_ferramentas->addSeparator();
    bt_descer = botao(barra_ferramentas, "bt_descer", descer_faixa);
    bt_subir = botao(barra_ferramentas, "bt_subir", subir_faixa);
    barra_ferramentas->addSeparator();
    bt_copiar = botao(barra_ferramentas, "bt_copiar", copiar_arquivos);
    // Has no action: clicking it only opens the list menu.
    bt_lista = botao(barra_ferramentas, "bt_lista", nullptr, 112);
    bt_lista->setIcon(gerar_lista->icon());
    bt_lista->setMenu(pop_gerar_lista);
    // InstantPopup opens the menu on the first click, because the button runs nothing by itself.
    bt_lista->setPopupMode(QToolButton::InstantPopup);
    // The style puts the drop-down arrow in the bottom corner, under the end of the caption; at
    // the middle of the right edge it sits beside the image, clear of the text.
    bt_lista->setStyleSheet(
        QStringLiteral("QToolButton::menu-indicator { subcontrol-origin: padding; "
                       "subcontrol-position: right center; right: 4px; }"));
    barra_ferramentas->addSeparator();
    bt_ajuda = botao(barra_ferramentas, "bt_ajuda", Ajuda2);
}

void Tform_principal_korvan::atualizar_acoes() {
    // Gathers the counts of both lists into one value, and avaliar_acoes turns it into the enabled
    // flags. The toolbar buttons follow through the changed signal connected in botao.
    situacao_listas s;
    s.faixas = faixas_.quantidade();
    s.faixas_selecionadas = faixas_.quantidade_selecionadas();
    s.faixa_atual = faixas_.linha_atual();
    s.arquivos = musicas_listadas->count();
    // Counts the file list's selected items, which is what drives the add and the file-selection
    // actions.
    s.arquivos_selecionados = static_cast<int>(musicas_listadas->selectedItems().size());
    const acoes_habilitadas a = avaliar_acoes(s);
    adicionar_musicas->setEnabled(a.adicionar_musicas);
    selecionar_tudo_lista->setEnabled(a.selecionar_tudo_lista);
    selecionar_tudo_none->setEnabled(a.selecionar_tudo_none);
    remover_faixa->setEnabled(a.remover_faixa);
    subir_faixa->setEnabled(a.subir_faixa);
    descer_faixa->setEnabled(a.descer_faixa);
    mover_faixa->setEnabled(a.mover_faixa);
    select_all_lista->setEnabled(a.select_all_lista);
    localizar_faixa->setEnabled(a.localizar_faixa);
    substituir_arquivo->setEnabled(a.substituir_arquivo);
    renomear_arquivo->setEnabled(a.renomear_arquivo);
    auto_renomeacao->setEnabled(a.auto_renomeacao);
    editar_estrutura->setEnabled(a.editar_estrutura);
    reproduzir->setEnabled(a.reproduzir);
    copiar_arquivos->setEnabled(a.copiar_arquivos);
    // The text-editing actions keep their own rule; they are refreshed on the same occasions as
    // the list actions.
    acoes_texto->atualizar();
}

void Tform_principal_korvan::aplicar_idioma() {
    const tabela_traducao& t = lerid_;
    // Menus show the Alt key marked in the entry; toolbar buttons and captions leave it out.
    const auto m = [&t](entrada e) { return t.com_atalho(e); };
    Arquivo1->setTitle(m(entrada::menu_arquivo));
    menu_recentes->setTitle(m(entrada::menu_recentes));
    Edies1->setTitle(m(entrada::menu_edicao));
    // Undo and Redo take their texts from the history's step names, so they are named there rather
    // than set here.
    nomear_desfazer_refazer();
    Lista1->setTitle(m(entrada::menu_lista));
    Ferramentas1->setTitle(m(entrada::menu_ferramentas));
    ordem_midia->setText(m(entrada::acao_ordem_midia));
    Opes1->setTitle(m(entrada::menu_opcoes));
    Ajuda1->setTitle(m(entrada::menu_ajuda));
    Ajuda2->setText(m(entrada::menu_ajuda));
    // The Help action and its toolbar button use the same entry: the menu form for the action and
    // the plain text for the button.
    bt_ajuda->setText(t(entrada::menu_ajuda));
    novo_arq->setText(m(entrada::acao_novo));
    bt_novo->setText(t(entrada::acao_novo));
    abrir_arquivo->setText(m(entrada::acao_abrir));
    bt_abrir->setText(t(entrada::acao_abrir));
    salvar->setText(m(entrada::acao_salvar));
    bt_salvar->setText(t(entrada::acao_salvar));
    salvar_arquivo_como->setText(m(entrada::acao_salvar_como));
    Sair1->setText(m(entrada::acao_sair));
    reproduzir->setText(m(entrada::acao_reproduzir));
    substituir_arquivo->setText(m(entrada::acao_substituir_faixa));
    remover_faixa->setText(m(entrada::acao_remover_faixas));
    renomear_arquivo->setText(m(entrada::acao_renomear_faixa));
    localizar_faixa->setText(m(entrada::acao_localizar_faixas));
    mover_faixa->setText(m(entrada::acao_mover_faixas));
    auto_renomeacao->setText(m(entrada::acao_renomeacao_automatica));
    editar_estrutura->setText(m(entrada::acao_editar_estrutura));
    SelecionarTudo2->setTitle(m(entrada::menu_selecionar_tudo));
    selecionar_tudo_lista->setText(m(entrada::acao_selecionar_arquivos));
    select_all_lista->setText(m(entrada::acao_selecionar_faixas));
    GerarListaMsicas1->setTitle(m(entrada::menu_gerar_lista));
    bt_lista->setText(t(entrada::menu_gerar_lista));
    gerar_lista->setText(m(entrada::acao_lista_formatada));
    SemFormatao1->setText(m(entrada::acao_lista_sem_formatacao));
    DefinirIdioma1->setText(m(entrada::acao_definir_idioma));
    Sobre1->setText(m(entrada::acao_sobre));
    adicionar_musicas->setText(m(entrada::acao_adicionar_selecionados));
    selecionar_tudo_none->setText(m(entrada::remover_selecao_arquivos));
    bt_add->setText(t(entrada::botao_adicionar));
    bt_remover->setText(t(entrada::botao_remover));
    descer_faixa->setText(m(entrada::botao_descer));
    bt_descer->setText(t(entrada::botao_descer));
    subir_faixa->setText(m(entrada::botao_subir));
    bt_subir->setText(t(entrada::botao_subir));
    copiar_arquivos->setText(m(entrada::botao_copiar));
    bt_copiar->setText(t(entrada::botao_copiar));
    msg_diresc->setText(t(entrada::rotulo_pasta_escolhida));
    remove_list->setText(t(entrada::rotulo_ocultar_adicionados));
    // Four headers, matching columns 0 to 3, which espelhar_selecao_faixas selects across each
    // row.
    faixas_.definir_cabecalhos({t(entrada::coluna_faixa), t(entrada::coluna_musica),
                                t(entrada::coluna_tamanho), t(entrada::coluna_local)});
    msg_alerta->setText(t(entrada::alerta_titulo));
    bt_fecharalerta->setToolTip(t(entrada::alerta_fechar));
    acoes_texto->EditUndo->setText(m(entrada::texto_desfazer));
    acoes_texto->EditCopy->setText(m(entrada::texto_copiar));
    acoes_texto->EditCut->setText(m(entrada::texto_recortar));
    acoes_texto->EditPaste->setText(m(entrada::texto_colar));
    acoes_texto->EditDelete->setText(m(entrada::texto_excluir));
    acoes_texto->EditSelectAll->setText(m(entrada::texto_selecionar_tudo));
    // Before the first show the counts are not worked out yet; FormShow's refreshers fill these
    // labels.
    if (isVisible()) {
        // The values last shown; nothing is counted again.
        total_musicas->setText(t.formatar(entrada::musicas_na_pasta, {var_totalmusicas}));
        musicas_selecionadas->setText(t.formatar(entrada::faixas_selecionadas, {var_selecionadas}));
        tamanho_projeto->setText(
            t.formatar(entrada::tamanho_projeto, {var_totalmusicasprojetos, var_tamanhoprojeto}));
    }
}

void Tform_principal_korvan::nomear_desfazer_refazer() {
    const QString desfazer = historico_.nome_desfazer();
    const QString refazer = historico_.nome_refazer();
    // The menu keeps the Alt key marked in the entry.
    const auto com_passo = [this](entrada e, const QString& passo) {
        // An entry containing %s gets the step's name in its place, so a step named X yields the
        // entry's text with X where %s was.
        return lerid_.com_atalho(e).replace(QStringLiteral("%s"), passo);
    };
    // With no step to undo, the plain Undo entry is shown; Redo follows the same rule below.
    desfazer_edicao->setText(desfazer.isEmpty() ? lerid_.com_atalho(entrada::acao_desfazer)
                                                : com_passo(entrada::desfazer_passo, desfazer));
    refazer_edicao->setText(refazer.isEmpty() ? lerid_.com_atalho(entrada::acao_refazer)
                                              : com_passo(entrada::refazer_passo, refazer));
}
