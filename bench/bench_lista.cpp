// The generated list of a large project: the generation and each writer at 1,000 and 10,000 rows
// (targets at 10,000: generation, TXT, HTML and RTF each under 1 s, PDF under 5 s; generation
// and TXT close to linear), and the peak memory of korvan_mp3_cli writing the 10,000-row PDF
// (target: under 200 MB). The "paginas" counter is the PDF's page count.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <map>
#include <memory>

#include "bench/ambiente_bench.h"
#include "listgen/escritores_texto.h"
#include "listgen/gerar_lista.h"
#include "listgen/pdf/escritor_pdf.h"
#include "settings/idioma.h"
#include "tracklist/projeto.h"

using namespace korvan;

// Declared here for posix_spawn, which passes this process's environment variables on to the
// child.
extern char** environ;

namespace {

// Twelve artists and eleven songs. faixas takes artistas[i % 12] and musicas[(i * 7) % 11], so
// each artist-song pair comes back only every 132 rows, since 12 and 11 share no factor.
const char* const artistas[] = {"Caetano Veloso", "Gal Costa",     "Os Mutantes",  "Elis Regina",
                                "Tim Maia",       "Jorge Ben",     "Marisa Monte", "Djavan",
                                "Rita Lee",       "Legião Urbana", "Titãs",        "Chico Buarque"};
const char* const musicas[] = {"aquarela",     "panis et circenses", "águas de março",
                               "mas que nada", "construção",         "oceano",
                               "ovelha negra", "tempo perdido",      "o senhor dos anéis",
                               "rocky iii",    "do leme ao pontal"};

// Track rows of n tracks named "NN - Artist - Song", made once per size.
const QStringList& faixas(int n) {
    // Cached per size. An empty entry means it has not been built yet, so n = 0 stays empty and is
    // looked at again on every call.
    static std::map<int, QStringList> feitas;
    QStringList& linhas = feitas[n];
    if (linhas.isEmpty()) {
        for (int i = 1; i <= n; ++i) {
            // For i = 13: "13" from i % 100, artistas[1] "Gal Costa" and musicas[91 % 11 = 3] "mas
            // que nada". That gives the row "013;13 - Gal Costa - mas que nada;4,77 MB;/musicas/13
            // - Gal Costa - mas que nada.mp3". For i = 1000 the prefix is "00", and the first
            // field is "1000", since 3 is only a minimum width.
            const QString titulo = QStringLiteral("%1 - %2 - %3")
                                       .arg(i % 100, 2, 10, QLatin1Char('0'))
                                       .arg(QString::fromUtf8(artistas[i % 12]),
                                            QString::fromUtf8(musicas[(i * 7) % 11]));
            linhas << QStringLiteral("%1;%2;4,77 MB;/musicas/%2.mp3")
                          .arg(i, 3, 10, QLatin1Char('0'))
                          .arg(titulo);
        }
    }
    return linhas;
}

// Built fresh on each call, so the timed loop of BM_gerar_lista also pays for building these
// options.
opcoes_lista opcoes() {
    opcoes_lista o;
    o.delimitador_musica = QStringLiteral(" - ");
    o.lista_remover = QStringList{QStringLiteral("(Live)")};
    o.formata_musica = true;
    o.tipo_musica = 1;
    o.ordenar_por = ordenar_artista;
    return o;
}

// Generated once per size and cached, so writer timings leave out generation; if generation gave
// no rows, it would run again on the next call.
const documento_lista& documento(int n) {
    static std::map<int, documento_lista> feitos;
    documento_lista& d = feitos[n];
    if (d.linhas.isEmpty()) {
        d.titulo = QStringLiteral("Festa de Sábado");
        d.cor_faixa = {0xCC, 0, 0};
        d.cor_artista = {0, 0, 0xCC};
        d.cor_musica = {0, 0x80, 0};
        d.linhas = gerar_linhas_lista(linhas_origem_faixas(faixas(n)), opcoes());
    }
    return d;
}

// Loaded once from the idiomas folder beside the benchmark executable; of the writers, only the
// PDF one receives it.
const tabela_traducao& lerid() {
    static const tabela_traducao tabela =
        carregar_idioma(QCoreApplication::applicationDirPath() + "/idiomas/portugues_br.ini");
    return tabela;
}

// Each timed pass covers both linhas_origem_faixas and the generation over the cached rows;
// DoNotOptimize keeps the result from being thrown away.
void BM_gerar_lista(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    const QStringList& linhas = faixas(n);
    for (auto _ : estado) {
        benchmark::DoNotOptimize(gerar_linhas_lista(linhas_origem_faixas(linhas), opcoes()));
    }
    estado.SetComplexityN(n);
}

// bytes is overwritten on every pass, so the KB counter reports the size of the last output only.
void escrever(benchmark::State& estado, const escritor_lista& escritor) {
    const int n = static_cast<int>(estado.range(0));
    const documento_lista& d = documento(n);
    QByteArray bytes;
    for (auto _ : estado) bytes = escritor.gerar(d, nullptr);
    estado.SetComplexityN(n);
    estado.counters["KB"] = static_cast<double>(bytes.size()) / 1024.0;
}

void BM_escrever_txt(benchmark::State& estado) {
    escrever(estado, escritor_txt());
}
void BM_escrever_html(benchmark::State& estado) {
    escrever(estado, escritor_html());
}
void BM_escrever_rtf(benchmark::State& estado) {
    escrever(estado, escritor_rtf());
}
void BM_escrever_pdf(benchmark::State& estado) {
    // The temporary writer lives until escrever returns; its timed loop finishes before the page
    // count below.
    escrever(estado, escritor_pdf(lerid()));
    const QByteArray pdf =
        escritor_pdf(lerid()).gerar(documento(static_cast<int>(estado.range(0))), nullptr);
    // Matches "/Type /Page" with or without whitespace, while the lookahead skips "/Type /Pages",
    // the page tree node. Latin-1 turns each byte into one character, so binary streams in the
    // file still decode.
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?!s)"));
    estado.counters["paginas"] = static_cast<double>(QString::fromLatin1(pdf).count(pagina));
}

// korvan_mp3_cli writing the PDF of a 10,000-track project; "pico_MB" is the child's peak
// resident memory.
void BM_cli_pdf(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    QTemporaryDir pasta;
    const QString projeto = pasta.filePath("festa.kvmp3");
    // The project is written once, before timing; if writing fails, the whole run aborts.
    if (!gravar_arquivo_projeto(projeto, faixas(n), nullptr)) std::abort();
    const QByteArray programa =
        (QCoreApplication::applicationDirPath() + "/korvan_mp3_cli").toLocal8Bit();
    const QByteArray caminho_projeto = projeto.toLocal8Bit();
    const QByteArray saida = pasta.filePath("festa.pdf").toLocal8Bit();
    long pico_kb = 0;
    for (auto _ : estado) {
        // The child's argv is the program path, "list", the project, "--output" and the PDF path,
        // ending in the null that posix_spawn requires.
        char* argumentos[] = {
            const_cast<char*>(programa.constData()),        const_cast<char*>("list"),
            const_cast<char*>(caminho_projeto.constData()), const_cast<char*>("--output"),
            const_cast<char*>(saida.constData()),           nullptr};
        // Its completion line would break into the benchmark's table.
        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        // Only the child's descriptor 1 goes to /dev/null; its standard error still reaches the
        // terminal.
        posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
        pid_t filho = 0;
        const int iniciado =
            posix_spawn(&filho, programa.constData(), &acoes, nullptr, argumentos, environ);
        posix_spawn_file_actions_destroy(&acoes);
        if (iniciado != 0) {
            estado.SkipWithError("korvan_mp3_cli did not start");
            return;
        }
        int status = 0;
        rusage uso{};
        // wait4 blocks until the child exits and fills uso with the child's own usage, ru_maxrss
        // included.
        wait4(filho, &status, 0, &uso);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            estado.SkipWithError("korvan_mp3_cli failed");
            return;
        }
        // Keeps the largest peak over all passes; with Iterations(1) that is the one run.
        pico_kb = std::max(pico_kb, uso.ru_maxrss);
    }
    // ru_maxrss is in KiB on Linux, so, for example, 153,600 KiB is reported as 150 MB.
    estado.counters["pico_MB"] = static_cast<double>(pico_kb) / 1024.0;
}

BENCHMARK(BM_gerar_lista)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_escrever_txt)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_escrever_html)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_escrever_rtf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// Two iterations for the PDF writer; the page count afterwards is taken outside timing.
BENCHMARK(BM_escrever_pdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_cli_pdf)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    const usuario_de_bench usuario;
    // applicationDirPath, which lerid and BM_cli_pdf use, needs this application object to exist
    // first.
    QGuiApplication aplicacao(argc, argv);
    return rodar_benchmarks(argc, argv);
}
