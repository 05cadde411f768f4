#pragma once
// A repair of a folder's order run on a thread of its own, so that a window stays painted while
// a slow medium renames, and can ask it to stop. The thread never touches a window: progress and
// the end are handed to the window's thread.

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

#include "copy/reparo_ordem.h"

class QThread;

namespace korvan {

struct trabalho_reparo {
    // The repair itself, given the notices it is to use.
    std::function<resultado_reparo(const avisos_reparo&)> tarefa;
    // Run on the thread of the context.
    std::function<void(int feitos, int total)> progresso;
    std::function<void(const resultado_reparo&)> fim;
};

// How the repair's thread is started: true when it runs (iniciar_thread unless given).
using iniciador_reparo = std::function<bool(QThread&)>;

// Starts the work; "parar" is read between two moves. Nothing is called once "contexto" is gone.
// A thread the system will not give ends the work at once, nothing moved: "fim" is told so (as
// the system's text) on the context's thread, after this returns, as it would be by the thread.
void reparar_em_segundo_plano(QObject* contexto, trabalho_reparo trabalho,
                              std::shared_ptr<std::atomic<bool>> parar,
                              const iniciador_reparo& iniciar = {});

}  // namespace korvan
