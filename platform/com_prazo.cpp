#include "platform/com_prazo.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace korvan {

bool executar_com_prazo(std::function<void()> tarefa, std::chrono::milliseconds prazo) {
    struct estado {
        std::mutex mutex;
        std::condition_variable acabou;
        bool pronta = false;
    };
    const auto compartilhado = std::make_shared<estado>();
    std::thread([compartilhado, tarefa = std::move(tarefa)] {
        tarefa();
        {
            const std::lock_guard<std::mutex> trava(compartilhado->mutex);
            compartilhado->pronta = true;
        }
        compartilhado->acabou.notify_all();
    }).detach();
    std::unique_lock<std::mutex> trava(compartilhado->mutex);
    return compartilhado->acabou.wait_for(trava, prazo, [&] { return compartilhado->pronta; });
}

}  // namespace korvan
