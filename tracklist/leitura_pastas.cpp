#include "tracklist/leitura_pastas.h"

#include <system_error>
#include <thread>

namespace korvan {

leitura_pastas::leitura_pastas(QObject* pai)
    : QObject(pai), canal_(std::make_shared<canal>(this)) {}

leitura_pastas::~leitura_pastas() {
    canal_->fechar(espera_trabalhadores);
}

void leitura_pastas::ler(const QString& pasta) {
    if (pendentes_.contains(pasta)) return;
    pendentes_.insert(pasta);
    // Detached rather than joined: a reading stuck on a volume that never answers must neither
    // block the window nor keep the program from ending. The thread owns what it touches (its
    // copy of the path, the shared channel), so it is safe whenever it returns.
    canal_->comecou();
    try {
        std::thread([c = canal_, pasta] {
            const terminar_ao_sair<canal> fim(*c);
            c->entregar([l = listar_musicas(pasta)](leitura_pastas& dono) { dono.chegou(l); });
        }).detach();
    } catch (const std::system_error&) {
        canal_->terminou();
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

}  // namespace korvan
