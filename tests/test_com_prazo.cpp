// Work that may wait for ever on a medium, done without making its caller wait for ever.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <system_error>
#include <thread>

#include "platform/com_prazo.h"

using namespace korvan;
using namespace std::chrono_literals;

TEST(executar_com_prazo, a_tempo_ou_deixada_a_terminar_sozinha) {
    EXPECT_TRUE(executar_com_prazo([] {}, 10s));
    // A task that hangs: the caller goes on at the deadline, and the task ends on its own later.
    const auto solta = std::make_shared<std::atomic<bool>>(false);
    const auto terminou = std::make_shared<std::atomic<bool>>(false);
    EXPECT_FALSE(executar_com_prazo(
        [solta, terminou] {
            while (!*solta) std::this_thread::sleep_for(1ms);
            *terminou = true;
        },
        50ms));
    *solta = true;
    for (int i = 0; i < 10000 && !*terminou; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(*terminou);
}

// With no thread to be had, the task is not run on the caller's thread, where it might hang it:
// it counts as not ended in time, and nothing is thrown.
TEST(executar_com_prazo, sem_thread_nao_roda_nem_lanca) {
    bool rodou = false;
    bool resposta = true;
    EXPECT_NO_THROW(resposta = executar_com_prazo(
                        [&rodou] { rodou = true; }, 10s,
                        [](std::function<void()>) {
                            throw std::system_error(
                                std::make_error_code(std::errc::resource_unavailable_try_again));
                        }));
    EXPECT_FALSE(resposta);
    EXPECT_FALSE(rodou);
}
