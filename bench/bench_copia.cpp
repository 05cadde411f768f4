// Copying music files as the program does (the copy worker and its pipeline: each file flushed to
// the medium and its entry with it before the track counts as copied, the summary and the order
// read back at the end), against cp of the same files followed by one sync, side by side:
//   - big files: about 200 MB in a few dozen files of 1 to 10 MB (goal: at most 1.0 times);
//   - small files: 2,000 files of 5 KB (goal: at most 2.0 times);
//   - verification: the big files with read-back verification against the same copy without it
//     (goal: at most 1.6 times).
// The destination is a folder beside the sources, or the folder named by KORVAN_BENCH_DESTINO (a
// mounted exFAT or FAT medium, for instance). An exFAT medium as the tests make one, as root:
//   truncate -s 1G exfat.img && mkfs.exfat exfat.img && dispositivo=$(losetup -f --show exfat.img)
//   mkdir -p /tmp/exfat && mount.exfat-fuse "$dispositivo" /tmp/exfat
//   KORVAN_BENCH_DESTINO=/tmp/exfat build/bench_copia
//   umount /tmp/exfat && losetup -d "$dispositivo"
// Over a loop device, "sync" leaves the image's own pages to be written later, while a flush of
// the program goes down to the disk: that baseline does less than the copy it is compared with.
//
// Each paired benchmark runs both ways in every iteration, alternating which goes first, so that
// other work on the machine weighs on both alike; its "razao" counter (median against median) is
// the figure to read.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "bench/ambiente_bench.h"
#include "copy/painel_copia.h"
#include "copy/thread_copiar.h"

using namespace korvan;

namespace {

struct arquivos_de_teste {
    QTemporaryDir dir;
    QStringList nomes;
    QStringList faixas;  // the track rows of a project holding the files
    qint64 total = 0;

    arquivos_de_teste(qint64 menor, qint64 maior, qint64 soma, int maximo) {
        QDir(dir.path()).mkdir("origem");
        std::mt19937 gerador(2024);
        std::uniform_int_distribution<qint64> tamanho(menor, maior);
        for (int i = 0; total < soma && i < maximo; ++i) {
            const QString nome = QString("%1.mp3").arg(i, 4, 10, QLatin1Char('0'));
            QByteArray dados(tamanho(gerador), Qt::Uninitialized);
            for (char& c : dados) c = static_cast<char>(gerador());
            QFile f(origem() + "/" + nome);
            if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size()) std::abort();
            nomes << nome;
            faixas << QString("%1;%2;1 KB;%3")
                          .arg(i + 1, 4, 10, QLatin1Char('0'))
                          .arg(QString(nome).chopped(4), origem() + "/" + nome);
            total += dados.size();
        }
    }
    QString origem() const { return dir.path() + "/origem"; }
    QString destino() const {
        const QByteArray outro = qgetenv("KORVAN_BENCH_DESTINO");
        return (outro.isEmpty() ? dir.path() : QString::fromLocal8Bit(outro)) + "/destino";
    }

    // An empty destination, with everything before it already on the disk.
    void limpar_destino() const {
        QDir(destino()).removeRecursively();
        QDir().mkpath(destino());
        if (std::system("sync") != 0) std::abort();
    }
};

const arquivos_de_teste& grandes() {
    static const arquivos_de_teste a(1 << 20, 10 << 20, qint64(200) << 20, 1000);
    return a;
}

const arquivos_de_teste& pequenos() {
    static const arquivos_de_teste a(5000, 5000, qint64(1) << 40, 2000);
    return a;
}

using copia = std::function<void(const arquivos_de_teste&)>;

// The copy window's part, doing nothing: the worker still hands every file over to it.
class painel_mudo : public QObject, public painel_copia {
  public:
    bool falhou = false;
    void definir_status(const QString&, int) override {}
    void mostrar_info_musicas() override {}
    void mostrar_faixa_atual(const faixa_em_copia&) override {}
    void habilitar_controles(bool) override {}
    void definir_travarbtform(bool) override {}
    void habilitar_bt_copiar(bool) override {}
    void habilitar_bt_parar(bool) override {}
    void definir_animacao(bool) override {}
    void definir_tempo_corrido(bool, qint64) override {}
    void definir_maximo_progresso(int) override {}
    void definir_posicao_progresso(int) override {}
    void definir_espaco_livre(const QString&) override {}
    void mostrar_resumo(const resumo_copia& resumo, const QString&) override {
        falhou = resumo.parada || resumo.nao_copiadas > 0;
    }
    resposta_mensagem mensagem(mensagem_copia, const QString&, icone_mensagem, unsigned) override {
        falhou = true;
        return resposta_mensagem::ok;
    }
};

void copiar_com_korvan(const arquivos_de_teste& a, bool verificar) {
    instantaneo_copia instantaneo;
    instantaneo.faixas = a.faixas;
    instantaneo.diretorio = a.destino();
    instantaneo.verificar = verificar;
    painel_mudo painel;
    QPointer<TCopiarArquivo> trabalhador = new TCopiarArquivo(instantaneo, painel, {});
    trabalhador->definir_pausa(std::chrono::milliseconds(0));
    QEventLoop laco;
    QObject::connect(trabalhador, &QThread::finished, &laco, &QEventLoop::quit);
    trabalhador->start();
    laco.exec();
    if (painel.falhou) std::abort();
}

void copiar_com_cp(const arquivos_de_teste& a) {
    const QString comando = "cp -- '" + a.origem() + "'/* '" + a.destino() + "'/ && sync";
    if (std::system(comando.toLocal8Bit().constData()) != 0) std::abort();
}

double medir(const copia& copiar, const arquivos_de_teste& a) {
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
void lado_a_lado(benchmark::State& estado, const arquivos_de_teste& a, const copia& primeira,
                 const copia& segunda, const char* nome_primeira, const char* nome_segunda) {
    // The first copies after the files were made run slowly for both; they are not counted.
    medir(primeira, a);
    medir(segunda, a);
    std::vector<double> x;
    std::vector<double> y;
    for (auto _ : estado) {
        if (x.size() % 2 == 0) {
            x.push_back(medir(primeira, a));
            y.push_back(medir(segunda, a));
        } else {
            y.push_back(medir(segunda, a));
            x.push_back(medir(primeira, a));
        }
    }
    estado.counters[nome_primeira] = mediana(x);
    estado.counters[nome_segunda] = mediana(y);
    estado.counters["razao"] = mediana(x) / mediana(y);
    estado.counters["arquivos"] = static_cast<double>(a.nomes.size());
    estado.counters["MB"] = static_cast<double>(a.total) / (1 << 20);
}

void BM_grandes_contra_cp(benchmark::State& estado) {
    lado_a_lado(
        estado, grandes(), [](const arquivos_de_teste& a) { copiar_com_korvan(a, false); },
        copiar_com_cp, "korvan_ms", "cp_sync_ms");
}

void BM_pequenos_contra_cp(benchmark::State& estado) {
    lado_a_lado(
        estado, pequenos(), [](const arquivos_de_teste& a) { copiar_com_korvan(a, false); },
        copiar_com_cp, "korvan_ms", "cp_sync_ms");
}

void BM_verificacao_contra_sem(benchmark::State& estado) {
    lado_a_lado(
        estado, grandes(), [](const arquivos_de_teste& a) { copiar_com_korvan(a, true); },
        [](const arquivos_de_teste& a) { copiar_com_korvan(a, false); }, "verificada_ms",
        "sem_verificar_ms");
}

}  // namespace

BENCHMARK(BM_grandes_contra_cp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);
BENCHMARK(BM_pequenos_contra_cp)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);
BENCHMARK(BM_verificacao_contra_sem)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

// The worker hands its calls over to the thread of an application.
int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    return rodar_benchmarks(argc, argv);
}
