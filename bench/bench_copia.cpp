// Copying a project's worth of music files (about 200 MB in a few dozen files of 1 to 10 MB) with
// copiar_arquivo, each file flushed to the disk, against cp of the same files followed by sync.
// Both write to the same disk as the sources; the target is at most 1.05 times cp + sync.
//
// The paired benchmark runs both ways in every iteration, alternating which goes first, so that
// other work on the machine weighs on both alike; its "razao" counter (median against median) is
// the figure to read.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "copy/copia_arquivo.h"

namespace {

struct arquivos_de_teste {
    QTemporaryDir dir;
    QStringList nomes;
    qint64 total = 0;

    arquivos_de_teste() {
        QDir(dir.path()).mkdir("origem");
        std::mt19937 gerador(2024);
        std::uniform_int_distribution<qint64> tamanho(1 << 20, 10 << 20);
        for (int i = 0; total < (qint64(200) << 20); ++i) {
            const QString nome = QString("%1.mp3").arg(i, 3, 10, QLatin1Char('0'));
            QByteArray dados(tamanho(gerador), Qt::Uninitialized);
            for (char& c : dados) c = static_cast<char>(gerador());
            QFile f(origem() + "/" + nome);
            if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size()) std::abort();
            nomes << nome;
            total += dados.size();
        }
    }
    QString origem() const { return dir.path() + "/origem"; }
    QString destino() const { return dir.path() + "/destino"; }

    // An empty destination, with everything before it already on the disk.
    void limpar_destino() const {
        QDir(destino()).removeRecursively();
        QDir(dir.path()).mkdir("destino");
        if (std::system("sync") != 0) std::abort();
    }
};

const arquivos_de_teste& arquivos() {
    static const arquivos_de_teste a;
    return a;
}

void copiar_com_korvan(const arquivos_de_teste& a) {
    for (const QString& nome : a.nomes)
        if (copiar_arquivo(a.origem() + "/" + nome, a.destino() + "/" + nome).situacao !=
            situacao_copia::copiado)
            std::abort();
}

void copiar_com_cp(const arquivos_de_teste& a) {
    const QString comando = "cp -- '" + a.origem() + "'/* '" + a.destino() + "'/ && sync";
    if (std::system(comando.toLocal8Bit().constData()) != 0) std::abort();
}

template <void (*copiar)(const arquivos_de_teste&)>
void BM_copia(benchmark::State& estado) {
    const arquivos_de_teste& a = arquivos();
    for (auto _ : estado) {
        estado.PauseTiming();
        a.limpar_destino();
        estado.ResumeTiming();
        copiar(a);
    }
    estado.SetBytesProcessed(estado.iterations() * a.total);
    estado.counters["arquivos"] = static_cast<double>(a.nomes.size());
}

double medir(void (*copiar)(const arquivos_de_teste&), const arquivos_de_teste& a) {
    a.limpar_destino();
    QElapsedTimer relogio;
    relogio.start();
    copiar(a);
    return static_cast<double>(relogio.nsecsElapsed()) / 1e6;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Medians rather than means: a flush per file waits for the disk's journal, which other programs
// writing at the same moment can hold up now and then; one such wait would swamp a mean.
void BM_lado_a_lado(benchmark::State& estado) {
    const arquivos_de_teste& a = arquivos();
    // The first copies after the files were made run slowly for both; they are not counted.
    medir(copiar_com_korvan, a);
    medir(copiar_com_cp, a);
    std::vector<double> korvan;
    std::vector<double> cp;
    for (auto _ : estado) {
        if (korvan.size() % 2 == 0) {
            korvan.push_back(medir(copiar_com_korvan, a));
            cp.push_back(medir(copiar_com_cp, a));
        } else {
            cp.push_back(medir(copiar_com_cp, a));
            korvan.push_back(medir(copiar_com_korvan, a));
        }
    }
    estado.counters["copiar_arquivo_ms"] = mediana(korvan);
    estado.counters["cp_sync_ms"] = mediana(cp);
    estado.counters["razao"] = mediana(korvan) / mediana(cp);
    estado.counters["MB"] = static_cast<double>(a.total) / (1 << 20);
}

}  // namespace

BENCHMARK_TEMPLATE(BM_copia, copiar_com_korvan)
    ->Name("copiar_arquivo_com_fsync")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
BENCHMARK_TEMPLATE(BM_copia, copiar_com_cp)
    ->Name("cp_e_sync")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(3)
    ->ReportAggregatesOnly();
BENCHMARK(BM_lado_a_lado)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

BENCHMARK_MAIN();
