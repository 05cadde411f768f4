#pragma once
// What threads that nobody joins share with the object that started them: they hand their results
// to it on its own thread, unless it is gone, and it can let them finish before it goes.
//
// Such threads read volumes that may stop answering, so the owner never waits for them without a
// bound. When it goes it waits a short while, long enough for a reading that answers to end: a
// thread still running Qt code while the program ends would find Qt's own data torn down under
// it. One that does not end by then is stuck on a volume that does not answer; it is left behind,
// and the end of the process takes it down (a pending FUSE or network request is ended by the
// kill).

#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace korvan {

template <typename Destino>
class canal_trabalhadores {
  public:
    explicit canal_trabalhadores(Destino* destino) : destino_(destino) {}

    // The owner, before it starts a thread.
    void comecou() {
        const std::lock_guard<std::mutex> trava(trava_);
        ++ativos_;
    }

    // A thread, as the last thing it does (see terminar_ao_sair), or the owner when a thread it
    // counted could not be started.
    void terminou() {
        const std::lock_guard<std::mutex> trava(trava_);
        --ativos_;
        fim_.notify_all();
    }

    // Runs entrega(destino) on the owner's thread, unless the owner is gone by then. Posted while
    // the lock is held, so never to an owner that has gone; Qt drops the posted call if the owner
    // is deleted before it runs.
    template <typename Entrega>
    void entregar(Entrega&& entrega) {
        const std::lock_guard<std::mutex> trava(trava_);
        if (!destino_) return;
        QMetaObject::invokeMethod(
            destino_, [d = destino_, e = std::forward<Entrega>(entrega)]() mutable { e(*d); },
            Qt::QueuedConnection);
    }

    // The owner, when it goes: nothing more is handed to it, and the threads get "limite" to end.
    void fechar(std::chrono::milliseconds limite) {
        std::unique_lock<std::mutex> trava(trava_);
        destino_ = nullptr;
        fim_.wait_for(trava, limite, [this] { return ativos_ == 0; });
    }

  private:
    std::mutex trava_;
    std::condition_variable fim_;
    Destino* destino_;
    int ativos_ = 0;
};

// Declared first in a thread's function, so that it reports the end after everything else the
// function made is gone.
template <typename Canal>
class terminar_ao_sair {
  public:
    explicit terminar_ao_sair(Canal& canal) : canal_(canal) {}
    ~terminar_ao_sair() { canal_.terminou(); }
    terminar_ao_sair(const terminar_ao_sair&) = delete;
    terminar_ao_sair& operator=(const terminar_ao_sair&) = delete;

  private:
    Canal& canal_;
};

// How long an owner waits for its threads when it goes.
inline constexpr std::chrono::milliseconds espera_trabalhadores{1000};

}  // namespace korvan
