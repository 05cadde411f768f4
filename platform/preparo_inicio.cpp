#include "platform/preparo_inicio.h"

#include <system_error>

#ifndef _WIN32
#include <fontconfig/fontconfig.h>

#include <QDBusConnection>
#endif

namespace korvan {

tarefa_antecipada::tarefa_antecipada(const std::function<void()>& trabalho) {
    try {
        tarefa_ = std::thread(trabalho);
    } catch (const std::system_error&) {
        // No thread to spare: the work is only ahead of need, so it is done here and now.
        trabalho();
    }
}

tarefa_antecipada::~tarefa_antecipada() {
    esperar();
}

void tarefa_antecipada::esperar() {
    if (tarefa_.joinable()) tarefa_.join();
}

void ler_configuracao_fontes() {
#ifndef _WIN32
    // The configuration becomes the process's current one, which the toolkit then finds loaded.
    FcInit();
#endif
}

void ligar_barramento_sessao() {
#ifndef _WIN32
    // The connection stays open in the toolkit after the thread ends; the bridge finds it there.
    QDBusConnection::sessionBus();
#endif
}

}  // namespace korvan
