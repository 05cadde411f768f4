#pragma once
// The copy worker: one copy run on its own thread. It builds the copy plan from a snapshot of the
// track list and the options, creates the folder when asked, writes every file in plan order
// while the pipeline (esteira_copia) flushes the files already written, asks about files in use
// and about stopping, and keeps the front end informed through painel_copia, once per file. It
// reports every track it could not copy, and a failure of the medium stops the run without
// leaving a partial file behind.

#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "copy/copia_arquivo.h"
#include "copy/disco.h"
#include "copy/esteira_copia.h"
#include "copy/painel_copia.h"
#include "copy/plano_copia.h"
#include "platform/trava_arquivo.h"
#include "settings/idioma.h"

namespace korvan {

// Everything a run needs from the copy window and the track list, taken when Start is pressed, so
// that the worker never reads a window.
struct instantaneo_copia {
    QStringList faixas;  // the track rows, in list order
    // The sources' sizes as a check right before the run found them (see tamanhos_conhecidos):
    // the run announces its files without asking each source again.
    tamanhos_conhecidos tamanhos;
    std::array<bool, 4> opcao_copiar{};  // indexed by opcao_copia
    QString pasta_criada;                // the folder name typed for opcao_copiar_na_pasta
    QString diretorio;                   // the destination directory
    QString unidade;                     // the chosen drive, for the free space at the end
    bool verificar = false;              // read every file back from the medium and compare it
    // The command line cannot wait for a file in use: such a track is then listed among the
    // tracks not copied. In the window, choosing Cancel is the user's decision, not a failure.
    bool em_uso_conta_como_falha = false;
    // Where each file is recorded while it is written (see registro_gravacao); empty: nowhere.
    QString pasta_registros;
    // The lock of the destination folder, taken at Start; the run lets it go when it ends.
    std::shared_ptr<trava_arquivo> trava_destino;
};

// A track that the run did not copy, and why.
struct faixa_nao_copiada {
    QString numero;  // the track's own number
    QString origem;  // source path
    QString motivo;  // translated reason
};

// What a front end tells the user when a run's thread could not be started: the system's text.
QString texto_sem_thread();

// Starts the thread. False when the system gives no thread: nothing ran, and QThread emits
// neither started nor finished.
bool iniciar_thread(QThread& thread, QThread::Priority prioridade = QThread::InheritPriority);

// Milliseconds of a steady clock; the elapsed time of a run is tick_atual() - tick_inicio.
qint64 tick_atual();

class TCopiarArquivo : public QThread {
    Q_OBJECT

  public:
    // Created on the user-interface thread. The worker frees itself when its run ends, so keep it
    // in a QPointer. "lerid" is a copy of the translation table.
    TCopiarArquivo(instantaneo_copia instantaneo, painel_copia& painel, tabela_traducao lerid,
                   QObject* pai = nullptr);

    // Set by the Stop button, from any thread; read by the worker after each file.
    std::atomic<bool> pedido_parar{false};
    // tick_atual() when the run began; written before the elapsed-time display is started.
    std::atomic<qint64> tick_inicio{0};

    // The state of the file being written, for a front end that must end at once: it asks the
    // run to give the file up and learns when the file is closed.
    std::shared_ptr<controle_gravacao> controle() const { return controle_; }

    // On the user-interface thread: the front end lets the run go, which touches it no more and
    // ends on its own, as soon as its medium lets it, without waiting for the front end again:
    // its questions then take the answers that stop it. For a window that must close while its
    // run waits on a medium that stopped answering, or that goes away during a run.
    void desligar_painel();

    // Starts the run on its thread. False when the system gives no thread: nothing ran, the
    // front end says so (texto_sem_thread) and deletes the worker.
    bool iniciar();

    // The pauses that let the user read the status lines (one second each by default).
    void definir_pausa(std::chrono::milliseconds pausa) { pausa_ = pausa; }

  protected:
    // The run: prepare, copy every row, then the closing steps, which run on every path.
    void run() override;

  private:
    void preparar();
    void copiar_faixas();
    // Announces the files of the rows from "inicio" on, so that they are recorded together
    // (diario_gravacoes) before the first of them is written.
    void anunciar(int inicio, esteira_copia& esteira);
    qint64 tamanho_a_anunciar(const linha_copia& linha, meio& m) const;
    // Shows the row, then writes it, or hands its decision to the pipeline to be told in turn.
    void tratar_linha(int indice, esteira_copia& esteira);
    // Shows the row in the track panel.
    void mostrar_linha(int indice, bool sera_gravada);
    // Opens the row's source through the pipeline's medium, waiting while it is in use; nothing
    // when the user gave up on it. The source is asked whether it is in use on the descriptor
    // the copy then reads, so that it is opened once.
    std::optional<origem_aberta> esperar_origem_livre(int indice, esteira_copia& esteira);
    // The rows the pipeline reports done, in plan order.
    void tratar_eventos(const std::vector<evento_esteira>& eventos);
    void concluir_linha(const evento_esteira& evento);
    // Handles the outcome of a file the pipeline wrote.
    void tratar_resultado(int indice, const resultado_copia& r);
    void falha_do_meio(const erro_copia& e);
    // False, after telling the user, when the destination folder left the device of the start.
    bool destino_no_mesmo_dispositivo();
    bool confirmar_parada();
    void conferir_ordem();
    void encerrar();
    void mostrar_faixas_nao_copiadas();

    void registrar_falha(int indice, const QString& motivo);
    faixa_em_copia faixa_de(int indice) const;
    void pausar() const;
    resposta_mensagem mensagem(mensagem_copia tipo, const QString& texto, icone_mensagem icone,
                               unsigned botoes);
    // The entry used as a format; a language file whose text does not fit the arguments still
    // shows its text, with the arguments on lines of their own.
    QString formatar(entrada e, std::initializer_list<QVariant> argumentos) const;

    // Queues a call to the panel, from any thread of the run, without waiting for it; the calls
    // run in the order they were queued.
    void postar(std::function<void()> chamada);
    // The same with trava_painel_ held.
    void enfileirar(std::function<void()> chamada);
    // On the user-interface thread: runs the calls queued so far.
    void entregar_fila();
    // Queues f after the calls before it and waits until it has run: for what the run must not
    // pass before the front end has done it (a question, the start and the end of the run).
    template <typename F>
    void no_painel(F&& f);
    bool painel_ligado() const;

    instantaneo_copia instantaneo_;
    painel_copia& painel_;
    // Cleared by desligar_painel; a worker waiting for a call to the front end is woken by it.
    mutable std::mutex trava_painel_;
    std::condition_variable painel_respondeu_;
    bool painel_ligado_ = true;
    std::deque<std::function<void()>> fila_painel_;  // calls not yet run, in order
    bool entrega_marcada_ = false;                   // an event to run them is on its way
    tabela_traducao lerid_;
    std::chrono::milliseconds pausa_{1000};
    const std::shared_ptr<controle_gravacao> controle_ = std::make_shared<controle_gravacao>();

    // State of the run, touched only by the worker's thread.
    plano_copia plano_;
    QString base_destino_;  // directory and folder every destination must lie directly in
    QString total_faixas_;
    QVector<faixa_nao_copiada> nao_copiadas_;
    bool interrompida_ = false;           // a write failed or something unexpected went wrong
    std::optional<quint64> dispositivo_;  // the device of the destination at Start
    QVector<int> escritas_;               // plan rows written by this run, in plan order
    resumo_copia resumo_;
    int anunciadas_ate_ = 0;  // the rows before this one were announced
};

}  // namespace korvan
