#pragma once
// The copy of a run's files as a pipeline. The caller's thread writes the files one after another,
// in the plan's order, so that the folder's entries are made in that order; a second thread
// flushes them to the medium meanwhile, and a third reads them back when asked, so that the
// medium is read for one file while the next ones are written and flushed. When the flusher wakes
// it takes every file written since and flushes them together (their entries too), and only then
// are they reported: a track is reported copied only when its bytes and its entry are on the
// medium. A file stays in
// flight from its writing to its report; their number and size are bounded, so that a stop
// between two files is kept soon and the memory they hold stays small.
//
// Every row of the plan handed in (written or decided without writing) is reported once, in the
// order handed in. A failure of the medium on one file (its write, its flush, or its bytes read
// back differing) stops the pipeline there: every later file is removed and reported
// removido_na_parada, and falhou() tells the caller to write no more.

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "copy/copia_arquivo.h"

namespace korvan {

// What a front end that must end at once (a second Ctrl+C, a second Stop) shares with the run's
// writing step, from any thread. The front end learns here which file is being written: what it
// shows of the run may be behind the run.
struct controle_gravacao {
    // Give up the file being written between two blocks (it is closed, then removed), and begin
    // no other.
    std::atomic<bool> desistir{false};
    // True while the writing step has a destination open: nobody else may remove it meanwhile.
    std::atomic<bool> gravando{false};

    // The destination the writing step works on, from before desistir is asked for it until it
    // is closed; empty between two files.
    QString destino() const {
        const std::lock_guard<std::mutex> trava(mutex_);
        return destino_;
    }
    void definir_destino(const QString& destino) {
        const std::lock_guard<std::mutex> trava(mutex_);
        destino_ = destino;
    }

  private:
    mutable std::mutex mutex_;
    QString destino_;
};

// A row done: see falha_meio, then acao, then resultado.
struct evento_esteira {
    int indice = 0;  // the row, as the caller numbered it
    resultado_copia resultado;
    std::optional<erro_copia> falha_meio;  // the medium failed on this row's file
    std::function<void()> acao;            // a row decided without writing: the caller's action
};

class esteira_copia {
  public:
    struct limites {
        int arquivos = 128;  // files in flight
        // Files in flight where one flush of the file system serves a whole batch and nothing is
        // read back: a batch of small files then costs that one flush however many they are.
        // Each holds its destination open until the flush, so the descriptors the process may
        // hold bound them as well.
        int arquivos_descarga_unica = 1024;
        qint64 bytes = qint64(64) << 20;  // bytes in flight; one larger file is let in alone
        // The longest a written file waits for others before it is flushed.
        std::chrono::milliseconds espera{300};
    };

    // What a progress display follows, told at once on a thread of the pipeline while the
    // caller's thread may be busy writing a long file: a row's file begins to be read back, and
    // a row is done without a failure of the medium before it or on it. In order for each kind.
    struct avisos {
        std::function<void(int indice)> verificando;
        std::function<void(int indice)> concluida;
    };

    // How the pipeline starts its threads (std::thread unless given). One the system will not
    // give raises std::system_error out of the constructor, with no thread of the pipeline left.
    using iniciador = std::function<std::thread(std::function<void()>)>;

    // "pasta" is the folder every file of the run goes into, on the medium "m", which must
    // outlive the pipeline.
    esteira_copia(meio& m, const QString& pasta, bool verificar, avisos aviso, limites limite,
                  iniciador iniciar = {});
    // On the system's files.
    esteira_copia(const QString& pasta, bool verificar, avisos aviso, limites limite,
                  iniciador iniciar = {});
    explicit esteira_copia(const QString& pasta, bool verificar = false, avisos aviso = {})
        : esteira_copia(pasta, verificar, std::move(aviso), limites{}) {}
    // Flushes what is still in flight and ends the flusher; events not collected are lost.
    ~esteira_copia();
    esteira_copia(const esteira_copia&) = delete;
    esteira_copia& operator=(const esteira_copia&) = delete;

    // Each file is recorded in this folder while it is written (see registro_gravacao); none
    // when empty.
    void registrar_em(const QString& pasta_registros) {
        registros_ = std::make_unique<diario_gravacoes>(pasta_registros);
    }
    // The files about to be written, recorded together (see diario_gravacoes).
    void anunciar(const std::vector<gravacao_prevista>& previstas) {
        if (registros_) registros_->anunciar(previstas);
    }
    // Shares the run's writing state with a front end that may have to end at once.
    void controlar_com(std::shared_ptr<controle_gravacao> controle) {
        controle_ = std::move(controle);
    }

    // The medium the run writes to, and reads its sources from.
    meio& meio_da_copia() { return meio_; }

    // Writes the file on the calling thread and hands it to the flusher. "fonte", when given, is
    // the source already opened through meio_da_copia().
    void gravar(int indice, const QString& origem, const QString& destino,
                std::unique_ptr<arquivo_meio> fonte = nullptr);
    // A row decided without writing: its action (not empty) comes back in its turn with the
    // events.
    void passar(int indice, std::function<void()> acao);

    // True once a failure of the medium stopped the pipeline: write nothing more.
    bool falhou() const { return primeira_falha_.load() != sem_falha; }
    // True when the bounds are reached: collect before writing the next file.
    bool cheia() const;
    // True when every row handed in has been reported.
    bool vazia() const;
    // The events since the last call. With "esperar", waits for at least one while rows are in
    // flight.
    std::vector<evento_esteira> colher(bool esperar);

  private:
    // "proprio" is the medium when "m" is nullptr.
    esteira_copia(std::unique_ptr<meio> proprio, meio* m, const QString& pasta, bool verificar,
                  avisos aviso, limites limite, iniciador iniciar);

    struct item {
        int indice = 0;
        std::optional<arquivo_gravado> arquivo;
        qint64 bytes = 0;
        bool em_voo = false;  // counted against the bounds until published
        evento_esteira evento;
    };

    static constexpr int sem_falha = 1 << 30;

    void encerrar_threads();
    void entregar(item&& novo);
    // True when the flusher should take what was handed in (the mutex held).
    bool lote_pronto() const;
    void descarregador();
    void conferidor();
    // Sends the flushed batch on: to the reading back, or straight to its report.
    void encaminhar(std::deque<item>& lote);
    void descarregar_lote(std::deque<item>& lote);
    // Flushes the file on its own; false, with the failure noted, when the medium failed.
    bool descarregar_um(item& it);
    void conferir(item& it);
    void remover_pela_parada(item& it);
    void publicar(item& it);
    void marcar_falha(int indice);
    bool depois_da_falha(int indice) const { return indice > primeira_falha_.load(); }

    // The system's medium of this run, when no other was given.
    std::unique_ptr<meio> meio_proprio_;
    meio& meio_;
    const QString pasta_;
    const bool verificar_;
    const avisos aviso_;
    const limites limite_;
    std::unique_ptr<diario_gravacoes> registros_;
    std::shared_ptr<controle_gravacao> controle_ = std::make_shared<controle_gravacao>();
    // Opened before any file is written, so that a flush of the file system through it reports
    // every failure of their write-back. The flusher's alone once it runs.
    std::unique_ptr<pasta_meio> pasta_aberta_;
    bool descarga_do_sistema_ = false;  // one flush of the file system serves a whole batch
    int arquivos_em_voo_max_;

    mutable std::mutex mutex_;
    std::condition_variable tem_trabalho_;     // for the flusher
    std::condition_variable tem_conferencia_;  // for the reading back
    std::condition_variable tem_evento_;
    std::deque<item> entregues_;  // handed to the flusher, in order
    int arquivos_entregues_ = 0;  // the files among them, and their bytes
    qint64 bytes_entregues_ = 0;
    std::chrono::steady_clock::time_point primeiro_entregue_;
    bool esperando_ = false;       // the caller waits for events
    std::deque<item> a_conferir_;  // flushed, waiting to be read back, in order
    bool descarga_encerrada_ = false;
    std::vector<evento_esteira> eventos_;
    int pendentes_ = 0;  // rows handed in and not yet reported
    int arquivos_em_voo_ = 0;
    qint64 bytes_em_voo_ = 0;
    bool encerrar_ = false;
    std::atomic<int> primeira_falha_{sem_falha};
    std::thread descarregador_;
    std::thread conferidor_;  // only when reading back
};

}  // namespace korvan
