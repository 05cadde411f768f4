#pragma once
// The copy window: the user chooses the volume, the directory and the options, starts and stops
// the copy and watches it run. It carries out every change the copy worker asks for (painel_copia)
// and refuses to close while the worker runs.

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QVector>
#include <array>
#include <chrono>
#include <memory>

#include "copy/andamento_copia.h"
#include "copy/painel_copia.h"
#include "copy/volumes.h"
#include "platform/trava_arquivo.h"
#include "settings/idioma.h"

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMovie;
class QProgressBar;
class QTimer;
class QToolButton;
class QTreeView;
class cabecalho_gradiente;
class filtro_volume;
namespace korvan {
struct resultado_reparo;
struct resultado_ejecao;
class TCopiarArquivo;
class modelo_arvore_pastas;
class modelo_faixas;
}  // namespace korvan

class Tform_copiar : public QDialog, public korvan::painel_copia {
    Q_OBJECT

  public:
    // The track list is read when Start is pressed; it must outlive the window.
    Tform_copiar(const korvan::modelo_faixas& faixas, const korvan::tabela_traducao& lerid,
                 QWidget* pai = nullptr);
    ~Tform_copiar() override;

    // The opening state: texts, the options remembered from the last copy, the medium written to
    // last time (else the first removable one, else none with Start disabled until a folder is
    // chosen), the counter at 000 of the number of tracks and the ready status. "tamanho_projeto"
    // is the project's size in bytes as the main window computed it; Start measures the files
    // again, each rounded up to the medium's allocation unit.
    void preparar(long double tamanho_projeto, const QString& caminho_programa);

    // Message boxes of the window and of the worker go through this interaction (by default the
    // window's own Qt boxes). Tests put a scripted one here.
    void definir_interacao(korvan::interacao& ui);

    // The pause the worker makes to let the user read each status line.
    std::chrono::milliseconds pausa_status{1000};

    // True: the window may close. False while a worker runs.
    bool travarbtform = true;
    // True once the opening state is set; the volume and directory handlers act only then.
    bool form_ativa = false;

    // Chooses a volume of the list by its root, and a directory in the directory list.
    void escolher_volume(const QString& raiz);
    void escolher_diretorio(const QString& caminho);
    // The root of the chosen volume and the destination directory.
    QString volume_escolhido() const;
    QString diretorio() const { return diretorio_; }
    // True from Start until the worker has ended.
    bool executando() const;

    // Handlers.
    void FormShow();
    bool FormCloseQuery() const { return travarbtform; }
    void drive_listaChange();
    void diretorios_listaChange();
    void opcao_copiarChange(int indice, bool marcado);
    void bt_copiarClick();
    void bt_pararClick();
    void tempo_corridoTimer();
    void mostrar_pasta(bool visivel);
    // Repairs the order of the last run's folder by renames and adds the result to the summary.
    void bt_corrigir_ordemClick();
    // Unmounts and powers off the medium of the last run, and adds the outcome to the summary.
    void bt_ejetarClick();
    // True while a repair or an ejection of the last run's medium is under way, or an ejection
    // asked for waits for the run to end.
    bool trabalhando_no_fim() const { return trabalho_no_fim_ || ejetar_ao_fim_; }

    // painel_copia: every call runs on this window's thread.
    void definir_status(const QString& texto, int imagem) override;
    void mostrar_info_musicas() override;
    void mostrar_faixa_atual(const korvan::faixa_em_copia& faixa) override;
    void habilitar_controles(bool habilitados) override;
    void definir_travarbtform(bool pode_fechar) override;
    void habilitar_bt_copiar(bool habilitado) override;
    void habilitar_bt_parar(bool habilitado) override;
    void definir_animacao(bool rodando) override;
    void definir_tempo_corrido(bool ativo, qint64 tick_inicio) override;
    void definir_maximo_progresso(int maximo) override;
    void definir_posicao_progresso(int posicao) override;
    void definir_espaco_livre(const QString& texto) override;
    void definir_fase(korvan::fase_copia fase, const korvan::faixa_em_copia& faixa) override;
    void mostrar_resumo(const korvan::resumo_copia& resumo, const QString& texto) override;
    korvan::resposta_mensagem mensagem(korvan::mensagem_copia tipo, const QString& texto,
                                       korvan::icone_mensagem icone, unsigned botoes) override;

    // Controls.
    cabecalho_gradiente* titulo_form;
    QLabel* label_01;
    QComboBox* drive_lista;
    QTreeView* diretorios_lista;
    korvan::modelo_arvore_pastas* modelo_diretorios;
    QLineEdit* mostrar_dir;
    QLabel* title_03;
    QLabel* rz_espacolivre;
    QFrame* painel_geral;
    QLabel* animacao;
    QMovie* filme_animacao;
    QLabel* contagem_tempo;
    QLabel* contagem_faixa;
    QWidget* painel_info_musicas;
    QLabel* title_01;
    QLabel* rz_faixa;
    QLabel* title_02;
    QLabel* rz_musica;
    QWidget* painel_info;
    QWidget* tipo_operacao;
    QLabel* imagem_operacao;
    QLabel* texto_operacao;
    QLabel* rz_resumo;  // the summary of the last run, under its status
    QToolButton* bt_copiar;
    QToolButton* bt_parar;
    QToolButton* bt_close;
    QToolButton* bt_corrigir_ordem;  // offered when a run ends out of order
    QToolButton* bt_ejetar;          // offered when a run has written to a removable medium
    QGroupBox* opcao_copiar;
    std::array<QCheckBox*, 4> itens_opcao{};
    QCheckBox* opcao_verificar;  // read every file back from the medium; remembered in the settings
    QCheckBox* opcao_ejetar;     // eject the medium after a run that ended well; remembered
    QLabel* title_04;
    QLineEdit* pasta_criada;
    QProgressBar* progresso_musica;
    QTimer* tempo_corrido;

  public:
    void done(int resultado) override;

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void criar_controles();
    void criar_destino();
    void criar_painel_geral();
    void criar_botoes();
    void criar_opcoes();
    void ligar_eventos();
    void aplicar_textos();
    void mostrar_volume(const QString& raiz);
    // The volume list as the query stands: the volumes that answered, then those that have not,
    // which are shown as not answering and cannot be chosen. The chosen volume stays chosen.
    void preencher_volumes();
    QString texto_volume(const korvan::volume_destino& volume) const;
    void posicionar_espaco_livre();
    // The chosen volume is asked off this thread; its free space and its folders are shown once
    // it answers (Qt's folder model reads the root on this thread).
    void pedir_volume(const QString& raiz);
    void volume_respondeu();
    // False, after showing the space needed and the free space, when the tracks do not fit.
    bool espaco_suficiente();
    // False, after showing why, when the plan cannot go onto the medium as it is.
    bool plano_aceito();
    // False when the user, asked, does not want the copy on the computer's own disk.
    bool destino_confirmado();
    void iniciar_copia(std::shared_ptr<korvan::trava_arquivo> trava);
    void mostrar_andamento();
    void criar_bt_corrigir_ordem();
    void mostrar_bt_corrigir_ordem(const korvan::resumo_copia& resumo, const QString& texto);
    void fim_corrigir_ordem(const korvan::resultado_reparo& r);
    void criar_bt_ejetar();
    // Shows the end-of-run buttons that apply on the bottom row, the summary above them.
    void dispor_botoes_do_fim();
    void oferecer_ejecao(const korvan::resumo_copia& resumo);
    void ejetar_se_pedido();
    void fim_ejetar(const korvan::resultado_ejecao& r);
    void acrescentar_ao_resumo(const QString& linha);

    const korvan::modelo_faixas& faixas_;
    korvan::tabela_traducao lerid_;
    std::unique_ptr<korvan::interacao> ui_proprio_;
    korvan::interacao* ui_;
    filtro_volume* filtro_;
    std::unique_ptr<korvan::consulta_volumes> consulta_volumes_;
    // The chosen volume's free space, asked off this thread: a volume that stops answering after
    // it was listed must not freeze the window.
    std::unique_ptr<korvan::consulta_volumes> consulta_espaco_;
    QString volume_pedido_;  // chosen, its folders not shown yet
    QString diretorio_;
    qint64 tick_inicio_ = 0;
    // The bytes of the run's plan, and the phase the bar names.
    korvan::andamento_copia andamento_;
    QString fase_;
    QPointer<korvan::TCopiarArquivo> worker_;

    // Stop pressed again while the run still writes: the run is asked to give its file up; when
    // it has not ended two seconds later (its medium stopped answering), the window lets it go,
    // says what became of the file, and closes.
    void encerrar_a_forca();
    void vigiar_fim_forcado();
    void largar_copia();
    bool forcado_ = false;
    bool em_mensagem_ = false;  // a box of the run is open: the run is waiting for the user
    QTimer* vigia_forcado_ = nullptr;
    QElapsedTimer desde_forcado_;
    // The last run's folder, names and summary, for the repair of its order.
    korvan::resumo_copia resumo_ordem_;
    QString texto_resumo_;
    // The medium of the last run, while it may be ejected.
    QString pasta_ejetavel_;
    bool trabalho_no_fim_ = false;
    bool ejetar_ao_fim_ = false;  // the run ended well and the user asked for the ejection
};
