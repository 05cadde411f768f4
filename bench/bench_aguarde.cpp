// What a long loop pays for keeping the screen painted: one processar_eventos call per row (the
// events themselves are processed at most every ~30 ms), and showing and closing the waiting
// window around an operation over a main window with a few other windows open.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>

#include "bench/ambiente_bench.h"
#include "widgets/ui_interacao_qt.h"

using namespace korvan;

namespace {

void processar_eventos_por_linha(benchmark::State& estado) {
    QMainWindow principal;
    principal.show();
    interacao_qt ui(&principal);
    ui.mostrar_aguarde(QStringLiteral("Aguarde ..."));
    for (auto _ : estado) ui.processar_eventos();
    ui.fechar_aguarde();
}
BENCHMARK(processar_eventos_por_linha);

void mostrar_e_fechar_aguarde(benchmark::State& estado) {
    QMainWindow principal;
    principal.show();
    QDialog dialogos[3] = {QDialog(&principal), QDialog(&principal), QDialog(&principal)};
    for (QDialog& d : dialogos) d.show();
    interacao_qt ui(&principal);
    for (auto _ : estado) {
        ui.mostrar_aguarde(QStringLiteral("Aguarde ..."));
        ui.fechar_aguarde();
    }
}
BENCHMARK(mostrar_e_fechar_aguarde)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    return rodar_benchmarks(argc, argv);
}
