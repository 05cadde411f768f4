# The sources of each library, folder by folder. Operations go into korvan_core, which links Qt Core
# only; windows (frm_*, ui_*) and the widgets the windows share (widgets/) go into korvan_ui.
# scripts/verificar_camadas checks that no include runs against these layers.

set(KORVAN_CORE_SOURCES
  # platform/
  platform/arquivo_ini.cpp
  platform/arquivo_ini.h
  platform/caminhos.cpp
  platform/caminhos.h
  platform/canal_trabalhadores.h
  platform/erro.h
  platform/interacao.h
  platform/leitura_segura.cpp
  platform/leitura_segura.h
  platform/sondagem_subpastas.cpp
  platform/sondagem_subpastas.h
  platform/texto.cpp
  platform/texto.h
  platform/texto_arquivo.cpp
  platform/texto_arquivo.h
  # settings/
  settings/ajuda.cpp
  settings/ajuda.h
  settings/configuracao.cpp
  settings/configuracao.h
  settings/entradas.h
  settings/idioma.cpp
  settings/idioma.h
  settings/idiomas_instalados.cpp
  settings/idiomas_instalados.h
  settings/sobre.cpp
  settings/sobre.h
  # tracklist/
  tracklist/adicionar.cpp
  tracklist/adicionar.h
  tracklist/faixa.cpp
  tracklist/faixa.h
  tracklist/funcoes.cpp
  tracklist/funcoes.h
  tracklist/historico_faixas.cpp
  tracklist/historico_faixas.h
  tracklist/leitura_pastas.cpp
  tracklist/leitura_pastas.h
  tracklist/lista_arquivos.cpp
  tracklist/lista_arquivos.h
  tracklist/modelo_faixas.cpp
  tracklist/modelo_faixas.h
  tracklist/projeto.cpp
  tracklist/projeto.h
  tracklist/reordenar.cpp
  tracklist/reordenar.h
  # copy/
  copy/copia_arquivo.cpp
  copy/copia_arquivo.h
  copy/disco.cpp
  copy/disco.h
  copy/esteira_copia.cpp
  copy/esteira_copia.h
  copy/formatar_tempo.cpp
  copy/formatar_tempo.h
  copy/nomes_midia.cpp
  copy/nomes_midia.h
  copy/ordem_midia.cpp
  copy/ordem_midia.h
  copy/painel_copia.cpp
  copy/painel_copia.h
  copy/plano_copia.cpp
  copy/plano_copia.h
  copy/resumo_copia.cpp
  copy/resumo_copia.h
  copy/sistema_arquivos.cpp
  copy/sistema_arquivos.h
  copy/thread_copiar.cpp
  copy/thread_copiar.h
  copy/verificacao.cpp
  copy/verificacao.h
  copy/verificacao_inicio.cpp
  copy/verificacao_inicio.h
  copy/volumes.cpp
  copy/volumes.h
  # tools/
  tools/auto_renomear.cpp
  tools/auto_renomear.h
  tools/estrutura.cpp
  tools/estrutura.h
  tools/localizar.cpp
  tools/localizar.h
  tools/modelo_linhas.cpp
  tools/modelo_linhas.h
  tools/renomear.cpp
  tools/renomear.h
  tools/reproduzir.cpp
  tools/reproduzir.h
  tools/substituir_arquivo.cpp
  tools/substituir_arquivo.h
  tools/textos_faixa.cpp
  tools/textos_faixa.h
  # listgen/
  listgen/documento_lista.cpp
  listgen/documento_lista.h
  listgen/edicao_lista.cpp
  listgen/edicao_lista.h
  listgen/escritor_html.cpp
  listgen/escritor_lista.h
  listgen/escritor_rtf.cpp
  listgen/escritores_texto.cpp
  listgen/escritores_texto.h
  listgen/etiquetas.cpp
  listgen/etiquetas.h
  listgen/exportar_lista.cpp
  listgen/exportar_lista.h
  listgen/gerar_lista.cpp
  listgen/gerar_lista.h
  listgen/lista_etiquetas.cpp
  listgen/lista_etiquetas.h
  listgen/modelo_lista_edicao.cpp
  listgen/modelo_lista_edicao.h
  listgen/texto_lista.cpp
  listgen/texto_lista.h
  # app/
  app/regras_acoes.h
)

set(KORVAN_UI_SOURCES
  # platform/
  # settings/
  settings/frm_idiomas.cpp
  settings/frm_idiomas.h
  settings/frm_sobre.cpp
  settings/frm_sobre.h
  settings/frm_splash.cpp
  settings/frm_splash.h
  settings/ui_logotipo.cpp
  settings/ui_logotipo.h
  # tracklist/
  tracklist/frm_faixa.cpp
  tracklist/frm_faixa.h
  tracklist/frm_substituir.cpp
  tracklist/frm_substituir.h
  # copy/
  copy/frm_copiall.cpp
  copy/frm_copiall.h
  copy/frm_copiall_execucao.cpp
  copy/ui_imagens_copia.cpp
  copy/ui_imagens_copia.h
  # tools/
  tools/frm_estrutura.cpp
  tools/frm_estrutura.h
  tools/frm_localizar.cpp
  tools/frm_localizar.h
  tools/frm_renameall.cpp
  tools/frm_renameall.h
  tools/frm_renomear.cpp
  tools/frm_renomear.h
  tools/ui_vistas.cpp
  tools/ui_vistas.h
  # listgen/
  listgen/frm_autor.cpp
  listgen/frm_autor.h
  listgen/frm_editar_artista_musica.cpp
  listgen/frm_editar_artista_musica.h
  listgen/frm_gerar_lista_mp3.cpp
  listgen/frm_gerar_lista_mp3.h
  listgen/frm_gerar_lista_mp3_montagem.cpp
  listgen/ui_botao_cor.cpp
  listgen/ui_botao_cor.h
  listgen/ui_dialogo_artista.cpp
  listgen/ui_dialogo_artista.h
  # widgets/
  widgets/frm_loading.cpp
  widgets/frm_loading.h
  widgets/modelo_arvore_pastas.cpp
  widgets/modelo_arvore_pastas.h
  widgets/ui_cabecalho_dialogo.cpp
  widgets/ui_cabecalho_dialogo.h
  widgets/ui_cabecalho_gradiente.cpp
  widgets/ui_cabecalho_gradiente.h
  widgets/ui_icones.cpp
  widgets/ui_icones.h
  widgets/ui_interacao_qt.cpp
  widgets/ui_interacao_qt.h
  widgets/ui_lista_faixas.cpp
  widgets/ui_lista_faixas.h
  # app/
  app/frm_principal.cpp
  app/frm_principal.h
  app/frm_principal_acoes.cpp
  app/frm_principal_copia.cpp
  app/frm_principal_faixas.cpp
  app/frm_principal_ferramentas.cpp
  app/frm_principal_idioma.cpp
  app/frm_principal_lista.cpp
  app/frm_principal_montagem.cpp
  app/frm_principal_projeto.cpp
  app/ui_acoes_edicao.cpp
  app/ui_acoes_edicao.h
  app/ui_arvore_pastas.cpp
  app/ui_arvore_pastas.h
  app/ui_inicio.cpp
  app/ui_inicio.h
  app/ui_relatorio_erros.cpp
  app/ui_relatorio_erros.h
  app/ui_traducao_qt.cpp
  app/ui_traducao_qt.h
)

set(KORVAN_PDF_SOURCES
  listgen/pdf/escritor_pdf.cpp
  listgen/pdf/escritor_pdf.h
  listgen/pdf/informacao_pdf.cpp
  listgen/pdf/informacao_pdf.h)
