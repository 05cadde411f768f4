// Loading a full language table. The file is read once and its entries found by key, so the cost
// grows with the number of entries, not with its square (10,000 entries took 37 s when each was
// looked up in the file on its own).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "settings/idioma.h"

using namespace korvan;

namespace {

QString criar_idioma(const QTemporaryDir& dir, int entradas) {
    const QString caminho = dir.filePath(QStringLiteral("idioma.ini"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write("[info]\r\nidioma=Teste\r\n[traducao]\r\n");
    for (int k = 1; k <= entradas; ++k)
        f.write(QStringLiteral("a%1=Texto de exemplo número %1<nl>segunda linha\r\n")
                    .arg(k)
                    .toLatin1());
    return caminho;
}

void carregar_tabela(benchmark::State& estado) {
    QTemporaryDir dir;
    const QString caminho = criar_idioma(dir, static_cast<int>(estado.range(0)));
    for (auto _ : estado) benchmark::DoNotOptimize(carregar_idioma(caminho));
}
BENCHMARK(carregar_tabela)
    ->Arg(185)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
