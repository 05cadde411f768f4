// Reading artist and title from the tags of 1,000 and 10,000 MP3 files on a warm cache, the way
// the list window does it: under the waiting window with its stop button, letting events through
// between files. Target: under 3 s for 10,000 files. Each file is an ID3v2.3 tag with UTF-16
// artist and title in front of a few MPEG frames; a first pass warms the cache.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <memory>

#include "bench/ambiente_bench.h"
#include "listgen/etiquetas.h"
#include "widgets/ui_interacao_qt.h"
#include "support/mp3_teste.h"

using namespace korvan;

namespace {

struct pasta_de_teste {
    QTemporaryDir dir;
    QStringList caminhos;

    explicit pasta_de_teste(int n) {
        for (int i = 0; i < n; ++i) {
            const QString caminho = dir.filePath(QString("%1.mp3").arg(i, 5, 10, QChar('0')));
            if (!criar_mp3_teste(caminho, tipo_etiqueta::id3v2_utf16,
                                 QString::fromUtf8("Artista Ção %1").arg(i % 300),
                                 QString::fromUtf8("Música número %1").arg(i))) {
                std::abort();
            }
            caminhos.append(caminho);
        }
    }
};

pasta_de_teste& pasta(int n) {
    static std::map<int, std::unique_ptr<pasta_de_teste>> pastas;
    auto& p = pastas[n];
    if (!p) p = std::make_unique<pasta_de_teste>(n);
    return *p;
}

void filtrar_mensagens(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (texto.contains(QLatin1String("This plugin does not support"))) return;
    qt_message_output(tipo, contexto, texto);
}

void BM_ler_etiquetas(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    const QStringList& caminhos = pasta(n).caminhos;
    interacao_qt ui;
    ler_etiquetas_faixas(caminhos, ui);  // warms the cache
    for (auto _ : estado) {
        aguarde_escopo aguarde(ui, QStringLiteral("Lendo etiquetas"));
        ui.oferecer_parada(QStringLiteral("Parar"));
        const leitura_etiquetas leitura = ler_etiquetas_faixas(caminhos, ui);
        if (leitura.faixas.size() != n || leitura.ilegiveis != 0 ||
            !leitura.faixas.constLast().tem_etiquetas()) {
            estado.SkipWithError("not every file's tags were read");
            break;
        }
    }
    estado.SetComplexityN(n);
}

BENCHMARK(BM_ler_etiquetas)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(filtrar_mensagens);
    QApplication aplicacao(argc, argv);
    return rodar_benchmarks(argc, argv);
}
