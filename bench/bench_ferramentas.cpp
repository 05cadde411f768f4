// The editing tools on the main window with 10,000 tracks, offscreen: automatic renaming of every
// track with five pairs, the find window's search for one typed character, and applying the
// structure editor with every track placed. Target: each under 200 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "app/frm_principal_partes.h"
#include "bench/ambiente_bench.h"
#include "platform/interacao.h"
#include "tools/auto_renomear.h"
#include "tools/estrutura.h"
#include "tools/frm_localizar.h"
#include "tracklist/funcoes.h"

using namespace korvan;

namespace {

// Row count shared by the test lines, the renaming check, the reversal built in
// BM_aplicar_estrutura and its final check.
constexpr int quantidade = 10000;

// Answers every box with its first button and shows nothing, so no run waits for a person.
class interacao_muda : public interacao {
  public:
    // The answer is sim whenever the botao_sim bit is set in botoes, even alongside other buttons,
    // and ok otherwise.
    resposta_mensagem mensagem(const QString&, icone_mensagem, unsigned botoes) override {
        return (botoes & botao_sim) ? resposta_mensagem::sim : resposta_mensagem::ok;
    }
    QString escolher_arquivo_abrir(const pedido_arquivo&) override { return {}; }
    QString escolher_arquivo_salvar(const pedido_arquivo&) override { return {}; }
    void abrir_documento(const QString&) override {}
    // The waiting window and event pumping do nothing here; each benchmark calls
    // QApplication::processEvents itself after the action it times.
    void mostrar_aguarde(const QString&) override {}
    void mudar_aguarde(const QString&) override {}
    void fechar_aguarde() override {}
    void processar_eventos() override {}
};

// Builds number;title;size;path rows. For i = 5 the title is "(005)_Artista 5 - Musica da faixa 5"
// and the path "/musicas/f5.mp3", because the last arg fills both %3 markers; the bracketed number
// is i % 100 padded to three digits, so it cycles from 000 to 099 every 100 rows.
QStringList linhas_de_teste() {
    QStringList linhas;
    linhas.reserve(quantidade);
    for (int i = 0; i < quantidade; ++i)
        linhas.append(QString("%1;(%2)_Artista %3 - Musica da faixa %3;4,77 MB;/musicas/f%3.mp3")
                          .arg(completar_zeros(i + 1, 3))
                          .arg(i % 100, 3, 10, QLatin1Char('0'))
                          .arg(i));
    return linhas;
}

// ui is declared before janela, so it is built before the window that receives it and destroyed
// after it; linhas is made once and reloaded into the model before each timed pass.
struct janela_de_teste {
    interacao_muda ui;
    Tform_principal_korvan janela{ui};
    QStringList linhas = linhas_de_teste();

    // Showing the window and handling its pending events here keeps that first-show work out of
    // every benchmark's timing.
    janela_de_teste() {
        janela.show();
        QApplication::processEvents();
    }
};

// A global, so all three benchmarks share one window; main resets it while its QApplication still
// exists.
std::unique_ptr<janela_de_teste> janela_aberta;

// First called inside a benchmark, after main has built the QApplication the widgets require.
janela_de_teste& janela() {
    if (!janela_aberta) janela_aberta = std::make_unique<janela_de_teste>();
    return *janela_aberta;
}

// Each pass reloads the original lines and selects them all with timing paused, so every timed
// rename starts from the same unrenamed list; the timed part covers the renaming, the refresh of
// the selected rows and the events they queue.
void BM_auto_renomear(benchmark::State& estado) {
    janela_de_teste& j = janela();
    modelo_faixas& faixas = j.janela.faixas();
    regras_renomeacao regras;
    regras.pares = {
        {"_Artista", "_"}, {"musica", "Song"}, {"DA FAIXA", "-"}, {" ", "  "}, {"0", "o"}};
    regras.termo = "Hits - ";
    for (auto _ : estado) {
        estado.PauseTiming();
        faixas.definir_linhas(j.linhas);
        faixas.selecionar_todas();
        QApplication::processEvents();
        estado.ResumeTiming();
        auto_renomear(faixas, j.ui, j.janela.lerid(), regras);
        j.janela.teste().atualizar_selecionadas();
        QApplication::processEvents();
    }
    // Checked once, after the last pass: only the selection count is compared with 10,000.
    if (faixas.quantidade_selecionadas() != quantidade) estado.SkipWithError("not all renamed");
}

// The form is built once over the loaded lines; each pass clears the field untimed, then times
// setting one character and handling the events that raises.
void BM_localizar_um_caractere(benchmark::State& estado) {
    janela_de_teste& j = janela();
    j.janela.faixas().definir_linhas(j.linhas);
    Tform_localizar form(j.janela.faixas(), j.janela.lerid(), &j.janela);
    form.show();
    QApplication::processEvents();
    for (auto _ : estado) {
        estado.PauseTiming();
        form.trecho->clear();
        QApplication::processEvents();
        estado.ResumeTiming();
        form.trecho->setText("a");  // every title holds an "a"
        QApplication::processEvents();
    }
}

void BM_aplicar_estrutura(benchmark::State& estado) {
    janela_de_teste& j = janela();
    modelo_faixas& faixas = j.janela.faixas();
    for (auto _ : estado) {
        estado.PauseTiming();
        faixas.definir_linhas(j.linhas);
        QApplication::processEvents();
        estado.ResumeTiming();
        // The structure is built inside the timed part. todas holds each index once, from 9,999
        // down to 0 (todas[0] = 9999, todas[9999] = 0), and is passed whole to colocar.
        estrutura_faixas estrutura(faixas.linhas());
        QVector<int> todas(quantidade);
        for (int i = 0; i < quantidade; ++i) todas[i] = quantidade - 1 - i;
        estrutura.colocar(todas);
        aplicar_estrutura(faixas, estrutura.nova_ordem());
        j.janela.teste().atualizar_total_arquivos();
        j.janela.teste().atualizar_status_projeto();
        QApplication::processEvents();
    }
    // Only the row count is checked: the reordering must keep all 10,000 tracks.
    if (faixas.quantidade() != quantidade) estado.SkipWithError("tracks were lost");
}

BENCHMARK(BM_auto_renomear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_localizar_um_caractere)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_aplicar_estrutura)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const usuario_de_bench usuario;
    QApplication aplicacao(argc, argv);
    const int resultado = rodar_benchmarks(argc, argv);
    // The window goes before aplicacao does; left to static destruction, it would be destroyed
    // after the QApplication was gone.
    janela_aberta.reset();
    return resultado;
}
