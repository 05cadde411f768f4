// The copy worker, driven through a fake copy window that records every call and answers the
// message boxes from a script.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <system_error>
#include <thread>

#include "copy/copia_arquivo.h"
#include "copy/thread_copiar.h"
#include "support/aplicacao_teste.h"
#include "support/impressao_qt.h"
#ifndef _WIN32
#include "support/midia_corrompida.h"
#include "support/midia_teste.h"
#endif
#include "tracklist/funcoes.h"

using namespace korvan;

namespace {

// Entry k reads "aK"; the entries used as formats carry their placeholders.
tabela_traducao traducao_de_teste() {
    QStringList slots;
    for (int k = 0; k <= numero_entrada(ultima_entrada) + 1; ++k) slots << QString("a%1").arg(k);
    slots[numero_entrada(entrada::aviso_arquivo_em_uso)] = "a175 %s";
    slots[numero_entrada(entrada::aviso_faixas_nao_copiadas)] = "a188 %d\n%s";
    slots[numero_entrada(entrada::aviso_falha_gravacao)] = "a189 %s: %s";
    slots[numero_entrada(entrada::motivo_sem_destino)] = "a193 %s";
    slots[numero_entrada(entrada::aviso_falha_sem_remocao)] = "a242 %s: %s: %s";
    slots[numero_entrada(entrada::arquivo_pode_ter_ficado)] = "a243 %s";
    slots[numero_entrada(entrada::aviso_dispositivo_mudou)] = "a244 %s";
    return tabela_traducao(slots);
}

class painel_falso : public QObject, public painel_copia {
  public:
    // Every call in order, e.g. "status a118 10", "faixa 012 001/012 012.T12", "mensagem a153".
    QStringList registro;
    QVector<faixa_em_copia> faixas;
    QStringList mensagens;  // texts of the message boxes, in order
    std::map<mensagem_copia, std::deque<resposta_mensagem>> respostas;
    std::function<void(const faixa_em_copia&)> ao_mostrar_faixa;
    std::function<void(const QString&)> ao_definir_status;
    std::function<void(mensagem_copia)> ao_perguntar;
    bool fora_da_thread = false;  // a call arrived on another thread than the window's
    int posicao = -1;
    int maximo = -1;
    bool pode_fechar = true;

    void definir_status(const QString& texto, int imagem) override {
        anotar(QString("status %1 %2").arg(texto).arg(imagem));
        if (ao_definir_status) ao_definir_status(texto);
    }
    void mostrar_info_musicas() override { anotar("info_musicas"); }
    void mostrar_faixa_atual(const faixa_em_copia& f) override {
        anotar(QString("faixa %1 %2 %3").arg(f.faixa_atual, f.contagem(), f.musica()));
        faixas << f;
        if (ao_mostrar_faixa) ao_mostrar_faixa(f);
    }
    void habilitar_controles(bool h) override { anotar(QString("controles %1").arg(h)); }
    void definir_travarbtform(bool p) override {
        pode_fechar = p;
        anotar(QString("travarbtform %1").arg(p));
    }
    void habilitar_bt_copiar(bool h) override { anotar(QString("bt_copiar %1").arg(h)); }
    void habilitar_bt_parar(bool h) override { anotar(QString("bt_parar %1").arg(h)); }
    void definir_animacao(bool r) override { anotar(QString("animacao %1").arg(r)); }
    void definir_tempo_corrido(bool a, qint64 tick) override {
        anotar(QString("tempo %1").arg(a));
        if (a) {
            EXPECT_GT(tick, 0);
        }
    }
    void definir_maximo_progresso(int m) override {
        maximo = m;
        anotar(QString("maximo %1").arg(m));
    }
    void definir_posicao_progresso(int p) override {
        posicao = p;
        anotar(QString("posicao %1").arg(p));
    }
    void definir_espaco_livre(const QString& t) override {
        EXPECT_FALSE(t.isEmpty());
        anotar("espaco_livre");
    }
    resposta_mensagem mensagem(mensagem_copia tipo, const QString& texto, icone_mensagem icone,
                               unsigned botoes) override {
        anotar("mensagem " + texto.section(' ', 0, 0));
        mensagens << texto;
        EXPECT_EQ(icone, tipo == mensagem_copia::parar_copia ? icone_mensagem::pergunta
                                                             : icone_mensagem::aviso);
        if (ao_perguntar) ao_perguntar(tipo);
        auto& fila = respostas[tipo];
        if (fila.empty()) {
            // Boxes with only OK need no script; a question without an answer is a test fault.
            EXPECT_EQ(botoes, unsigned(botao_ok)) << texto.toStdString();
            return resposta_mensagem::ok;
        }
        const resposta_mensagem r = fila.front();
        fila.pop_front();
        return r;
    }

    // The calls that begin with the prefix.
    QStringList so(const QString& prefixo) const {
        QStringList escolhidas;
        for (const QString& c : registro)
            if (c.startsWith(prefixo)) escolhidas << c;
        return escolhidas;
    }

  private:
    void anotar(const QString& chamada) {
        if (QThread::currentThread() != thread()) fora_da_thread = true;
        registro << chamada;
    }
};

// Holds a file open for writing in another process until released.
class escritor {
  public:
    explicit escritor(const QString& caminho) {
#ifdef _WIN32
        // Windows refuses a handle that shares nothing while any other is open, this process's
        // own included.
        arquivo_.setFileName(caminho);
        arquivo_.open(QIODevice::Append);
#else
        processo_.start("sh", {"-c", "exec 3>>\"$1\"; echo pronto; exec sleep 60", "sh", caminho});
        processo_.waitForReadyRead(10000);
#endif
    }
    ~escritor() {
        soltar();
    }
    void soltar() {
#ifdef _WIN32
        arquivo_.close();
#else
        processo_.kill();
        processo_.waitForFinished();
#endif
    }

  private:
#ifdef _WIN32
    QFile arquivo_;
#else
    QProcess processo_;
#endif
};

class worker : public ::testing::Test {
  protected:
    void SetUp() override {
        aplicacao_de_teste("test_thread_copiar");
        QDir(dir.path()).mkdir("origem");
        QDir(dir.path()).mkdir("pen");
        instantaneo.diretorio = pen();
    }

    QString pen() const { return dir.filePath("pen"); }
    QString origem(const QString& nome) const { return dir.filePath("origem/" + nome); }

    // Adds a track whose file holds its own title, so every copy can be traced to its source.
    void faixa(const QString& titulo, bool criar_arquivo = true, const QString& conteudo = {}) {
        const QString caminho = origem(titulo + ".MP3");
        if (criar_arquivo) {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(conteudo.isEmpty() ? titulo.toUtf8() : conteudo.toUtf8());
        }
        const int n = static_cast<int>(instantaneo.faixas.size()) + 1;
        instantaneo.faixas << completar_zeros(n, 3) + ";" + titulo + ";1,00 KB;" + caminho;
    }

    // Runs the worker to its end, as the copy window would, and checks that it freed itself.
    void executar() {
        QPointer<TCopiarArquivo> w = new TCopiarArquivo(instantaneo, painel(), traducao_de_teste());
        w->definir_pausa(std::chrono::milliseconds(0));
        trabalhador = w;
        QEventLoop laco;
        QObject::connect(w, &QThread::finished, &laco, &QEventLoop::quit);
        w->start();
        laco.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull()) << "the worker frees itself";
        EXPECT_FALSE(painel().fora_da_thread) << "every call runs on the window's thread";
        EXPECT_EQ(painel().registro.last(), "travarbtform 1") << "the window is unlocked last";
    }

    QByteArray conteudo(const QString& caminho) const {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList no_pen() const { return QDir(pen()).entryList(QDir::Files, QDir::Name); }

    painel_falso& painel() { return *painel_; }
    void novo_painel() {
        painel_ = std::make_unique<painel_falso>();
        segurados_.clear();
    }

    // The run does not wait for the window to show a track, so a test that must act while a
    // given file is handled holds the run there: the track's source is in use until the
    // question about it, which runs "acao", frees the file and answers Retry.
    void ao_chegar_na_faixa(const QString& titulo, std::function<void()> acao) {
        segurados_[titulo + ".MP3"] = {std::make_unique<escritor>(origem(titulo + ".MP3")),
                                       std::move(acao)};
        painel().respostas[mensagem_copia::arquivo_em_uso].push_back(resposta_mensagem::repetir);
        painel().ao_perguntar = [this](mensagem_copia tipo) {
            if (tipo != mensagem_copia::arquivo_em_uso) return;
            auto achado = segurados_.find(painel().mensagens.last().section(' ', 1));
            ASSERT_NE(achado, segurados_.end());
            achado->second.acao();
            achado->second.arquivo->soltar();
        };
    }

    QTemporaryDir dir;
    instantaneo_copia instantaneo;
    std::unique_ptr<painel_falso> painel_ = std::make_unique<painel_falso>();
    QPointer<TCopiarArquivo> trabalhador;

  private:
    struct segurado {
        std::unique_ptr<escritor> arquivo;
        std::function<void()> acao;
    };
    std::map<QString, segurado> segurados_;
};

TEST_F(worker, roteiro_de_uma_copia_simples) {
    faixa("A");
    faixa("B");
    executar();
    const QStringList inicio = {"travarbtform 0", "status a118 10", "tempo 1",    "maximo 2",
                                "controles 0",    "bt_copiar 0",    "bt_parar 1", "animacao 1",
                                "status a119 10", "info_musicas"};
    const QStringList fim = {"bt_copiar 1",    "bt_parar 0",   "controles 1",
                             "animacao 0",     "espaco_livre", "posicao 2",
                             "status a121 11", "tempo 0",      "travarbtform 1"};
    const QStringList& r = painel().registro;
    ASSERT_EQ(r.size(), inicio.size() + 4 + fim.size()) << r.join(" | ").toStdString();
    EXPECT_EQ(r.mid(0, inicio.size()), inicio);
    EXPECT_EQ(r.mid(r.size() - fim.size()), fim);
    // A file is flushed while the next one is written, so a track may be done before or after
    // the next one is shown; it is never done before it is shown.
    const QStringList meio = r.mid(inicio.size(), 4);
    const QStringList um_a_um = {"faixa 001 001/002 A", "posicao 1", "faixa 002 002/002 B",
                                 "posicao 2"};
    const QStringList sobrepostos = {"faixa 001 001/002 A", "faixa 002 002/002 B", "posicao 1",
                                     "posicao 2"};
    EXPECT_TRUE(meio == um_a_um || meio == sobrepostos) << meio.join(" | ").toStdString();
    EXPECT_EQ(no_pen(), QStringList({"A.mp3", "B.mp3"}));
    EXPECT_EQ(conteudo(pen() + "/A.mp3"), "A");
}

TEST_F(worker, ordem_reversa_numerada_grava_a_ultima_faixa_primeiro) {
    for (int i = 1; i <= 12; ++i) faixa(QString("T%1").arg(i));
    instantaneo.opcao_copiar[opcao_incluir_numero] = true;
    instantaneo.opcao_copiar[opcao_ordem_reversa] = true;
    // When the run reaches a track, exactly the tracks before it in the copy order are on the
    // medium: the last one first, then downwards.
    std::map<int, QStringList> ja_gravados;
    for (const int n : {12, 7, 1})
        ao_chegar_na_faixa(QString("T%1").arg(n), [&, n] { ja_gravados[n] = no_pen(); });
    executar();
    for (const auto& [n, gravados] : ja_gravados) {
        QStringList esperados;
        for (int k = n + 1; k <= 12; ++k)
            esperados << completar_zeros(k, 3) + QString(".T%1.mp3").arg(k);
        esperados.sort();
        EXPECT_EQ(gravados, esperados) << "reaching T" << n;
    }
    EXPECT_EQ(ja_gravados.size(), 3u);
    // Every track is shown, in the copy order (a track held shows again after Retry).
    QVector<faixa_em_copia> mostradas;
    for (const faixa_em_copia& f : painel().faixas)
        if (mostradas.isEmpty() || mostradas.last().indice_copia != f.indice_copia) mostradas << f;
    ASSERT_EQ(mostradas.size(), 12);
    for (int i = 0; i < 12; ++i) {
        const faixa_em_copia& f = mostradas[i];
        const int n = 12 - i;
        EXPECT_EQ(f.contagem(), completar_zeros(i + 1, 3) + "/012");
        EXPECT_EQ(f.faixa_atual, completar_zeros(n, 3));
        EXPECT_EQ(f.musica(), completar_zeros(n, 3) + QString(".T%1").arg(n));
    }
    EXPECT_EQ(no_pen().size(), 12);
    EXPECT_EQ(conteudo(pen() + "/012.T12.mp3"), "T12");
    EXPECT_EQ(painel().so("status").last(), "status a121 11");
}

TEST_F(worker, pedido_de_parada) {
    struct caso {
        const char* nome;
        int faixa_do_pedido;  // -1: pressed while the run starts
        std::deque<resposta_mensagem> respostas;
        int copiadas;
        const char* status;
    };
    using R = resposta_mensagem;
    const caso casos[] = {
        {"Yes after the first file", 0, {R::sim}, 1, "status a120 12"},
        {"No goes on to the end", 0, {R::nao}, 3, "status a121 11"},
        {"Yes during the last file", 2, {R::sim}, 3, "status a120 12"},
        {"No during the last file", 2, {R::nao}, 3, "status a121 11"},
        {"pressed while starting", -1, {R::sim}, 1, "status a120 12"},
    };
    for (const caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir pen_caso;
        instantaneo = {};
        instantaneo.diretorio = pen_caso.path();
        novo_painel();
        const QStringList titulos = {"A", "B", "C"};
        for (const QString& t : titulos) faixa(t);
        painel().respostas[mensagem_copia::parar_copia] = c.respostas;
        // Stop is pressed while the run handles that file.
        if (c.faixa_do_pedido >= 0)
            ao_chegar_na_faixa(titulos[c.faixa_do_pedido],
                               [&] { trabalhador->pedido_parar = true; });
        painel().ao_definir_status = [&](const QString& t) {
            if (c.faixa_do_pedido < 0 && t == "a119") trabalhador->pedido_parar = true;
        };
        executar();
        EXPECT_EQ(QDir(pen_caso.path()).entryList(QDir::Files).size(), c.copiadas);
        EXPECT_EQ(painel().so("mensagem a153").size(), 1);
        EXPECT_EQ(painel().so("status").last(), c.status);
        // The animation stops for the question and starts again after No.
        const int i = painel().registro.indexOf("mensagem a153");
        ASSERT_GT(i, 0);
        EXPECT_EQ(painel().registro[i - 1], "animacao 0");
        if (c.respostas.front() == R::nao) {
            EXPECT_EQ(painel().registro[i + 1], "animacao 1");
        }
    }
}

TEST_F(worker, nao_pergunta_de_novo_sem_novo_pedido) {
    for (const char* t : {"A", "B", "C"}) faixa(t);
    painel().respostas[mensagem_copia::parar_copia] = {resposta_mensagem::nao,
                                                       resposta_mensagem::nao};
    // Stop pressed on the first file, answered No, pressed again on the third.
    for (const char* t : {"A", "C"})
        ao_chegar_na_faixa(t, [&] { trabalhador->pedido_parar = true; });
    executar();
    EXPECT_EQ(painel().so("mensagem a153").size(), 2);
    // Each question follows the file it was asked on; none follows the second file.
    const QStringList& r = painel().registro;
    EXPECT_LT(r.lastIndexOf("faixa 001 001/003 A"), r.indexOf("mensagem a153"));
    EXPECT_LT(r.indexOf("mensagem a153"), r.indexOf("faixa 002 002/003 B"));
    EXPECT_LT(r.lastIndexOf("faixa 003 003/003 C"), r.lastIndexOf("mensagem a153"));
    EXPECT_EQ(no_pen().size(), 3);
}

// Skipping keeps only a file of the source's size: one of another size may be a half-written file
// left by a run that was cut off, and is replaced.
TEST_F(worker, nao_substituir_so_com_o_tamanho_da_origem) {
    for (const char* t : {"A", "B"}) faixa(t);
    instantaneo.opcao_copiar[opcao_nao_substituir] = true;
    for (const auto& [nome, bytes] : {std::pair{"A", "a"}, std::pair{"B", "antigo"}}) {
        QFile f(pen() + "/" + nome + ".mp3");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    executar();
    EXPECT_EQ(conteudo(pen() + "/A.mp3"), "a");
    EXPECT_EQ(conteudo(pen() + "/B.mp3"), "B");
    EXPECT_EQ(painel().so("posicao"), QStringList({"posicao 1", "posicao 2", "posicao 2"}));
    EXPECT_TRUE(painel().mensagens.isEmpty());
    EXPECT_EQ(painel().so("status").last(), "status a121 11");
}

TEST_F(worker, na_pasta_criada_e_na_pasta_existente) {
    faixa("A");
    instantaneo.opcao_copiar[opcao_copiar_na_pasta] = true;
    instantaneo.pasta_criada = " Car";
    executar();
    EXPECT_EQ(conteudo(pen() + "/ Car/A.mp3"), "A");
    // Run again into the folder that now exists: it is used as it is.
    painel().registro.clear();
    executar();
    EXPECT_EQ(conteudo(pen() + "/ Car/A.mp3"), "A");
    EXPECT_EQ(painel().so("status").last(), "status a121 11");
}

TEST_F(worker, arquivo_em_uso_repetir_e_cancelar) {
    for (const char* t : {"A", "B", "C"}) faixa(t);
    escritor segura_a(origem("A.MP3"));
    escritor segura_b(origem("B.MP3"));
    using R = resposta_mensagem;
    // A: Retry while still in use, then Cancel. B: released, then Retry copies it.
    painel().respostas[mensagem_copia::arquivo_em_uso] = {R::repetir, R::cancelar, R::repetir};
    int perguntas = 0;
    painel().ao_perguntar = [&](mensagem_copia tipo) {
        if (tipo == mensagem_copia::arquivo_em_uso && ++perguntas == 3) segura_b.soltar();
    };
    executar();
    EXPECT_EQ(painel().mensagens, QStringList({"a175 A.MP3", "a175 A.MP3", "a176", "a175 B.MP3"}));
    // The labels are sent again on every Retry.
    EXPECT_EQ(painel().so("faixa 001").size(), 2);
    EXPECT_EQ(painel().so("faixa 002").size(), 2);
    EXPECT_EQ(no_pen(), QStringList({"B.mp3", "C.mp3"}));
    EXPECT_EQ(painel().so("posicao"),
              QStringList({"posicao 1", "posicao 2", "posicao 3", "posicao 3"}));
    // Cancel is the user's choice, not a failure.
    EXPECT_EQ(painel().so("status").last(), "status a121 11");
}

TEST_F(worker, em_uso_conta_como_falha_na_linha_de_comando) {
    faixa("A");
    instantaneo.em_uso_conta_como_falha = true;
    escritor segura(origem("A.MP3"));
    painel().respostas[mensagem_copia::arquivo_em_uso] = {resposta_mensagem::cancelar};
    executar();
    EXPECT_EQ(painel().mensagens.last(), "a188 1\n001 - A.MP3: a175 A.MP3");
    EXPECT_EQ(painel().so("status").last(), "status a187 12");
}

TEST_F(worker, faixas_nao_copiadas_sao_nomeadas_no_fim) {
    faixa("A");
    faixa("Sumiu", false);
    faixa("Pasta");
    faixa("D");
    QDir(pen()).mkdir("Pasta.mp3");  // the destination name is taken by a folder
    executar();
    EXPECT_EQ(no_pen(), QStringList({"A.mp3", "D.mp3"}));
    ASSERT_EQ(painel().mensagens.size(), 1);
    const QStringList linhas = painel().mensagens[0].split('\n');
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0], "a188 2");
    EXPECT_EQ(linhas[1], "002 - Sumiu.MP3: a192");
    EXPECT_TRUE(linhas[2].startsWith("003 - Pasta.MP3: a193 ")) << linhas[2].toStdString();
    EXPECT_GT(linhas[2].size(), QString("003 - Pasta.MP3: a193 ").size()) << "the system's text";
    // The list comes once the run has ended, before the window is unlocked.
    const int i = painel().registro.indexOf("mensagem a188");
    ASSERT_GT(i, 0);
    EXPECT_EQ(painel().registro[i - 1], "tempo 0");
    EXPECT_EQ(painel().so("status").last(), "status a187 12");
}

TEST_F(worker, titulo_com_barra_nao_grava_fora_da_pasta) {
    faixa("A");
    faixa("Fora");
    // A hand-edited project whose title climbs out of the chosen folder.
    instantaneo.faixas[1].replace(";Fora;", ";../Fora;");
    executar();
    EXPECT_EQ(no_pen(), QStringList({"A.mp3"}));
    EXPECT_FALSE(QFile::exists(dir.filePath("Fora.mp3")));
    ASSERT_EQ(painel().mensagens.size(), 1);
    EXPECT_EQ(painel().mensagens[0], "a188 1\n002 - Fora.MP3: a211");
}

TEST_F(worker, titulo_com_caractere_nulo_nao_e_copiado) {
    faixa("A");
    faixa("AB");
    // A damaged project: the system would cut the name at the null and write "A" in its place.
    instantaneo.faixas[1].replace(";AB;", QString(";A") + QChar(0) + "B;");
    executar();
    EXPECT_EQ(no_pen(), QStringList({"A.mp3"}));
    ASSERT_EQ(painel().mensagens.size(), 1);
    EXPECT_EQ(painel().mensagens[0], "a188 1\n002 - AB.MP3: a211");
}

#ifndef _WIN32
// Lowers the largest file this process may write, as a medium that fills up would, and puts the
// limit back afterwards.
class limite_de_arquivo {
  public:
    explicit limite_de_arquivo(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &antes_);
        sinal_antes_ = signal(SIGXFSZ, SIG_IGN);
        const rlimit novo{bytes, antes_.rlim_max};
        ok_ = setrlimit(RLIMIT_FSIZE, &novo) == 0;
    }
    ~limite_de_arquivo() {
        setrlimit(RLIMIT_FSIZE, &antes_);
        signal(SIGXFSZ, sinal_antes_);
    }
    bool ok() const { return ok_; }

  private:
    rlimit antes_{};
    void (*sinal_antes_)(int) = nullptr;
    bool ok_ = false;
};

TEST_F(worker, falha_de_gravacao_para_a_copia_e_encerra) {
    faixa("A", true, QString(1000, 'a'));
    faixa("Grande", true, QString(300000, 'g'));
    faixa("C");
    {
        limite_de_arquivo limite(200000);
        ASSERT_TRUE(limite.ok());
        executar();
    }
    EXPECT_EQ(no_pen(), QStringList({"A.mp3"})) << "no partial file, nothing after the failure";
    ASSERT_EQ(painel().mensagens.size(), 1);
    EXPECT_EQ(painel().mensagens[0], "a189 Grande.MP3: " + texto_erro_sistema(EFBIG));
    EXPECT_EQ(painel().so("faixa").size(), 2);
    // The closing steps ran: the window is usable again and shows the stopped status.
    const int i = painel().registro.indexOf("mensagem a189");
    EXPECT_EQ(painel().registro.mid(i + 1),
              QStringList({"bt_copiar 1", "bt_parar 0", "controles 1", "animacao 0", "espaco_livre",
                           "status a120 12", "tempo 0", "travarbtform 1"}));
}

// The medium fails to flush a file while the next ones are already written (the pipeline writes on
// while it flushes): that file and every later one are removed and named, the earlier one stays.
// When the medium refuses the removal, the message names the file that may remain.
TEST_F(worker, falha_ao_descarregar_remove_a_faixa_e_as_seguintes) {
    for (const bool recusa : {false, true}) {
        SCOPED_TRACE(recusa ? "removal refused" : "removal done");
        midia_corrompida midia(mentiras_midia{{}, {}, {}, "Ruim", recusa ? "Ruim" : "", false});
        ASSERT_NE(midia.estado(), estado_midia::falhou) << midia.motivo().toStdString();
        if (!midia.montada()) GTEST_SKIP() << midia.motivo().toStdString();
        instantaneo = {};
        instantaneo.diretorio = midia.ponto_montagem();
        novo_painel();
        for (const char* t : {"A", "Ruim", "C", "D"}) faixa(t);
        // Ruim's flush fails only once the run has reached the last track.
        ao_chegar_na_faixa("D", [&] { midia.liberar(); });
        executar();
        const QString ruim = QDir::toNativeSeparators(midia.ponto_montagem() + "/Ruim.mp3");
        const QString falha = recusa ? "a242 Ruim.MP3: " + texto_erro_sistema(EIO) + ": " + ruim
                                     : "a189 Ruim.MP3: " + texto_erro_sistema(EIO);
        EXPECT_EQ(
            painel().mensagens,
            QStringList({"a175 D.MP3", falha, "a188 2\n003 - C.MP3: a262\n004 - D.MP3: a262"}));
        EXPECT_EQ(QDir(midia.fundo()).entryList(QDir::Files, QDir::Name),
                  recusa ? QStringList({"A.mp3", "Ruim.mp3"}) : QStringList({"A.mp3"}));
        EXPECT_EQ(painel().so("status").last(), "status a120 12");
    }
}

// The medium unmounted after the first file: the run stops with the device message before it
// makes the next file, and nothing lands in the folder left behind at the mount point.
TEST_F(worker, dispositivo_que_muda_no_meio_para_antes_do_arquivo_seguinte) {
    midia_corrompida midia{QString()};
    EXIGIR_MIDIA(midia);
    instantaneo.diretorio = midia.ponto_montagem();
    for (const char* t : {"A", "B", "C"}) faixa(t);
    ao_chegar_na_faixa("B", [&] {
        ASSERT_EQ(QProcess::execute("fusermount", {"-u", "-z", midia.ponto_montagem()}), 0);
    });
    executar();
    EXPECT_TRUE(QDir(midia.ponto_montagem()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(QDir(midia.fundo()).entryList(QDir::Files), QStringList({"A.mp3"}));
    EXPECT_EQ(painel().mensagens,
              QStringList({"a175 B.MP3", "a244 " + midia.ponto_montagem() + "/"}));
    EXPECT_EQ(painel().so("faixa 003").size(), 0);
    EXPECT_EQ(painel().so("status").last(), "status a120 12");
}
#endif

}  // namespace

// A thread the system will not give (out of threads or memory) ends the pipeline's start with an
// error, which the run reports like any failure, whichever of its threads it was; the program
// does not end on the thread already started.
TEST(esteira_sem_thread, thread_negada_e_um_erro_e_nao_o_fim_do_programa) {
    QTemporaryDir dir;
    for (const int negada : {1, 2}) {
        int pedidas = 0;
        const auto iniciar = [&](std::function<void()> f) {
            if (++pedidas == negada)
                throw std::system_error(
                    std::make_error_code(std::errc::resource_unavailable_try_again));
            return std::thread(std::move(f));
        };
        EXPECT_THROW(esteira_copia(dir.path(), true, {}, {}, iniciar), std::system_error)
            << "thread " << negada;
        EXPECT_EQ(pedidas, negada);
    }
}

#ifndef _WIN32
// With no room left for another thread's stack, the run's thread cannot be made: the front end
// learns it at once and can tell the user, rather than waiting for a run that never began.
TEST_F(worker, sem_thread_para_a_copia_o_inicio_falha) {
    faixa("A");
    auto* w = new TCopiarArquivo(instantaneo, painel(), traducao_de_teste());
    // In a fresh child process of its own: the limit would hold every later test too, and the
    // stacks of threads that ended before would be reused without asking the system.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto sem_espaco_para_threads = [w] {
        QFile status(QStringLiteral("/proc/self/statm"));
        if (!status.open(QIODevice::ReadOnly)) std::_Exit(2);
        const qint64 paginas = status.readAll().split(' ').value(0).toLongLong();
        const auto em_uso = static_cast<rlim_t>(paginas * sysconf(_SC_PAGESIZE));
        const rlimit limite{em_uso + (rlim_t(1) << 20), RLIM_INFINITY};
        if (setrlimit(RLIMIT_AS, &limite) != 0) std::_Exit(2);
        std::_Exit(w->iniciar() ? 1 : 0);
    };
    EXPECT_EXIT(sem_espaco_para_threads(), ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(texto_sem_thread().isEmpty());
    delete w;
}
#endif
