// The repair of a folder's order on a thread of its own, as the windows start it: its end always
// reaches the window, the thread the system would not give included.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <atomic>
#include <optional>

#include "copy/reparo_em_segundo_plano.h"
#include "copy/thread_copiar.h"
#include "support/aplicacao_teste.h"
#include "support/esperar_condicao.h"

using namespace korvan;

// The repair runs on another thread; its end comes back on the window's.
TEST(reparo_em_segundo_plano, roda_na_thread_e_termina_na_janela) {
    aplicacao_de_teste("test_reparo_em_segundo_plano");
    QObject janela;
    std::atomic<QThread*> rodou_em{nullptr};
    std::optional<resultado_reparo> fim;
    QThread* fim_em = nullptr;
    trabalho_reparo t;
    t.tarefa = [&](const avisos_reparo&) {
        rodou_em = QThread::currentThread();
        resultado_reparo r;
        r.fim = fim_reparo::em_ordem;
        r.movidas = 3;
        return r;
    };
    t.fim = [&](const resultado_reparo& r) {
        fim = r;
        fim_em = QThread::currentThread();
    };
    reparar_em_segundo_plano(&janela, std::move(t), nullptr);
    ASSERT_TRUE(esperar_condicao([&] { return fim.has_value(); }));
    EXPECT_EQ(fim->fim, fim_reparo::em_ordem);
    EXPECT_EQ(fim->movidas, 3);
    EXPECT_NE(rodou_em.load(), janela.thread());
    EXPECT_EQ(fim_em, janela.thread());
}

// A thread the system will not give: nothing runs, and the window that locked its buttons to
// wait for the end is told at once why the repair could not begin, after the call returns, as a
// thread's end would be told.
TEST(reparo_em_segundo_plano, sem_thread_termina_com_o_motivo) {
    aplicacao_de_teste("test_reparo_em_segundo_plano");
    QObject janela;
    bool rodou = false;
    std::optional<resultado_reparo> fim;
    trabalho_reparo t;
    t.tarefa = [&](const avisos_reparo&) {
        rodou = true;
        return resultado_reparo{};
    };
    t.fim = [&](const resultado_reparo& r) { fim = r; };
    reparar_em_segundo_plano(&janela, std::move(t), nullptr, [](QThread&) { return false; });
    EXPECT_FALSE(fim.has_value());
    ASSERT_TRUE(esperar_condicao([&] { return fim.has_value(); }, 10000));
    EXPECT_EQ(fim->fim, fim_reparo::recusado);
    EXPECT_EQ(fim->erro, texto_sem_thread());
    EXPECT_FALSE(rodou);
}

// A window closed before that end comes is not called.
TEST(reparo_em_segundo_plano, sem_thread_e_janela_fechada_nada_chama) {
    aplicacao_de_teste("test_reparo_em_segundo_plano");
    bool chamado = false;
    {
        QObject janela;
        trabalho_reparo t;
        t.tarefa = [](const avisos_reparo&) { return resultado_reparo{}; };
        t.fim = [&](const resultado_reparo&) { chamado = true; };
        reparar_em_segundo_plano(&janela, std::move(t), nullptr, [](QThread&) { return false; });
    }
    esperar_condicao([] { return false; }, 200);
    EXPECT_FALSE(chamado);
}
