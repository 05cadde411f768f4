#pragma once
// The main window: the folder tree and its file list, the track list of the project with its
// alert panel, the toolbar, the menus and the status bar. It owns the track list, the translation
// table and the project state for the whole run; every other window is opened from it.

#include <QMainWindow>
#include <QStringList>
#include <functional>

#include "settings/configuracao.h"
#include "settings/idioma.h"
#include "tracklist/adicionar.h"
#include "tracklist/historico_faixas.h"
#include "tracklist/leitura_pastas.h"
#include "tracklist/modelo_faixas.h"
#include "tracklist/projeto.h"

class QAction;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QModelIndex;
class QMenu;
class QSplitter;
class QTableView;
class QToolBar;
class QToolButton;
class QTreeView;
class acoes_edicao;
class alvo_soltar;
namespace korvan {
class interacao;
class modelo_arvore_pastas;
}  // namespace korvan

class Tform_principal_korvan : public QMainWindow {
    Q_OBJECT

  public:
    // "projeto_inicial" is the first command-line argument, opened when it names a file.
    explicit Tform_principal_korvan(korvan::interacao& ui,
                                    const QString& projeto_inicial = QString(),
                                    QWidget* pai = nullptr);
    ~Tform_principal_korvan() override;

    // Shared with the other windows of the program.
    korvan::modelo_faixas& faixas() { return faixas_; }
    const korvan::tabela_traducao& lerid() const { return lerid_; }
    korvan::interacao& ui() { return ui_; }
    korvan::projeto& estado_projeto() { return projeto_; }
    korvan::historico_faixas& historico() { return historico_; }

    // The one door through which tests (and benchmarks) reach the window's controls, actions,
    // handlers and state, by their own names: app/frm_principal_partes.h.
    struct partes;
    partes teste();

  protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

  private:
    // Runs a change of the track list made by the user as one undo step: the rows and the
    // selection before it come back whole with Undo. Every command that changes the rows goes
    // through here.
    // "nome" names the step in the Undo and Redo commands.
    void registrar_edicao(const std::function<void()>& mudanca, const QString& nome = QString());

    // Runs a modal dialog and returns its result. Tests replace it to answer the dialogs.
    std::function<int(QDialog&)> executar_modal;

    // The project's total size as of the last copy command that passed its check.
    long double MB_Projeto = 0;
    // The reserved "tutorial" flag of the settings file.
    bool exibir_form_video = false;

    // Last values shown by the status refreshers.
    int var_selecionadas = 0;
    int var_totalmusicas = 0;
    int var_totalmusicasprojetos = 0;
    QString var_tamanhoprojeto;

    // Status refreshers and the file list, shared by every list operation.
    void atualizar_selecionadas();
    void atualizar_total_arquivos();
    void atualizar_status_projeto();
    void atualizar_lista_arquivos();
    // True while the file list waits for the chosen folder's files.
    bool lendo_pasta() const { return !pasta_aguardada_.isEmpty(); }
    // Folders still being read, the chosen one and those chosen before it that have not answered.
    int leituras_pendentes() const { return leitura_pastas_->quantas_pendentes(); }
    void adicionar_arquivos(const QStringList& caminhos);
    // Evaluates the enabling rule of every action.
    void atualizar_acoes();
    // Puts the texts of the translation table on the window.
    void aplicar_idioma();
    // Loads the chosen language into the table and applies it.
    void carregar_traducao();
    // Shows the alert lines of the check before copying.
    void mostrar_alertas(const QStringList& linhas);
    // Makes row "linha" the current row, selected alone and scrolled into view.
    void tornar_atual(int linha);

    // Controls.
    QToolBar* barra_ferramentas;
    QToolButton* bt_novo;
    QToolButton* bt_salvar;
    QToolButton* bt_abrir;
    QToolButton* bt_add;
    QToolButton* bt_remover;
    QToolButton* bt_descer;
    QToolButton* bt_subir;
    QToolButton* bt_copiar;
    QToolButton* bt_lista;
    QToolButton* bt_ajuda;

    QSplitter* divisor_vertical;
    QSplitter* divisor_horizontal;
    QWidget* p_geral01;
    QLabel* msg_diresc;
    QLineEdit* diretorio_escolhido;
    QTreeView* lista_diretorios;
    korvan::modelo_arvore_pastas* modelo_pastas;
    QWidget* painel_lista;
    QListWidget* musicas_listadas;
    QLabel* total_musicas;
    QCheckBox* remove_list;
    QWidget* p_geral02;
    QTableView* lista_musicas_mp3;
    alvo_soltar* dragdrop;
    QWidget* panel_alerta;
    QLabel* msg_alerta;
    QListWidget* lista_alerta;
    QToolButton* bt_fecharalerta;
    QLabel* nome_programa;
    QLabel* tamanho_projeto;
    QLabel* musicas_selecionadas;

    // Actions.
    QAction* novo_arq;
    QAction* desfazer_edicao;
    QAction* refazer_edicao;
    QAction* abrir_arquivo;
    QAction* salvar;
    QAction* salvar_arquivo_como;
    QAction* adicionar_musicas;
    QAction* selecionar_tudo_lista;
    QAction* selecionar_tudo_none;
    QAction* remover_faixa;
    QAction* subir_faixa;
    QAction* descer_faixa;
    QAction* mover_faixa;
    QAction* select_all_lista;
    QAction* localizar_faixa;
    QAction* substituir_arquivo;
    QAction* renomear_arquivo;
    QAction* auto_renomeacao;
    QAction* editar_estrutura;
    QAction* reproduzir;
    QAction* copiar_arquivos;
    QAction* ordem_midia;  // the window of the order on the medium
    QAction* gerar_lista;
    acoes_edicao* acoes_texto;

    // Menu items that are not actions of the list.
    QMenu* Arquivo1;
    QMenu* menu_recentes;  // the projects last opened or saved
    QMenu* Edies1;
    QMenu* Lista1;
    QMenu* Ferramentas1;
    QMenu* Opes1;
    QMenu* Ajuda1;
    QMenu* SelecionarTudo2;
    QMenu* GerarListaMsicas1;
    QAction* Sair1;
    QAction* SemFormatao1;
    QAction* DefinirIdioma1;
    QAction* Ajuda2;
    QAction* Sobre1;
    QMenu* menu_listamusicasadd;
    QMenu* pop_musicas_listadas;
    QMenu* pop_gerar_lista;
    QMenu* pop_edit_geral;

    // Handlers.
    void novo_arqExecute();
    void desfazer_edicaoExecute();
    void refazer_edicaoExecute();
    void abrir_arquivoExecute();
    // Opens the project at this path, asking first about unsaved changes as Open does.
    void abrir_projeto_escolhido(const QString& caminho);
    void preencher_recentes();
    void salvarExecute();
    void salvar_arquivo_comoExecute();
    void adicionar_musicasExecute();
    void dragdropFMDragDrop(const QStringList& caminhos);
    // The selected tracks dragged within the list, dropped before row "antes_de".
    void faixas_arrastadas(int antes_de);
    void selecionar_tudo_listaExecute();
    void selecionar_tudo_noneExecute();
    void remover_faixaExecute();
    void subir_faixaExecute();
    void descer_faixaExecute();
    void mover_faixaExecute();
    void select_all_listaExecute();
    void lista_diretoriosChange();
    void remove_listClick();
    void lista_musicas_mp3Click();
    void bt_fecharalertaClick();
    void lista_alertaClick(QListWidgetItem* item);
    void Sair1Click();
    void Ajuda2Click();
    void Sobre1Click();
    void FormShow();
    void avisar_gravacoes_interrompidas();

    // Handlers that the windows of the editing, copy, list and language tools fill in.
    void localizar_faixaExecute();
    void substituir_arquivoExecute();
    void renomear_arquivoExecute();
    void auto_renomeacaoExecute();
    void editar_estruturaExecute();
    void reproduzirExecute();
    // A double click on the track list plays the row clicked.
    void lista_musicas_mp3DblClick(const QModelIndex& indice);
    void copiar_arquivosExecute();
    void ordem_midiaExecute();
    void gerar_listaExecute();
    void SemFormatao1Click();
    void DefinirIdioma1Click();

    void FormCreate();
    // Building the window.
    void criar_controles();
    void criar_painel_pastas();
    void criar_painel_arquivos();
    void criar_painel_faixas();
    void criar_barra_status();
    void criar_acoes();
    void criar_menus();
    void criar_barra_ferramentas();
    void ligar_eventos();

    // Geometry kept in the settings file.
    korvan::posicoes_janela posicoes_atuais() const;
    void aplicar_posicoes(const korvan::posicoes_janela& posicoes);
    void gravar_posicoes();
    QString pasta_inicial_arvore() const;
    void selecionar_pasta_inicial();

    // The file list and the track list's selection.
    void listar_pasta_escolhida();
    void pasta_lida(const korvan::listagem_pasta& listagem);
    void mostrar_listagem();
    void mostrar_arquivos(const QStringList& nomes);
    QStringList arquivos_selecionados() const;
    void remover_arquivos_selecionados();
    void espelhar_selecao_faixas();
    void selecao_da_vista_mudou();
    void agendar_acoes();
    korvan::resposta_substituir perguntar_substituir(const korvan::pergunta_substituir& pergunta);
    void projeto_substituido();
    void lista_restaurada();
    // Undo and Redo name the step they would act on.
    void nomear_desfazer_refazer();
    // The open project's file name without its extension; empty for a project never saved.
    QString nome_projeto() const;
    // The caption names the project and shows "*" while it has unsaved changes; worked out once
    // the window is idle, so a burst of steps costs one comparison.
    void agendar_titulo();
    void atualizar_titulo();

    korvan::interacao& ui_;
    QString projeto_inicial_;
    korvan::modelo_faixas faixas_;
    korvan::tabela_traducao lerid_;
    korvan::projeto projeto_;
    korvan::historico_faixas historico_;
    korvan::leitura_pastas* leitura_pastas_;
    // The folder whose files the list waits for, and the last files that came for it.
    QString pasta_aguardada_;
    korvan::listagem_pasta listagem_;
    bool mostrada_ = false;
    bool espelhando_ = false;
    bool acoes_agendadas_ = false;
    bool titulo_agendado_ = false;
};
