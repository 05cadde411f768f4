#pragma once
// The list generation window: the options of the generation, the generated list with its three
// edit actions, the layout options of the exports (title, colours, template) and the export menu.
// It reads the main window's track list and never changes it.

#include <QDialog>
#include <functional>

#include "listgen/documento_lista.h"
#include "listgen/gerar_lista.h"
#include "listgen/modelo_lista_edicao.h"
#include "settings/idioma.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QTableWidget;
class QToolButton;
class QVBoxLayout;
class botao_cor;
class cabecalho_gradiente;
namespace korvan {
class escritor_lista;
class interacao;
class modelo_faixas;
}  // namespace korvan

class Tform_gerar_lista_mp3 : public QDialog {
    Q_OBJECT

  public:
    // The track list must outlive the window.
    Tform_gerar_lista_mp3(const korvan::modelo_faixas& faixas, const korvan::tabela_traducao& lerid,
                          korvan::interacao& ui, QWidget* pai = nullptr);
    ~Tform_gerar_lista_mp3() override;

    // Runs the window's own modal dialogs and returns their result. Tests replace it.
    std::function<int(QDialog&)> executar_modal;
    // The project file open in the main window, which no export may replace.
    QString projeto_aberto;

    // The options of the controls as the generation takes them, and the document the exports
    // write.
    korvan::opcoes_lista opcoes() const;
    korvan::documento_lista documento() const;
    // The list rows shown, in their order.
    const QStringList& linhas() const { return lista_.linhas(); }
    korvan::modelo_lista_edicao& modelo_lista() { return lista_; }

    // Handlers.
    void bt_gerar_faixaClick();
    void inserir_artistaExecute();
    void editar_artista_musicaExecute();
    void mudar_artista_musicaExecute();
    // Enables the export button and the edit items exactly while the list has rows.
    void verificar_export();
    void ArquivoTexto1Click();
    void ArquivoHTML1Click();
    void ArquivoRTF1Click();
    void ArquivoPDF1Click();
    void ArquivoCSV1Click();
    void bt_fecharClick();

    // Controls.
    cabecalho_gradiente* titulo_form;
    QGroupBox* group_configuracoes;
    QLabel* label_01;
    QLabel* label_02;
    QLineEdit* delimitador_musica;
    QLabel* label_03;
    QComboBox* ordenar_por;
    QLabel* label_04;
    QComboBox* na_ordem;
    QLabel* label_05;
    botao_cor* cor_faixa;
    QLabel* label_06;
    botao_cor* cor_artista;
    QLabel* label_07;
    botao_cor* cor_musica;
    QLabel* label_08;
    QLineEdit* titulo_criar;
    QLabel* label_09;
    QComboBox* modelo_exportacao;
    QCheckBox* remove_artista;
    QCheckBox* remove_musicas;
    QCheckBox* formata_artista;
    QComboBox* tipo_artista;
    QCheckBox* formata_musica;
    QComboBox* tipo_musica;
    // Room for further options below the check boxes.
    QVBoxLayout* mais_opcoes;
    // A first generation takes artist and title from the files' tags where they have both.
    QCheckBox* usar_etiquetas;
    // Each exported row ends with its track's playing time, and the list with the total.
    QCheckBox* mostrar_duracoes;
    // The PDF in smaller type, about twice the rows on a page.
    QCheckBox* pdf_compacto;
    // The exported file is opened once written; remembered in the settings.
    QCheckBox* abrir_depois;
    // The name the export proposes: the project's.
    QString nome_sugerido;
    QLabel* label_11;
    QTableWidget* lista_remover;
    QTableView* lista_edicao;
    QMenu* editar_faixa_pop;
    QAction* inserir_artista;
    QAction* editar_artista_musica;
    QAction* mudar_artista_musica;
    QToolButton* bt_gerar_faixa;
    QToolButton* bt_exportar;
    QMenu* pop_exportar;
    QAction* ArquivoTexto1;
    QAction* ArquivoHTML1;
    QAction* ArquivoRTF1;
    QAction* ArquivoPDF1;
    QAction* ArquivoCSV1;
    QToolButton* bt_fechar;

  private:
    void criar_controles();
    QWidget* criar_opcoes();
    QWidget* criar_lista();
    QWidget* criar_botoes();
    void criar_acoes();
    void ligar_eventos();
    void aplicar_textos();
    void preencher_combos();
    QStringList termos() const;
    QVector<int> linhas_selecionadas() const;
    // Puts the rewritten row in place; it loses its selection mark, the current row stays.
    void reescrever_linha(int i, const QString& linha);
    void exportar(const korvan::escritor_lista& escritor);
    // The generation under the waiting window; returns how many files' tags could not be read.
    int gerar_sob_aguarde();
    // Reads the playing times once, when the document is to show them; false when the user
    // stopped the reading.
    bool ler_duracoes_se_preciso();

    const korvan::modelo_faixas& faixas_;
    korvan::tabela_traducao lerid_;
    korvan::interacao& ui_;
    korvan::modelo_lista_edicao lista_;
    korvan::duracoes_faixas duracoes_;
    bool duracoes_lidas_ = false;
};
