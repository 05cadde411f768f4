#include "cli/interrupcao.h"

#include <atomic>
#include <csignal>

#include "platform/console.h"

namespace {

// Lock-free, so the handler may touch it.
std::atomic<int> vezes{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void ao_interromper(int sinal) {
    vezes.fetch_add(1);
    // Some systems reset the handler once it has run.
    std::signal(sinal, ao_interromper);
}

// A request to end from the system (kill, a closed terminal) cannot wait for the file being
// written: it counts as the second Ctrl+C, which ends at once without leaving a partial file.
extern "C" void ao_encerrar(int sinal) {
    vezes.fetch_add(2);
    std::signal(sinal, ao_encerrar);
}

}  // namespace

void contar_interrupcoes() {
    std::signal(SIGINT, ao_interromper);
    std::signal(SIGTERM, ao_encerrar);
#ifdef SIGHUP
    std::signal(SIGHUP, ao_encerrar);
#endif
    // Closing a Windows console is what closing a terminal is elsewhere.
    korvan::ao_fechar_console([] { vezes.fetch_add(2); });
}

int interrupcoes() {
    return vezes.load();
}
