// Undo and redo in the main window with 10,000 tracks: one step undone and redone through the
// window's actions (the list control and the status follow each time). Target: each under
// 100 ms. Then the memory of a 50-step history where every step renumbers every row (a track
// moved from the end to the top), so no step shares rows with the one before: the "pico_MB"
// counter is the peak resident memory of the process (target: under 150 MB).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "app/frm_principal_partes.h"
#include "bench/ambiente_bench.h"
#include "widgets/ui_interacao_qt.h"

using namespace korvan;

namespace {

constexpr int total_faixas = 10000;

double pico_mb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

QStringList linhas_de_teste() {
    QStringList linhas;
    for (int i = 1; i <= total_faixas; ++i)
        linhas << QString(
                      "%1;Artista %1 - Faixa de teste %1;4,00 MB;/musicas/Artista %1 - "
                      "Faixa de teste %1.mp3")
                      .arg(i, 5, 10, QChar('0'));
    return linhas;
}

struct janela_de_teste {
    interacao_qt ui;
    Tform_principal_korvan janela{ui};

    janela_de_teste() {
        ui.definir_janela_principal(&janela);
        janela.show();
        janela.faixas().definir_linhas(linhas_de_teste());
        QApplication::processEvents();
    }
};

std::unique_ptr<janela_de_teste> janela_aberta;

Tform_principal_korvan& janela() {
    if (!janela_aberta) janela_aberta = std::make_unique<janela_de_teste>();
    return janela_aberta->janela;
}

// Every other track removed, as one step.
void remover_metade(Tform_principal_korvan& j) {
    QVector<int> pares;
    for (int i = 0; i < j.faixas().quantidade(); i += 2) pares << i;
    j.teste().registrar_edicao([&] {
        j.faixas().remover(pares);
        j.faixas().renumerar();
    });
}

void BM_desfazer(benchmark::State& estado) {
    Tform_principal_korvan& j = janela();
    j.historico().limpar();
    j.faixas().definir_linhas(linhas_de_teste());
    remover_metade(j);
    for (auto _ : estado) {
        j.teste().desfazer_edicaoExecute();
        QApplication::processEvents();
        estado.PauseTiming();
        j.teste().refazer_edicaoExecute();
        QApplication::processEvents();
        estado.ResumeTiming();
    }
    if (j.faixas().quantidade() != total_faixas / 2) estado.SkipWithError("redo lost rows");
}

void BM_refazer(benchmark::State& estado) {
    Tform_principal_korvan& j = janela();
    j.historico().limpar();
    j.faixas().definir_linhas(linhas_de_teste());
    remover_metade(j);
    for (auto _ : estado) {
        estado.PauseTiming();
        j.teste().desfazer_edicaoExecute();
        QApplication::processEvents();
        estado.ResumeTiming();
        j.teste().refazer_edicaoExecute();
        QApplication::processEvents();
    }
    if (j.faixas().quantidade() != total_faixas / 2) estado.SkipWithError("redo lost rows");
}

void BM_historico_50_passos(benchmark::State& estado) {
    Tform_principal_korvan& j = janela();
    for (auto _ : estado) {
        j.historico().limpar();
        j.faixas().definir_linhas(linhas_de_teste());
        for (int passo = 0; passo < 50; ++passo) {
            j.teste().registrar_edicao([&] {
                j.faixas().mover_linhas({j.faixas().quantidade() - 1}, 0);
                j.faixas().renumerar();
            });
        }
        QApplication::processEvents();
    }
    if (j.historico().passos_desfazer() != 50) estado.SkipWithError("steps were lost");
    estado.counters["pico_MB"] = pico_mb();
}

BENCHMARK(BM_desfazer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_refazer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_historico_50_passos)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    const usuario_de_bench usuario;
    QApplication aplicacao(argc, argv);
    const int resultado = rodar_benchmarks(argc, argv);
    janela_aberta.reset();
    return resultado;
}
