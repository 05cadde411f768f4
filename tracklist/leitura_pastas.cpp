#include "tracklist/leitura_pastas.h"

#include <mutex>
#include <system_error>
#include <thread>

namespace korvan {

// What a reading thread shares with its owner. The thread hands its listing over while holding
// the lock, and the owner clears "destino" under the same lock when it goes: a listing is posted
// only to an owner that still exists, and Qt drops the posted call if the owner is deleted before
// it runs.
struct leitura_pastas::canal {
    std::mutex trava;
    leitura_pastas* destino = nullptr;
};

leitura_pastas::leitura_pastas(QObject* pai) : QObject(pai), canal_(std::make_shared<canal>()) {
    canal_->destino = this;
}

leitura_pastas::~leitura_pastas() {
    const std::lock_guard<std::mutex> trava(canal_->trava);
    canal_->destino = nullptr;
}

void leitura_pastas::ler(const QString& pasta) {
    if (pendentes_.contains(pasta)) return;
    pendentes_.insert(pasta);
    // The thread is detached rather than joined: a reading stuck on a volume that never answers
    // must neither block the window nor keep the program from ending. It owns everything it
    // touches (its copy of the path, the shared channel), so it is safe whenever it returns;
    // when the program ends first, the process takes it down with it (a pending FUSE or network
    // request is ended by the kill).
    try {
        std::thread([c = canal_, pasta] { entregar(c, listar_musicas(pasta)); }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the folder shows no files, as one that cannot be read.
        QMetaObject::invokeMethod(
            this,
            [this, pasta] {
                chegou(listagem_pasta{pasta, {}, {}});
            },
            Qt::QueuedConnection);
    }
}

void leitura_pastas::chegou(const listagem_pasta& listagem) {
    pendentes_.remove(listagem.pasta);
    Q_EMIT lida(listagem);
}

void leitura_pastas::entregar(const std::shared_ptr<canal>& c, listagem_pasta listagem) {
    const std::lock_guard<std::mutex> trava(c->trava);
    leitura_pastas* destino = c->destino;
    if (!destino) return;
    QMetaObject::invokeMethod(
        destino, [destino, l = std::move(listagem)] { destino->chegou(l); }, Qt::QueuedConnection);
}

}  // namespace korvan
