// The main window with a large project: adding every file of a folder of 1,000 and 10,000 files
// to an empty project, and opening a project file of 1,000, 10,000 and 100,000 rows. Both run
// through the real window and its waiting window, offscreen. Targets: each under 1 s at 10,000,
// and the time for 10,000 at most 12 times the time for 1,000; opening 100,000 rows under 1 s.
// The "pico_MB" counter is the peak resident memory of the process so far (target: under 120 MB
// while holding 10,000 tracks). Then one track added to and one removed from a project of
// 100,000 tracks, each a whole edit as the user makes it (status and undo step included).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <cstdlib>
#include <map>
#include <memory>

#include "app/frm_principal_partes.h"
#include "bench/ambiente_bench.h"
#include "tracklist/adicionar.h"
#include "tracklist/faixa.h"
#include "tracklist/projeto.h"
#include "widgets/modelo_arvore_pastas.h"
#include "widgets/ui_interacao_qt.h"

using namespace korvan;

namespace {

double pico_mb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// A folder of n small music files and a project file naming them all, made once per size.
struct pasta_de_teste {
    QTemporaryDir dir;
    QStringList caminhos;

    explicit pasta_de_teste(int n) {
        for (int i = 0; i < n; ++i) {
            const QString caminho = dir.filePath(QString("Artista %1 - Faixa %1.mp3").arg(i));
            QFile f(caminho);
            if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(64, 'x')) != 64) std::abort();
            caminhos.append(caminho);
        }
        QStringList linhas;
        for (int i = 0; i < n; ++i) linhas.append(montar_linha_faixa(i, caminhos.at(i)));
        if (!gravar_arquivo_projeto(projeto(), linhas, nullptr)) std::abort();
    }
    QString pasta() const { return dir.path(); }
    QString projeto() const { return dir.filePath("projeto.kvmp3"); }
};

pasta_de_teste& pasta(int n) {
    static std::map<int, std::unique_ptr<pasta_de_teste>> pastas;
    auto& p = pastas[n];
    if (!p) p = std::make_unique<pasta_de_teste>(n);
    return *p;
}

// Answers Yes where the window asks, as the user who confirms a removal.
class interacao_que_confirma : public interacao_qt {
  public:
    resposta_mensagem mensagem(const QString&, icone_mensagem, unsigned) override {
        return resposta_mensagem::sim;
    }
};

struct janela_de_teste {
    interacao_que_confirma ui;
    Tform_principal_korvan janela{ui};

    janela_de_teste() {
        ui.definir_janela_principal(&janela);
        janela.show();
        QApplication::processEvents();
    }
};

// Made on first use and destroyed before the application object.
std::unique_ptr<janela_de_teste> janela_aberta;

janela_de_teste& janela() {
    if (!janela_aberta) janela_aberta = std::make_unique<janela_de_teste>();
    return *janela_aberta;
}

// The offscreen platform says, each time the waiting window is raised, that it cannot raise it.
void filtrar_mensagens(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (texto.contains(QLatin1String("This plugin does not support"))) return;
    qt_message_output(tipo, contexto, texto);
}

void BM_adicionar_pasta(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    pasta_de_teste& p = pasta(n);
    Tform_principal_korvan& j = janela().janela;
    j.teste().lista_diretorios->setCurrentIndex(j.teste().modelo_pastas->index(p.pasta()));
    // The folder's files are read on a thread of their own; the list is filled when they come.
    while (j.teste().lendo_pasta()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    for (auto _ : estado) {
        estado.PauseTiming();
        j.faixas().limpar();
        j.teste().musicas_listadas->selectAll();
        estado.ResumeTiming();
        j.teste().adicionar_musicasExecute();
        QApplication::processEvents();
    }
    if (j.faixas().quantidade() != n) estado.SkipWithError("not every file was added");
    estado.SetComplexityN(n);
    estado.counters["pico_MB"] = pico_mb();
}

void BM_abrir_projeto(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    pasta_de_teste& p = pasta(n);
    Tform_principal_korvan& j = janela().janela;
    for (auto _ : estado) {
        estado.PauseTiming();
        // The project closed as the user closes it, so that nothing of it is kept meanwhile.
        j.estado_projeto().novo_projeto();
        estado.ResumeTiming();
        j.estado_projeto().abrir_projeto(p.projeto());
        QApplication::processEvents();
    }
    if (j.faixas().quantidade() != n) estado.SkipWithError("the project was not read whole");
    estado.SetComplexityN(n);
    estado.counters["pico_MB"] = pico_mb();
}

// A project of 100,000 tracks is open; the file to add is dropped on the track list, so that
// whatever the file list shows from the benchmarks before plays no part.
Tform_principal_korvan& janela_com_projeto_grande() {
    Tform_principal_korvan& j = janela().janela;
    if (j.faixas().quantidade() != 100000)
        j.estado_projeto().abrir_projeto(pasta(100000).projeto());
    QApplication::processEvents();
    return j;
}

void adicionar_uma(Tform_principal_korvan& j) {
    static QTemporaryDir outra;
    static const QString nova = [] {
        const QString caminho = outra.filePath("Faixa nova.mp3");
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(64, 'x')) != 64) std::abort();
        return caminho;
    }();
    j.teste().dragdropFMDragDrop({nova});
    QApplication::processEvents();
}

void remover_ultima(Tform_principal_korvan& j) {
    j.faixas().desmarcar_todas();
    j.faixas().selecionar(j.faixas().quantidade() - 1, true);
    j.teste().remover_faixaExecute();
    QApplication::processEvents();
}

void BM_adicionar_uma_a_100000(benchmark::State& estado) {
    Tform_principal_korvan& j = janela_com_projeto_grande();
    for (auto _ : estado) {
        adicionar_uma(j);
        estado.PauseTiming();
        remover_ultima(j);
        estado.ResumeTiming();
    }
    if (j.faixas().quantidade() != 100000) estado.SkipWithError("the track was not removed");
}

void BM_remover_uma_de_100000(benchmark::State& estado) {
    Tform_principal_korvan& j = janela_com_projeto_grande();
    for (auto _ : estado) {
        estado.PauseTiming();
        adicionar_uma(j);
        estado.ResumeTiming();
        remover_ultima(j);
    }
    if (j.faixas().quantidade() != 100000) estado.SkipWithError("the track was not removed");
}

BENCHMARK(BM_adicionar_pasta)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_abrir_projeto)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_adicionar_uma_a_100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_remover_uma_de_100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const usuario_de_bench usuario;
    qInstallMessageHandler(filtrar_mensagens);
    QApplication aplicacao(argc, argv);
    const int resultado = rodar_benchmarks(argc, argv);
    janela_aberta.reset();
    return resultado;
}
