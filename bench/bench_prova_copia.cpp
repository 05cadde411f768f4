// What a copy does besides writing: the checks at Start (names as the medium compares them, file
// sizes for FAT) and the order read back from the folder, for a project of 1,000 tracks. The goal
// is under 50 ms for both together.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>

#include "copy/nomes_midia.h"
#include "copy/ordem_midia.h"
#include "copy/plano_copia.h"
#include "copy/verificacao_inicio.h"
#include "settings/idioma.h"

using namespace korvan;

namespace {

constexpr int quantidade = 1000;

// Every source file holds three bytes. The plan is built once here to create an empty file at each
// destination, and escritos keeps those names in plan order, which BM_ordem_lida_de_volta compares
// with the folder's order.
struct projeto_de_teste {
    QTemporaryDir dir;
    QStringList faixas;
    plano_copia plano;
    QStringList escritos;

    projeto_de_teste() {
        QDir(dir.path()).mkdir("fontes");
        QDir(dir.path()).mkdir("destino");
        for (int i = 1; i <= quantidade; ++i) {
            const QString titulo = QString("Artista %1 - Canção número %1 (ao vivo)").arg(i);
            const QString fonte = dir.path() + QString("/fontes/%1.mp3").arg(i);
            QFile f(fonte);
            if (!f.open(QIODevice::WriteOnly)) std::abort();
            f.write("mp3");
            faixas << QString("%1;%2;1 KB;%3").arg(i, 3, 10, QChar('0')).arg(titulo, fonte);
        }
        // destino() can be used here because dir is the first member and is therefore already
        // created.
        plano = montar_plano_copia(faixas, destino(), QString(), false, false);
        for (const linha_copia& linha : plano) {
            QFile f(linha.destino);
            if (!f.open(QIODevice::WriteOnly)) std::abort();
            escritos << QFileInfo(linha.destino).fileName();
        }
    }
    QString destino() const { return dir.path() + "/destino"; }
};

// Built on first call and shared by both benchmarks, so files are made only once.
const projeto_de_teste& projeto() {
    static const projeto_de_teste p;
    return p;
}

void BM_verificacao_ao_iniciar(benchmark::State& estado) {
    const projeto_de_teste& p = projeto();
    // A default-constructed table, with no language file loaded.
    const tabela_traducao lerid;
    for (auto _ : estado) {
        // The plan is rebuilt inside the timed loop, so the measured time covers planning as well
        // as the Start checks.
        const plano_copia plano =
            montar_plano_copia(p.faixas, p.destino(), QString(), false, false);
        benchmark::DoNotOptimize(problemas_ao_iniciar(plano, p.destino(), lerid));
    }
}

void BM_ordem_lida_de_volta(benchmark::State& estado) {
    const projeto_de_teste& p = projeto();
    // Each pass reads the destination's names back in disk order and looks for the first one that
    // is out of the written order.
    for (auto _ : estado)
        benchmark::DoNotOptimize(
            primeira_fora_de_ordem(nomes_em_ordem_no_disco(p.destino()), p.escritos, true));
}

}  // namespace

BENCHMARK(BM_verificacao_ao_iniciar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ordem_lida_de_volta)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
