/*
 * Runs a task on another thread and waits at most the deadline for a flag that the task's wrapper
 * sets under the mutex once the task returns. The mutex, flag and condition live behind a
 * shared_ptr that the wrapper also holds, so a task still running after the wait gave up still has
 * them.
 */
#include "platform/com_prazo.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace korvan {

bool executar_com_prazo(std::function<void()> tarefa, std::chrono::milliseconds prazo,
                        const iniciador_com_prazo& iniciar) {
    struct estado {
        std::mutex mutex;
        std::condition_variable acabou;
        bool pronta = false;
    };
    const auto compartilhado = std::make_shared<estado>();
    std::function<void()> trabalho = [compartilhado, tarefa = std::move(tarefa)] {
        tarefa();
        {
            const std::lock_guard<std::mutex> trava(compartilhado->mutex);
            compartilhado->pronta = true;
        }
        compartilhado->acabou.notify_all();
    };
    try {
        if (iniciar)
            iniciar(std::move(trabalho));
        else
            std::thread(std::move(trabalho)).detach();
    } catch (const std::system_error&) {
        return false;
    }
    std::unique_lock<std::mutex> trava(compartilhado->mutex);
    // The predicate is checked before waiting, so a task that finished before this line still
    // counts as done in time.
    return compartilhado->acabou.wait_for(trava, prazo, [&] { return compartilhado->pronta; });
}

}  // namespace korvan
