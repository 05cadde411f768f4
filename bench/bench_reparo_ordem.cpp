// Repairing the order of 1,000 files on a FAT32 medium (FUSE) by renames, against copying the
// same files again with korvan_mp3_cli copy onto the same medium. The goal: the repair costs at
// most a tenth of the copy ("razao" at most 0.1).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>

#include "ambiente_bench.h"
#include "copy/ordem_desejada.h"
#include "copy/reparo_ordem.h"
#include "support/midia_teste.h"
#include "tracklist/funcoes.h"
#include "tracklist/projeto.h"

using namespace korvan;

namespace {

// The project's sources and its file, on the computer's own disk.
struct projeto_bench {
    QTemporaryDir dir;
    QStringList faixas;
    QString arquivo;

    projeto_bench(int quantidade, int tamanho_arquivo) {
        for (int i = 1; i <= quantidade; ++i) {
            const QString fonte = dir.filePath(QString("%1.mp3").arg(i));
            QFile f(fonte);
            if (!f.open(QIODevice::WriteOnly)) std::abort();
            f.write(QByteArray(tamanho_arquivo, char('a' + i % 26)));
            faixas << QString("%1;Faixa %2 - Artista;1 KB;%3")
                          .arg(completar_zeros(i, 3), QString::number(i), fonte);
        }
        arquivo = dir.filePath("bench.kvmp3");
        if (!gravar_arquivo_projeto(arquivo, faixas, nullptr)) std::abort();
    }
};

bool copiar_com_cli(const projeto_bench& p, const QString& destino, bool reversa) {
    QStringList args{"copy", p.arquivo, destino, "--folder", "Car"};
    if (reversa) args << "--reverse";
    QProcess cli;
    cli.start(QCoreApplication::applicationDirPath() + "/korvan_mp3_cli", args);
    return cli.waitForFinished(-1) && cli.exitStatus() == QProcess::NormalExit &&
           cli.exitCode() == 0;
}

// One run: the copy of the files (1,000, or fewer for a quick look) in reverse order into a new
// folder (timed), then the repair of that folder into the forward order (timed). The time reported
// is the repair's; "copia_s" is the copy's and "razao" the repair's share of it.
void BM_reparo_contra_copia(benchmark::State& estado) {
    const int quantidade = static_cast<int>(estado.range(0));
    const projeto_bench projeto(quantidade, static_cast<int>(estado.range(1)) * 1024);
    const qint64 tamanho = qint64(quantidade) * estado.range(1) * 1024;
    midia_teste midia(tipo_midia::fat32, std::max<qint64>(qint64(160) << 20, tamanho * 3 / 2));
    if (!midia.montada()) {
        estado.SkipWithError(midia.motivo().toStdString().c_str());
        return;
    }
    const QString pasta = midia.ponto_montagem() + "/Car";
    const QStringList desejada = nomes_copiados(projeto.faixas, false, false);
    double copia = 0;
    double reparo = 0;
    double ida = 0;
    for (auto _ : estado) {
        QElapsedTimer relogio;
        relogio.start();
        if (!copiar_com_cli(projeto, midia.ponto_montagem(), true)) {
            estado.SkipWithError("korvan_mp3_cli copy failed");
            return;
        }
        const double esta_copia = relogio.nsecsElapsed() / 1e9;
        relogio.restart();
        // Where the time goes: the moves into the work folder, then the moves back.
        double esta_ida = 0;
        avisos_reparo avisos;
        avisos.progresso = [&](int feitos, int total) {
            if (feitos == total / 2) esta_ida = relogio.nsecsElapsed() / 1e9;
        };
        const resultado_reparo r = reparar_ordem(pasta, desejada, avisos);
        const double este_reparo = relogio.nsecsElapsed() / 1e9;
        if (r.fim != fim_reparo::em_ordem || r.movidas != 2 * quantidade) {
            estado.SkipWithError("the repair did not end in order");
            return;
        }
        estado.SetIterationTime(este_reparo);
        copia += esta_copia;
        reparo += este_reparo;
        ida += esta_ida;
        QDir(pasta).removeRecursively();
    }
    estado.counters["copia_s"] = copia / static_cast<double>(estado.iterations());
    estado.counters["reparo_s"] = reparo / static_cast<double>(estado.iterations());
    estado.counters["ida_s"] = ida / static_cast<double>(estado.iterations());
    estado.counters["razao"] = reparo / copia;
}

}  // namespace

// Arguments: the number of files and their size in KiB. An MP3 of a song is some 4 MiB; the copy
// grows with the bytes, the repair does not. Through the FUSE driver every new entry of a folder
// costs more as the folder grows, so the 1,000 files take many minutes; 100 give a first figure.
// fusefat loses its way in an image past 2 GiB (a copy of 1,000 files of 4 MiB stops near the
// 512th), so the 1,000 files weigh 1 MiB each at most.
// "ida_s" is the part of the repair spent moving into the work folder; the rest is the way back,
// into a folder that still holds every slot its entries left.
BENCHMARK(BM_reparo_contra_copia)
    ->Args({100, 64})
    ->Args({100, 4096})
    ->Args({1000, 64})
    ->Args({1000, 1024})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

int main(int argc, char** argv) {
    usuario_de_bench usuario;
    QCoreApplication app(argc, argv);
    return rodar_benchmarks(argc, argv);
}
