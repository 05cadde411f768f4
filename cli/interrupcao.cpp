#include "cli/interrupcao.h"

#include <atomic>
#include <csignal>

namespace {

// Lock-free, so the handler may touch it.
std::atomic<int> vezes{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void ao_interromper(int sinal) {
    vezes.fetch_add(1);
    // Some systems reset the handler once it has run.
    std::signal(sinal, ao_interromper);
}

}  // namespace

void contar_interrupcoes() {
    std::signal(SIGINT, ao_interromper);
}

int interrupcoes() {
    return vezes.load();
}
