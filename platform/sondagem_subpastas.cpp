#include "platform/sondagem_subpastas.h"

#include <QDir>
#include <QDirIterator>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace korvan {

using relogio = std::chrono::steady_clock;

bool tem_subpasta(const QString& pasta) {
    return QDirIterator(pasta, QDir::Dirs | QDir::NoDotAndDotDot).hasNext();
}

// Shared by the owner and its worker threads. "turno" names the worker in charge of the queue;
// one that finds it changed was given up on and ends after its folder.
struct sondagem_subpastas::estado {
    explicit estado(sondagem_subpastas* dono) : entregas(dono) {}
    canal entregas;
    std::mutex trava;
    std::deque<QString> fila;
    quint64 turno = 0;
    bool trabalhando = false;
    bool ocupado = false;
    relogio::time_point desde;
};

sondagem_subpastas::sondagem_subpastas(std::chrono::milliseconds paciencia, QObject* pai)
    : QObject(pai), paciencia_(paciencia), estado_(std::make_shared<estado>(this)) {
    vigia_.setInterval(std::max(paciencia_ / 2, std::chrono::milliseconds(50)));
    connect(&vigia_, &QTimer::timeout, this, &sondagem_subpastas::vigiar);
}

sondagem_subpastas::~sondagem_subpastas() {
    {
        const std::lock_guard<std::mutex> trava(estado_->trava);
        estado_->fila.clear();
    }
    estado_->entregas.fechar(espera_trabalhadores);
}

void sondagem_subpastas::pedir(const QString& pasta) {
    if (pedidas_.contains(pasta)) return;
    pedidas_.insert(pasta);
    if (!vigia_.isActive()) vigia_.start();
    const std::lock_guard<std::mutex> trava(estado_->trava);
    estado_->fila.push_back(pasta);
    if (!estado_->trabalhando) iniciar_trabalhador(estado_);
}

void sondagem_subpastas::chegou(const QString& pasta, bool tem) {
    pedidas_.remove(pasta);
    if (pedidas_.isEmpty()) vigia_.stop();
    Q_EMIT respondida(pasta, tem);
}

void sondagem_subpastas::vigiar() {
    const std::lock_guard<std::mutex> trava(estado_->trava);
    if (!estado_->trabalhando || !estado_->ocupado) return;
    if (relogio::now() - estado_->desde < paciencia_) return;
    // The folder being looked at does not answer: its worker is left to it (the folder stays
    // asked, so it is not queued again until it answers) and the queue goes on without it.
    ++estado_->turno;
    estado_->ocupado = false;
    estado_->trabalhando = false;
    if (!estado_->fila.empty()) iniciar_trabalhador(estado_);
}

// Called with the queue's lock held.
void sondagem_subpastas::iniciar_trabalhador(const std::shared_ptr<estado>& e) {
    // Detached rather than joined: a worker stuck on a volume that never answers must hold up
    // neither the owner nor the end of the program. It owns what it touches (its copies of the
    // paths, the shared state), so it is safe whenever it returns.
    e->entregas.comecou();
    try {
        std::thread(&sondagem_subpastas::trabalhar, e, e->turno).detach();
        e->trabalhando = true;
    } catch (const std::system_error&) {
        e->entregas.terminou();
        // No thread to be had now: the queue waits for the next folder asked.
        e->trabalhando = false;
    }
}

void sondagem_subpastas::trabalhar(const std::shared_ptr<estado>& e, quint64 turno) {
    const terminar_ao_sair<canal> fim(e->entregas);
    for (;;) {
        QString pasta;
        {
            const std::lock_guard<std::mutex> trava(e->trava);
            if (e->turno != turno) return;
            if (e->fila.empty()) {
                e->trabalhando = false;
                return;
            }
            pasta = e->fila.front();
            e->fila.pop_front();
            e->ocupado = true;
            e->desde = relogio::now();
        }
        const bool tem = tem_subpasta(pasta);
        e->entregas.entregar([pasta, tem](sondagem_subpastas& dono) { dono.chegou(pasta, tem); });
        const std::lock_guard<std::mutex> trava(e->trava);
        if (e->turno != turno) return;
        e->ocupado = false;
    }
}

}  // namespace korvan
