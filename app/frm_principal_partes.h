/*
 * Gives tests and benchmarks access to the main window's private widgets, actions, counters and
 * handlers. Tform_principal_korvan::teste() builds a partes bound to one window. Each data member
 * is a reference to the window's own member, so reads see the window's current state and writes
 * change the window itself. Each function forwards to the window's method of the same name with
 * the same arguments and returns its result, so calling one runs the real handler with all its
 * side effects. A partes holds only references, so it must not be used after its window is
 * destroyed.
 */
#pragma once
// What tests and benchmarks reach inside the main window, by the names the window itself uses.
// The window keeps them private; this is the one door to them, and only tests and benchmarks
// include it.

#include "app/frm_principal.h"

// Because it is nested in Tform_principal_korvan, the struct has the access rights of a member, so
// its constructor and forwarders can reach private names.
struct Tform_principal_korvan::partes {
    // Binds every reference, in declaration order, to the same-named member of j, and nothing is
    // copied. Reaching a new member needs both a declaration below and an entry in this list,
    // because a reference member left out of the list does not compile.
    explicit partes(Tform_principal_korvan& j)
        : janela(j),
          executar_modal(j.executar_modal),
          MB_Projeto(j.MB_Projeto),
          exibir_form_video(j.exibir_form_video),
          var_selecionadas(j.var_selecionadas),
          var_totalmusicas(j.var_totalmusicas),
          var_totalmusicasprojetos(j.var_totalmusicasprojetos),
          var_tamanhoprojeto(j.var_tamanhoprojeto),
          barra_ferramentas(j.barra_ferramentas),
          bt_novo(j.bt_novo),
          bt_salvar(j.bt_salvar),
          bt_abrir(j.bt_abrir),
          bt_add(j.bt_add),
          bt_remover(j.bt_remover),
          bt_descer(j.bt_descer),
          bt_subir(j.bt_subir),
          bt_copiar(j.bt_copiar),
          bt_lista(j.bt_lista),
          bt_ajuda(j.bt_ajuda),
          divisor_vertical(j.divisor_vertical),
          divisor_horizontal(j.divisor_horizontal),
          p_geral01(j.p_geral01),
          msg_diresc(j.msg_diresc),
          diretorio_escolhido(j.diretorio_escolhido),
          lista_diretorios(j.lista_diretorios),
          modelo_pastas(j.modelo_pastas),
          painel_lista(j.painel_lista),
          musicas_listadas(j.musicas_listadas),
          total_musicas(j.total_musicas),
          remove_list(j.remove_list),
          p_geral02(j.p_geral02),
          lista_musicas_mp3(j.lista_musicas_mp3),
          dragdrop(j.dragdrop),
          panel_alerta(j.panel_alerta),
          msg_alerta(j.msg_alerta),
          lista_alerta(j.lista_alerta),
          bt_fecharalerta(j.bt_fecharalerta),
          nome_programa(j.nome_programa),
          tamanho_projeto(j.tamanho_projeto),
          musicas_selecionadas(j.musicas_selecionadas),
          novo_arq(j.novo_arq),
          desfazer_edicao(j.desfazer_edicao),
          refazer_edicao(j.refazer_edicao),
          abrir_arquivo(j.abrir_arquivo),
          salvar(j.salvar),
          salvar_arquivo_como(j.salvar_arquivo_como),
          adicionar_musicas(j.adicionar_musicas),
          selecionar_tudo_lista(j.selecionar_tudo_lista),
          selecionar_tudo_none(j.selecionar_tudo_none),
          remover_faixa(j.remover_faixa),
          subir_faixa(j.subir_faixa),
          descer_faixa(j.descer_faixa),
          mover_faixa(j.mover_faixa),
          select_all_lista(j.select_all_lista),
          localizar_faixa(j.localizar_faixa),
          substituir_arquivo(j.substituir_arquivo),
          renomear_arquivo(j.renomear_arquivo),
          auto_renomeacao(j.auto_renomeacao),
          editar_estrutura(j.editar_estrutura),
          reproduzir(j.reproduzir),
          copiar_arquivos(j.copiar_arquivos),
          ordem_midia(j.ordem_midia),
          gerar_lista(j.gerar_lista),
          acoes_texto(j.acoes_texto),
          Arquivo1(j.Arquivo1),
          menu_recentes(j.menu_recentes),
          Edies1(j.Edies1),
          Lista1(j.Lista1),
          Ferramentas1(j.Ferramentas1),
          Opes1(j.Opes1),
          Ajuda1(j.Ajuda1),
          SelecionarTudo2(j.SelecionarTudo2),
          GerarListaMsicas1(j.GerarListaMsicas1),
          Sair1(j.Sair1),
          SemFormatao1(j.SemFormatao1),
          DefinirIdioma1(j.DefinirIdioma1),
          Ajuda2(j.Ajuda2),
          Sobre1(j.Sobre1),
          menu_listamusicasadd(j.menu_listamusicasadd),
          pop_musicas_listadas(j.pop_musicas_listadas),
          pop_gerar_lista(j.pop_gerar_lista),
          pop_edit_geral(j.pop_edit_geral) {}

    // The window itself, used only by the forwarding functions below. Being a reference, it cannot
    // be rebound or assigned, so a partes cannot be assigned, though each copy of it reaches the
    // same window.
    Tform_principal_korvan& janela;
    // A reference to the window's std::function, not a copy. Assigning a new callable here changes
    // what the window's handlers, such as Sobre1Click and ordem_midiaExecute, call to run their
    // dialogs.
    std::function<int(QDialog&)>& executar_modal;
    // These are references to plain values. Reading one after a handler runs shows what that
    // handler left. Writing one sets the window's value directly, and none of the window's update
    // methods run as a result.
    long double& MB_Projeto;
    bool& exibir_form_video;
    int& var_selecionadas;
    int& var_totalmusicas;
    int& var_totalmusicasprojetos;
    QString& var_tamanhoprojeto;
    // Widgets, actions and menus are held as references to the window's own pointers. If the
    // window later replaces one of its pointers, this member sees the new object rather than the
    // old one.
    QToolBar*& barra_ferramentas;
    QToolButton*& bt_novo;
    QToolButton*& bt_salvar;
    QToolButton*& bt_abrir;
    QToolButton*& bt_add;
    QToolButton*& bt_remover;
    QToolButton*& bt_descer;
    QToolButton*& bt_subir;
    QToolButton*& bt_copiar;
    QToolButton*& bt_lista;
    QToolButton*& bt_ajuda;
    QSplitter*& divisor_vertical;
    QSplitter*& divisor_horizontal;
    QWidget*& p_geral01;
    QLabel*& msg_diresc;
    QLineEdit*& diretorio_escolhido;
    QTreeView*& lista_diretorios;
    korvan::modelo_arvore_pastas*& modelo_pastas;
    QWidget*& painel_lista;
    QListWidget*& musicas_listadas;
    QLabel*& total_musicas;
    QCheckBox*& remove_list;
    QWidget*& p_geral02;
    QTableView*& lista_musicas_mp3;
    alvo_soltar*& dragdrop;
    QWidget*& panel_alerta;
    QLabel*& msg_alerta;
    QListWidget*& lista_alerta;
    QToolButton*& bt_fecharalerta;
    QLabel*& nome_programa;
    QLabel*& tamanho_projeto;
    QLabel*& musicas_selecionadas;
    QAction*& novo_arq;
    QAction*& desfazer_edicao;
    QAction*& refazer_edicao;
    QAction*& abrir_arquivo;
    QAction*& salvar;
    QAction*& salvar_arquivo_como;
    QAction*& adicionar_musicas;
    QAction*& selecionar_tudo_lista;
    QAction*& selecionar_tudo_none;
    QAction*& remover_faixa;
    QAction*& subir_faixa;
    QAction*& descer_faixa;
    QAction*& mover_faixa;
    QAction*& select_all_lista;
    QAction*& localizar_faixa;
    QAction*& substituir_arquivo;
    QAction*& renomear_arquivo;
    QAction*& auto_renomeacao;
    QAction*& editar_estrutura;
    QAction*& reproduzir;
    QAction*& copiar_arquivos;
    QAction*& ordem_midia;
    QAction*& gerar_lista;
    acoes_edicao*& acoes_texto;
    QMenu*& Arquivo1;
    QMenu*& menu_recentes;
    QMenu*& Edies1;
    QMenu*& Lista1;
    QMenu*& Ferramentas1;
    QMenu*& Opes1;
    QMenu*& Ajuda1;
    QMenu*& SelecionarTudo2;
    QMenu*& GerarListaMsicas1;
    QAction*& Sair1;
    QAction*& SemFormatao1;
    QAction*& DefinirIdioma1;
    QAction*& Ajuda2;
    QAction*& Sobre1;
    QMenu*& menu_listamusicasadd;
    QMenu*& pop_musicas_listadas;
    QMenu*& pop_gerar_lista;
    QMenu*& pop_edit_geral;

    // A call without a name passes an empty QString to the window, whatever default the window's
    // own declaration has.
    void registrar_edicao(const std::function<void()>& mudanca, const QString& nome = QString()) {
        janela.registrar_edicao(mudanca, nome);
    }
    // The forwarders from here on add no logic of their own, so a test gets exactly the window's
    // behaviour. For example, ordem_midiaExecute builds the order dialog and runs it through
    // executar_modal.
    void atualizar_selecionadas() { janela.atualizar_selecionadas(); }
    void atualizar_total_arquivos() { janela.atualizar_total_arquivos(); }
    void atualizar_status_projeto() { janela.atualizar_status_projeto(); }
    void atualizar_lista_arquivos() { janela.atualizar_lista_arquivos(); }
    // Both return the window's answer unchanged, as it stands at the moment of the call.
    bool lendo_pasta() { return janela.lendo_pasta(); }
    int leituras_pendentes() { return janela.leituras_pendentes(); }
    void adicionar_arquivos(const QStringList& caminhos) { janela.adicionar_arquivos(caminhos); }
    void atualizar_acoes() { janela.atualizar_acoes(); }
    void aplicar_idioma() { janela.aplicar_idioma(); }
    void carregar_traducao() { janela.carregar_traducao(); }
    void mostrar_alertas(const QStringList& linhas) { janela.mostrar_alertas(linhas); }
    void tornar_atual(int linha) { janela.tornar_atual(linha); }
    void novo_arqExecute() { janela.novo_arqExecute(); }
    void desfazer_edicaoExecute() { janela.desfazer_edicaoExecute(); }
    void refazer_edicaoExecute() { janela.refazer_edicaoExecute(); }
    void abrir_arquivoExecute() { janela.abrir_arquivoExecute(); }
    void abrir_projeto_escolhido(const QString& caminho) {
        janela.abrir_projeto_escolhido(caminho);
    }
    void preencher_recentes() { janela.preencher_recentes(); }
    void salvarExecute() { janela.salvarExecute(); }
    void salvar_arquivo_comoExecute() { janela.salvar_arquivo_comoExecute(); }
    void adicionar_musicasExecute() { janela.adicionar_musicasExecute(); }
    void dragdropFMDragDrop(const QStringList& caminhos) { janela.dragdropFMDragDrop(caminhos); }
    void faixas_arrastadas(int antes_de) { janela.faixas_arrastadas(antes_de); }
    void selecionar_tudo_listaExecute() { janela.selecionar_tudo_listaExecute(); }
    void selecionar_tudo_noneExecute() { janela.selecionar_tudo_noneExecute(); }
    void remover_faixaExecute() { janela.remover_faixaExecute(); }
    void subir_faixaExecute() { janela.subir_faixaExecute(); }
    void descer_faixaExecute() { janela.descer_faixaExecute(); }
    void mover_faixaExecute() { janela.mover_faixaExecute(); }
    void select_all_listaExecute() { janela.select_all_listaExecute(); }
    void lista_diretoriosChange() { janela.lista_diretoriosChange(); }
    void remove_listClick() { janela.remove_listClick(); }
    void lista_musicas_mp3Click() { janela.lista_musicas_mp3Click(); }
    void bt_fecharalertaClick() { janela.bt_fecharalertaClick(); }
    void lista_alertaClick(QListWidgetItem* item) { janela.lista_alertaClick(item); }
    void Sair1Click() { janela.Sair1Click(); }
    void Ajuda2Click() { janela.Ajuda2Click(); }
    void Sobre1Click() { janela.Sobre1Click(); }
    void FormShow() { janela.FormShow(); }
    void avisar_gravacoes_interrompidas() { janela.avisar_gravacoes_interrompidas(); }
    void localizar_faixaExecute() { janela.localizar_faixaExecute(); }
    void substituir_arquivoExecute() { janela.substituir_arquivoExecute(); }
    void renomear_arquivoExecute() { janela.renomear_arquivoExecute(); }
    void auto_renomeacaoExecute() { janela.auto_renomeacaoExecute(); }
    void editar_estruturaExecute() { janela.editar_estruturaExecute(); }
    void reproduzirExecute() { janela.reproduzirExecute(); }
    void lista_musicas_mp3DblClick(const QModelIndex& indice) {
        janela.lista_musicas_mp3DblClick(indice);
    }
    void copiar_arquivosExecute() { janela.copiar_arquivosExecute(); }
    // The window's ordem_midiaExecute gives the dialog's pasta box the shared edit menu and then
    // runs the dialog through executar_modal. Replacing executar_modal beforehand therefore
    // decides how that dialog is run.
    void ordem_midiaExecute() { janela.ordem_midiaExecute(); }
    void gerar_listaExecute() { janela.gerar_listaExecute(); }
    void SemFormatao1Click() { janela.SemFormatao1Click(); }
    void DefinirIdioma1Click() { janela.DefinirIdioma1Click(); }
};

// Returns the accessor by value. Since it holds only references, every copy reaches the same
// window and is valid only while that window lives.
inline Tform_principal_korvan::partes Tform_principal_korvan::teste() {
    return partes(*this);
}
