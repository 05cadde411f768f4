// Building the list window: the header, the option group with the grid of terms, the generated
// list with its pop-up, the buttons with the export menu, and the texts of the translation table.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "widgets/ui_icones.h"
#include "widgets/ui_cabecalho_gradiente.h"
#include "listgen/frm_gerar_lista_mp3.h"
#include "listgen/ui_botao_cor.h"
#include "settings/entradas.h"
#include "settings/lembrancas.h"
#include "settings/ui_logotipo.h"

using namespace korvan;

namespace {

constexpr int altura_cabecalho = 83;
// One grid row for each removable term, bound to the same limit that gerar_lista.h declares, so
// the grid and the options agree on the count.
constexpr int linhas_termos = maximo_termos_remover;
// Shared by the terms grid and its label, so the label wraps inside the grid's column instead of
// widening it.
constexpr int largura_termos = 210;
constexpr int largura_botao = 96;
constexpr int altura_botao = 62;

// The object name matches the member's name, and the label is parented to pai, so Qt deletes it
// with that parent.
QLabel* rotulo(QWidget* pai, const char* nome) {
    auto* l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}

// Works for any widget type that can be built from a parent pointer: group box, line edits, combo
// boxes, color buttons and tables all come through here.
template <typename T>
T* controle(QWidget* pai, const char* nome) {
    auto* c = new T(pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

// Icon above the text, at least 96 by 62 pixels, with a fixed vertical policy so spare height in
// the column goes to its stretch and not to the buttons.
QToolButton* botao(QWidget* pai, const char* nome, const QIcon& icone) {
    auto* b = controle<QToolButton>(pai, nome);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(icone);
    b->setIconSize(QSize(24, 24));
    b->setMinimumSize(largura_botao, altura_botao);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return b;
}

// A label with the control it names: a click on the label or its mnemonic reaches the control.
QHBoxLayout* par(QLabel* l, QWidget* c) {
    l->setBuddy(c);
    // Returned without a parent: the caller's addLayout takes ownership of it.
    auto* layout = new QHBoxLayout;
    layout->setSpacing(6);
    layout->addWidget(l);
    layout->addWidget(c);
    return layout;
}

}  // namespace

// The body is built before the options group, and criar_acoes runs last because it attaches the
// export menu to bt_exportar, which criar_botoes creates.
void Tform_gerar_lista_mp3::criar_controles() {
    titulo_form = new cabecalho_gradiente(this);
    titulo_form->setFixedHeight(altura_cabecalho);
    titulo_form->definir_logo(desenhar_logotipo(32));

    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(8, 6, 8, 8);
    corpo->setSpacing(8);
    // Stretch 1 gives all spare width to the list; the button column keeps its own width.
    corpo->addWidget(criar_lista(), 1);
    corpo->addWidget(criar_botoes());

    // Zero margins let the header run from edge to edge, while margem and corpo add their own
    // 8-pixel sides.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // The border is fixed: the window takes the size its controls need in the language in use.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(titulo_form);
    // Indents the options group by the same 8 pixels as corpo, so both line up.
    auto* margem = new QVBoxLayout;
    margem->setContentsMargins(8, 0, 8, 0);
    margem->addWidget(criar_opcoes());
    layout->addLayout(margem);
    layout->addLayout(corpo, 1);
    // Must follow criar_botoes: it calls setMenu on bt_exportar.
    criar_acoes();
}

// Every control is a child of the group box. A four-column grid of options sits on the left and
// the terms column on the right.
QWidget* Tform_gerar_lista_mp3::criar_opcoes() {
    group_configuracoes = controle<QGroupBox>(this, "group_configuracoes");
    QGroupBox* g = group_configuracoes;
    label_01 = rotulo(g, "label_01");
    label_02 = rotulo(g, "label_02");
    delimitador_musica = controle<QLineEdit>(g, "delimitador_musica");
    delimitador_musica->setFixedWidth(60);
    label_03 = rotulo(g, "label_03");
    ordenar_por = controle<QComboBox>(g, "ordenar_por");
    label_04 = rotulo(g, "label_04");
    na_ordem = controle<QComboBox>(g, "na_ordem");
    label_05 = rotulo(g, "label_05");
    cor_faixa = controle<botao_cor>(g, "cor_faixa");
    label_06 = rotulo(g, "label_06");
    cor_artista = controle<botao_cor>(g, "cor_artista");
    label_07 = rotulo(g, "label_07");
    cor_musica = controle<botao_cor>(g, "cor_musica");
    label_08 = rotulo(g, "label_08");
    titulo_criar = controle<QLineEdit>(g, "titulo_criar");
    label_09 = rotulo(g, "label_09");
    modelo_exportacao = controle<QComboBox>(g, "modelo_exportacao");
    remove_artista = controle<QCheckBox>(g, "remove_artista");
    remove_musicas = controle<QCheckBox>(g, "remove_musicas");
    formata_artista = controle<QCheckBox>(g, "formata_artista");
    tipo_artista = controle<QComboBox>(g, "tipo_artista");
    formata_musica = controle<QCheckBox>(g, "formata_musica");
    tipo_musica = controle<QComboBox>(g, "tipo_musica");
    // The samples show each letter case by example and are never translated, so aplicar_textos
    // does not touch these two combo boxes.
    for (QComboBox* tipo : {tipo_artista, tipo_musica})
        tipo->addItems({QStringLiteral("aaa"), QStringLiteral("Aaa"), QStringLiteral("AAA")});
    label_11 = rotulo(g, "label_11");
    lista_remover = controle<QTableWidget>(g, "lista_remover");
    // A fixed number of rows in one stretched column, with no header: each cell holds one term.
    lista_remover->setRowCount(linhas_termos);
    lista_remover->setColumnCount(1);
    lista_remover->horizontalHeader()->hide();
    lista_remover->horizontalHeader()->setStretchLastSection(true);
    // Row height follows the window's font plus 6 pixels, and the fixed mode stops the user from
    // resizing rows by dragging.
    lista_remover->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lista_remover->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    lista_remover->setFixedWidth(largura_termos);
    // With Tab navigation off, Tab leaves the grid for the next control instead of moving from
    // cell to cell.
    lista_remover->setTabKeyNavigation(false);

    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(6);
    // Column 0 holds the labels. Columns 1 to 3 hold the controls, which span all three unless
    // they share a row.
    grade->addWidget(label_01, 0, 0);
    auto* delimitador = new QHBoxLayout;
    delimitador->setSpacing(8);
    delimitador->addWidget(delimitador_musica);
    delimitador->addWidget(label_02, 1);
    // label_01 names the line edit even though label_02, the hint, stands between them in the same
    // cell.
    label_01->setBuddy(delimitador_musica);
    grade->addLayout(delimitador, 0, 1, 1, 3);
    grade->addWidget(label_03, 1, 0);
    grade->addWidget(ordenar_por, 1, 1);
    label_03->setBuddy(ordenar_por);
    // The order label and its combo share columns 2 and 3, aligned left so they stay next to each
    // other.
    grade->addLayout(par(label_04, na_ordem), 1, 2, 1, 2, Qt::AlignLeft);
    grade->addWidget(label_08, 2, 0);
    grade->addWidget(titulo_criar, 2, 1, 1, 3);
    label_08->setBuddy(titulo_criar);
    grade->addWidget(label_09, 3, 0);
    grade->addWidget(modelo_exportacao, 3, 1, 1, 3);
    label_09->setBuddy(modelo_exportacao);
    auto* cores = new QHBoxLayout;
    cores->setSpacing(14);
    cores->addLayout(par(label_05, cor_faixa));
    cores->addLayout(par(label_06, cor_artista));
    cores->addLayout(par(label_07, cor_musica));
    cores->addStretch();
    // The three color pairs span the whole width, and the stretch keeps them packed on the left.
    grade->addLayout(cores, 4, 0, 1, 4);
    grade->addWidget(remove_artista, 5, 0, 1, 2);
    grade->addWidget(remove_musicas, 5, 2, 1, 2);
    auto* artista = new QHBoxLayout;
    artista->addWidget(formata_artista);
    artista->addWidget(tipo_artista);
    artista->addStretch();
    grade->addLayout(artista, 6, 0, 1, 2);
    auto* musica = new QHBoxLayout;
    musica->addWidget(formata_musica);
    musica->addWidget(tipo_musica);
    musica->addStretch();
    grade->addLayout(musica, 6, 2, 1, 2);
    mais_opcoes = new QVBoxLayout;
    usar_etiquetas = controle<QCheckBox>(g, "usar_etiquetas");
    mais_opcoes->addWidget(usar_etiquetas);
    mostrar_duracoes = controle<QCheckBox>(g, "mostrar_duracoes");
    mais_opcoes->addWidget(mostrar_duracoes);
    pdf_compacto = controle<QCheckBox>(g, "pdf_compacto");
    mais_opcoes->addWidget(pdf_compacto);
    abrir_depois = controle<QCheckBox>(g, "abrir_depois");
    // Only this check box gets a starting state here, from the remembered setting; the others
    // start unchecked.
    abrir_depois->setChecked(ler_abrir_depois_de_exportar());
    mais_opcoes->addWidget(abrir_depois);
    grade->addLayout(mais_opcoes, 7, 0, 1, 4);
    // An empty row 8 takes spare height, so rows 0 to 7 stay packed at the top; column 3 takes
    // spare width.
    grade->setRowStretch(8, 1);
    grade->setColumnStretch(3, 1);

    auto* termos = new QVBoxLayout;
    termos->setSpacing(4);
    termos->addWidget(label_11);
    termos->addWidget(lista_remover, 1);
    label_11->setBuddy(lista_remover);
    label_11->setWordWrap(true);
    label_11->setFixedWidth(largura_termos);

    // Installed on the group box; the grid takes the spare width and the terms column keeps its
    // fixed width.
    auto* layout = new QHBoxLayout(g);
    layout->setSpacing(16);
    layout->addLayout(grade, 1);
    layout->addLayout(termos);
    return g;
}

QWidget* Tform_gerar_lista_mp3::criar_lista() {
    lista_edicao = controle<QTableView>(this, "lista_edicao");
    // The view shows the lista_ member without owning it, so lista_ must live as long as the
    // window.
    lista_edicao->setModel(&lista_);
    lista_edicao->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_edicao->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Read-only cells, with whole rows selected, more than one at a time.
    lista_edicao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_edicao->setShowGrid(false);
    lista_edicao->setWordWrap(false);
    lista_edicao->setAlternatingRowColors(true);
    // The view emits customContextMenuRequested instead of showing a menu by itself.
    lista_edicao->setContextMenuPolicy(Qt::CustomContextMenu);
    lista_edicao->verticalHeader()->hide();
    lista_edicao->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lowers the header's minimum so the font-based default height is not pushed up by it.
    lista_edicao->verticalHeader()->setMinimumSectionSize(1);
    lista_edicao->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    QHeaderView* cabecalho = lista_edicao->horizontalHeader();
    cabecalho->setHighlightSections(false);
    cabecalho->setStretchLastSection(true);
    // Track 60 pixels and artist 260; the last column, the title, takes the rest.
    cabecalho->resizeSection(0, 60);
    cabecalho->resizeSection(1, 260);
    lista_edicao->setMinimumHeight(230);
    return lista_edicao;
}

QWidget* Tform_gerar_lista_mp3::criar_botoes() {
    auto* coluna = new QWidget(this);
    bt_gerar_faixa =
        botao(coluna, "bt_gerar_faixa", icone_acao("x-office-document", desenho_icone::lista));
    bt_exportar = botao(coluna, "bt_exportar", icone_acao("document-save", desenho_icone::salvar));
    // A click opens the export menu at once, since the button has no action of its own.
    bt_exportar->setPopupMode(QToolButton::InstantPopup);
    bt_fechar = botao(coluna, "bt_fechar", icone_acao("window-close", desenho_icone::sair));
    auto* layout = new QVBoxLayout(coluna);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(bt_gerar_faixa);
    layout->addWidget(bt_exportar);
    // The stretch pushes the close button to the bottom of the column.
    layout->addStretch();
    layout->addWidget(bt_fechar);
    return coluna;
}

void Tform_gerar_lista_mp3::criar_acoes() {
    // Actions are parented to the window and start with empty text; aplicar_textos names them.
    inserir_artista = new QAction(icone_acao("im-user", desenho_icone::artista), QString(), this);
    editar_artista_musica =
        new QAction(icone_acao("edit-rename", desenho_icone::renomear), QString(), this);
    mudar_artista_musica = new QAction(
        icone_acao("object-flip-horizontal", desenho_icone::substituir), QString(), this);
    inserir_artista->setObjectName(QStringLiteral("inserir_artista"));
    editar_artista_musica->setObjectName(QStringLiteral("editar_artista_musica"));
    mudar_artista_musica->setObjectName(QStringLiteral("mudar_artista_musica"));
    editar_faixa_pop = new QMenu(this);
    editar_faixa_pop->setObjectName(QStringLiteral("editar_faixa_pop"));
    // The pop-up menu of the generated list holds these three actions.
    editar_faixa_pop->addActions({inserir_artista, editar_artista_musica, mudar_artista_musica});

    pop_exportar = new QMenu(this);
    pop_exportar->setObjectName(QStringLiteral("pop_exportar"));
    // Every format except plain text uses the list drawing, and the formats differ only in the
    // first argument.
    const auto documento = [](const char* tipo) { return icone_acao(tipo, desenho_icone::lista); };
    ArquivoTexto1 = pop_exportar->addAction(icone_acao("text-x-generic", desenho_icone::texto), {});
    ArquivoHTML1 = pop_exportar->addAction(documento("text-html"), {});
    ArquivoRTF1 = pop_exportar->addAction(documento("application-rtf"), {});
    ArquivoPDF1 = pop_exportar->addAction(documento("application-pdf"), {});
    ArquivoCSV1 = pop_exportar->addAction(documento("text-csv"), {});
    // Menu items are created with empty text and named in aplicar_textos.
    bt_exportar->setMenu(pop_exportar);
}

// Sets every visible text from lerid_. It uses every member that criar_controles and criar_acoes
// create, so it must run after both. Because the window has a fixed-size constraint, it then
// resizes to fit the new texts.
void Tform_gerar_lista_mp3::aplicar_textos() {
    const tabela_traducao& t = lerid_;
    setWindowTitle(t(entrada::menu_gerar_lista));
    titulo_form->definir(t(entrada::menu_gerar_lista),
                         t(entrada::gerar_lista_subtitulo).toHtmlEscaped());
    group_configuracoes->setTitle(t(entrada::menu_opcoes));
    const QList<QPair<QLabel*, entrada>> rotulos{
        {label_01, entrada::gerar_lista_delimitador},
        {label_02, entrada::gerar_lista_dica_delimitador},
        {label_03, entrada::gerar_lista_ordenar_por},
        {label_04, entrada::gerar_lista_em_ordem},
        {label_05, entrada::gerar_lista_cor_faixa},
        {label_06, entrada::gerar_lista_cor_artista},
        {label_07, entrada::gerar_lista_cor_musica},
        {label_08, entrada::gerar_lista_titulo},
        {label_09, entrada::gerar_lista_modelo},
        {label_11, entrada::gerar_lista_itens_remover},
    };
    for (const auto& [l, entrada] : rotulos) l->setText(t(entrada));
    remove_artista->setText(t(entrada::gerar_lista_sem_numeros_artista));
    remove_musicas->setText(t(entrada::gerar_lista_sem_numeros_musica));
    formata_artista->setText(t(entrada::gerar_lista_formatar_artista));
    formata_musica->setText(t(entrada::gerar_lista_formatar_musica));
    usar_etiquetas->setText(t(entrada::etiquetas_usar));
    mostrar_duracoes->setText(t(entrada::duracoes_mostrar));
    pdf_compacto->setText(t(entrada::pdf_compacto));
    abrir_depois->setText(t(entrada::abrir_depois_exportar));
    // Each color button gets the same "more colors" text.
    for (botao_cor* b : {cor_faixa, cor_artista, cor_musica})
        b->definir_texto_mais_cores(t(entrada::lista_mais_cores));
    // Header texts in column order track, artist, title, the same order as the fields of a list
    // row.
    lista_.definir_cabecalhos(
        {t(entrada::coluna_faixa), t(entrada::gerar_lista_artista), t(entrada::coluna_musica)});
    bt_gerar_faixa->setText(
        t(entrada::gerar_lista_botao_gerar).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    bt_exportar->setText(t(entrada::gerar_lista_exportar));
    bt_fechar->setText(t(entrada::gerar_lista_fechar));
    inserir_artista->setText(t(entrada::autor_titulo));
    editar_artista_musica->setText(t(entrada::editar_artista_titulo));
    mudar_artista_musica->setText(t(entrada::trocar_artista_musica));
    ArquivoTexto1->setText(t(entrada::gerar_lista_arquivo_txt));
    ArquivoHTML1->setText(t(entrada::gerar_lista_arquivo_html));
    ArquivoRTF1->setText(t(entrada::gerar_lista_arquivo_rtf));
    ArquivoPDF1->setText(t(entrada::gerar_lista_arquivo_pdf));
    ArquivoCSV1->setText(t(entrada::gerar_lista_arquivo_csv));
}

// Item order is significant: ordenar_por gets track, artist, title as indexes 0, 1, 2, and
// na_ordem gets ascending and descending as 0 and 1. These match the values of chave_ordenacao and
// ordem_lista in gerar_lista.h.
void Tform_gerar_lista_mp3::preencher_combos() {
    const tabela_traducao& t = lerid_;
    const QList<QPair<entrada, int>> chaves{{entrada::coluna_faixa, 25},
                                            {entrada::gerar_lista_artista, 23},
                                            {entrada::coluna_musica, 24}};
    for (const auto& [entrada, imagem] : chaves)
        ordenar_por->addItem(imagem_lista_principal(imagem), t(entrada));
    na_ordem->addItem(imagem_lista_principal(26), t(entrada::gerar_lista_crescente));
    na_ordem->addItem(imagem_lista_principal(27), t(entrada::gerar_lista_decrescente));
    // One item per template, from 0 to quantidade_modelos − 1; its icon and text both come from
    // the template's index.
    for (int modelo = 0; modelo < quantidade_modelos; ++modelo)
        modelo_exportacao->addItem(imagem_lista_principal(imagem_modelo(modelo)),
                                   texto_item_modelo(modelo, t));
    // The starting choice is index 0 everywhere: sort by track, ascending, first template.
    for (QComboBox* combo : {ordenar_por, na_ordem, modelo_exportacao}) combo->setCurrentIndex(0);
}
