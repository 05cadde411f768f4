// Loading a full language table: every entry is looked up in the file on its own, as the INI
// contract keeps nothing between calls, so the cost grows with the square of the entries.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "settings/idioma.h"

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
BENCHMARK(carregar_tabela)->Arg(185)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
