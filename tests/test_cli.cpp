// korvan_mp3_cli as a script meets it: its arguments, its exit statuses, the check's lines, and
// Ctrl+C during a copy.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include "copy/verificacao.h"
#include "platform/interacao.h"
#include "settings/entradas.h"
#include "support/ambiente_teste.h"
#include "support/cli_teste.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"
#include "tracklist/funcoes.h"

namespace {

// The line of a track up to its elapsed time, which depends on the machine's speed.
QString linha_faixa_sem_tempo(const tabela_traducao& lerid, const QString& contagem,
                              const QString& musica) {
    return lerid.formatar(entrada::cli_linha_faixa, {contagem, musica, QStringLiteral("\x01")})
        .section('\x01', 0, 0);
}

// A whole line of the output: the track's line of the entry, with any elapsed time.
QRegularExpression linha_inteira_de_faixa(const tabela_traducao& lerid, entrada linha_faixa,
                                          const QString& contagem, const QString& musica) {
    const QString linha = lerid.formatar(linha_faixa, {contagem, musica, QStringLiteral("\x01")});
    return QRegularExpression("^" + QRegularExpression::escape(linha.section('\x01', 0, 0)) +
                                  "\\d\\d:\\d\\d:\\d\\d" +
                                  QRegularExpression::escape(linha.section('\x01', 1)) + "$",
                              QRegularExpression::MultilineOption);
}

class linha_de_comando : public testing::Test {
  protected:
    QString projeto(const QStringList& faixas) { return gravar_projeto_teste(dir_.path(), faixas); }
    QString pasta(const QString& nome) {
        QDir(dir_.path()).mkpath(nome);
        return dir_.filePath(nome);
    }

    ambiente_teste ambiente_;
    QTemporaryDir dir_;
    const tabela_traducao lerid_ = tabela_portugues();
};

struct caso_uso {
    const char* nome;
    QStringList argumentos;
    entrada mensagem;   // the message expected on standard error
    QString argumento;  // its "%s", where it has one
};

TEST_F(linha_de_comando, erros_de_uso_saem_com_2_e_mostram_o_uso) {
    const QVector<caso_uso> casos = {
        {"sem argumentos", {}, entrada::cli_faltam_argumentos, {}},
        {"copy sem destino", {"copy", "p.kvmp3"}, entrada::cli_faltam_argumentos, {}},
        {"check sem projeto", {"check"}, entrada::cli_faltam_argumentos, {}},
        {"comando desconhecido",
         {"copiar", "p.kvmp3"},
         entrada::cli_argumento_inesperado,
         "copiar"},
        {"argumento a mais",
         {"check", "a.kvmp3", "b.kvmp3"},
         entrada::cli_argumento_inesperado,
         "b.kvmp3"},
        {"opcao desconhecida",
         {"copy", "p.kvmp3", "d", "--numero"},
         entrada::cli_argumento_inesperado,
         "--numero"},
        {"opcao de copia no check",
         {"check", "p.kvmp3", "--reverse"},
         entrada::cli_argumento_inesperado,
         "--reverse"},
        {"pasta sem nome",
         {"copy", "p.kvmp3", "d", "--folder"},
         entrada::cli_opcao_sem_valor,
         "--folder"},
        {"pasta vazia", {"copy", "p.kvmp3", "d", "--folder="}, entrada::aviso_nome_pasta, {}},
    };
    for (const caso_uso& c : casos) {
        SCOPED_TRACE(c.nome);
        const saida_cli r = rodar_cli(c.argumentos);
        EXPECT_EQ(r.codigo, 2);
        const QString esperado =
            c.argumento.isEmpty() ? lerid_(c.mensagem) : lerid_.formatar(c.mensagem, {c.argumento});
        EXPECT_TRUE(r.erro.startsWith(esperado + '\n')) << r.erro.toStdString();
        EXPECT_TRUE(r.erro.contains(no_terminal(lerid_(entrada::cli_uso)))) << "the usage follows";
        EXPECT_TRUE(r.saida.isEmpty());
    }
}

TEST_F(linha_de_comando, ajuda_explica_cada_opcao) {
    // --help wins wherever it stands, even beside arguments that are not valid.
    for (const QStringList& argumentos :
         {QStringList{"--help"}, QStringList{"copy", "--bogus", "-h"}}) {
        const saida_cli r = rodar_cli(argumentos);
        EXPECT_EQ(r.codigo, 0);
        EXPECT_EQ(r.saida,
                  no_terminal(lerid_(entrada::cli_uso) + "\n\n" + lerid_(entrada::cli_ajuda) +
                              "\n\n" + lerid_(entrada::cli_ajuda_lista)) +
                      '\n');
    }
    const QString ajuda = lerid_(entrada::cli_ajuda);
    for (const char* opcao : {"--number", "--reverse", "--skip-existing", "--folder", "--help",
                              "copy", "check", "Ctrl+C"})
        EXPECT_TRUE(ajuda.contains(opcao)) << opcao;
}

TEST_F(linha_de_comando, projeto_ilegivel_sai_com_2) {
    const QString destino = pasta("destino");
    for (const QString& caminho : {dir_.filePath("nao_existe.kvmp3"), pasta("uma_pasta")}) {
        for (const QStringList& argumentos :
             {QStringList{"check", caminho}, QStringList{"copy", caminho, destino}}) {
            SCOPED_TRACE(argumentos.join(' ').toStdString());
            const saida_cli r = rodar_cli(argumentos);
            EXPECT_EQ(r.codigo, 2);
            const QString inicio =
                lerid_(entrada::aviso_projeto_ilegivel).section(QStringLiteral("%s"), 0, 0);
            EXPECT_TRUE(r.erro.contains(inicio + caminho)) << r.erro.toStdString();
        }
    }
    EXPECT_TRUE(QDir(destino).isEmpty());
}

TEST_F(linha_de_comando, check_lista_os_problemas_como_a_janela) {
    QStringList faixas = criar_faixas(dir_.path(), 3);
    faixas[0] = "001;" + QString(151, 'x') + ";1 KB;" + pegar_campo(4, ";", faixas[0]);
    faixas[1] = "002;Gone;1 KB;" + dir_.filePath("sumiu.mp3");
    faixas[2] = "003;" + QString(150, 'y') + ";1 KB;" + pegar_campo(4, ";", faixas[2]);
    interacao_roteirizada ui;
    const QStringList esperadas = verificar_faixas(faixas, lerid_, ui);
    ASSERT_EQ(esperadas.size(), 2);

    const saida_cli r = rodar_cli({"check", projeto(faixas)});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.saida, esperadas.join('\n') + '\n');

    const saida_cli ok = rodar_cli({"check", projeto(criar_faixas(dir_.path(), 4))});
    EXPECT_EQ(ok.codigo, 0);
    EXPECT_EQ(ok.saida, lerid_.formatar(entrada::cli_tudo_certo, {4}) + '\n');

    // An empty project cannot be copied either.
    const QString vazio = projeto({});
    const saida_cli nada = rodar_cli({"check", vazio});
    EXPECT_EQ(nada.codigo, 1);
    EXPECT_EQ(nada.saida, lerid_.formatar(entrada::cli_projeto_vazio, {vazio}) + '\n');
}

TEST_F(linha_de_comando, copy_recusa_antes_de_gravar) {
    const QString destino = pasta("destino");
    QStringList faixas = criar_faixas(dir_.path(), 3);
    const QString bom = projeto(faixas);

    const saida_cli sem_pasta = rodar_cli({"copy", bom, dir_.filePath("nao_existe")});
    EXPECT_EQ(sem_pasta.codigo, 2);
    EXPECT_TRUE(sem_pasta.erro.contains(
        lerid_.formatar(entrada::cli_destino_invalido, {dir_.filePath("nao_existe")})));

    faixas[1] = "002;Gone;1 KB;" + dir_.filePath("sumiu.mp3");
    const saida_cli falha = rodar_cli({"copy", projeto(faixas), destino});
    EXPECT_EQ(falha.codigo, 1);
    EXPECT_TRUE(falha.erro.contains(lerid_(entrada::coluna_faixa) +
                                    ": |002| = " + lerid_(entrada::alerta_arquivo_nao_encontrado)))
        << falha.erro.toStdString();
    EXPECT_TRUE(falha.erro.contains(lerid_(entrada::cli_nao_iniciada)));
    EXPECT_TRUE(QDir(destino).isEmpty()) << "one bad track keeps every track back";

    const saida_cli vazio = rodar_cli({"copy", projeto({}), destino});
    EXPECT_EQ(vazio.codigo, 1);
    EXPECT_TRUE(QDir(destino).isEmpty());
}

TEST_F(linha_de_comando, copy_uma_linha_por_faixa_e_resumo) {
    const QString destino = pasta("destino");
    const QStringList faixas = criar_faixas(dir_.path(), 3);
    const saida_cli r = rodar_cli({"--number", "copy", projeto(faixas), "--reverse", destino});
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();

    const QStringList inicios = {
        linha_faixa_sem_tempo(lerid_, "001/003", "003.Track 03"),
        linha_faixa_sem_tempo(lerid_, "002/003", "002.Track 02"),
        linha_faixa_sem_tempo(lerid_, "003/003", "001.Track 01"),
    };
    QStringList linhas = r.saida.split('\n');
    // The status lines come first; then one line per track, in copy order.
    while (!linhas.isEmpty() && !linhas.first().startsWith(inicios.first())) linhas.removeFirst();
    ASSERT_GE(linhas.size(), 3) << r.saida.toStdString();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(linhas[i].startsWith(inicios[i])) << linhas[i].toStdString();
        EXPECT_TRUE(QRegularExpression("\\(\\d\\d:\\d\\d:\\d\\d\\)$").match(linhas[i]).hasMatch())
            << linhas[i].toStdString();
    }
    EXPECT_TRUE(r.saida.contains(lerid_(entrada::copia_status_concluida) + '\n')) << "finished";
    for (entrada resumo : {entrada::cli_tempo_decorrido, entrada::cli_espaco_livre})
        EXPECT_TRUE(r.saida.contains(lerid_(resumo).section(QStringLiteral("%s"), 0, 0)))
            << numero_entrada(resumo);
    EXPECT_EQ(QDir(destino).entryList(QDir::Files, QDir::Name),
              QStringList({"001.Track 01.mp3", "002.Track 02.wma", "003.Track 03.mp3"}));

    // Again with --skip-existing: every file is there, each is skipped on purpose, status 0.
    QFile::resize(destino + "/002.Track 02.wma", 5);
    const saida_cli de_novo =
        rodar_cli({"copy", projeto(faixas), destino, "--number", "--skip-existing"});
    EXPECT_EQ(de_novo.codigo, 0) << de_novo.erro.toStdString();
    EXPECT_EQ(QFileInfo(destino + "/002.Track 02.wma").size(), 5) << "left as it was";
    // Each of them says so, and none reads like a copied track.
    const auto linha = [&](entrada e) {
        return linha_inteira_de_faixa(lerid_, e, "002/003", "002.Track 02")
            .match(de_novo.saida)
            .hasMatch();
    };
    EXPECT_TRUE(linha(entrada::linha_faixa_mantida)) << de_novo.saida.toStdString();
    EXPECT_FALSE(linha(entrada::cli_linha_faixa)) << de_novo.saida.toStdString();
}

// Sizes follow the language of the texts, whatever the shell's locale says.
TEST_F(linha_de_comando, tamanhos_com_o_separador_do_idioma) {
    const QString destino = pasta("destino");
    const QStringList faixas = criar_faixas(dir_.path(), 1);
    const bool havia = qEnvironmentVariableIsSet("LC_ALL");
    const QByteArray antes = qgetenv("LC_ALL");
    qputenv("LC_ALL", "C");
    const saida_cli r = rodar_cli({"copy", projeto(faixas), destino});
    if (havia) {
        qputenv("LC_ALL", antes);
    } else {
        qunsetenv("LC_ALL");
    }
    ASSERT_EQ(r.codigo, 0) << r.erro.toStdString();
    const QString inicio = lerid_(entrada::cli_espaco_livre).section(QStringLiteral("%s"), 0, 0);
    const QRegularExpression livre(QRegularExpression::escape(inicio) +
                                   "\\d[\\d.]*,\\d\\d [KMG]?B");
    EXPECT_TRUE(livre.match(r.saida).hasMatch()) << r.saida.toStdString();
}

TEST_F(linha_de_comando, leitor_que_some_nao_interrompe_a_copia) {
    const QString destino = pasta("destino");
    QProcess processo;
    // Standard output becomes a pipe that nobody reads any more, as when a script pipes the
    // output into a reader that has ended: every line written raises SIGPIPE.
    processo.setChildProcessModifier([] {
        int fds[2];
        if (::pipe(fds) != 0) return;
        ::close(fds[0]);
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[1]);
    });
    processo.start(programa_cli(), {"copy", projeto(criar_faixas(dir_.path(), 3)), destino});
    ASSERT_TRUE(processo.waitForFinished(60000));
    EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(processo.exitCode(), 0);
    EXPECT_EQ(QDir(destino).entryList(QDir::Files).size(), 3);
}

// A source that holds the copy of its track until the test lets it go: reading a named pipe
// waits for a writer.
class fonte_retida {
  public:
    explicit fonte_retida(const QString& caminho) : caminho_(caminho) {
        ::mkfifo(QFile::encodeName(caminho).constData(), 0600);
    }
    // Lets the reader go on (it reads an empty file). False when no reader came.
    bool liberar() const {
        for (int tentativa = 0; tentativa < 200; ++tentativa) {
            const int fd = ::open(QFile::encodeName(caminho_).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) return ::close(fd) == 0;
            QThread::msleep(50);
        }
        return false;
    }

  private:
    QString caminho_;
};

// Reads the process's output until it holds the text; false after ten seconds.
bool esperar_texto(QProcess& processo, QProcess::ProcessChannel canal, const QString& texto,
                   QString& lido) {
    QElapsedTimer relogio;
    relogio.start();
    while (!lido.contains(texto) && relogio.elapsed() < 10000) {
        processo.waitForReadyRead(100);
        processo.setReadChannel(canal);
        lido += QString::fromLocal8Bit(processo.readAll());
    }
    return lido.contains(texto);
}

class interrupcao_cli : public linha_de_comando {
  protected:
    // Starts a copy of three tracks whose second one is held; returns when it is being copied.
    void iniciar() {
        faixas_ = criar_faixas(dir_.path(), 3);
        const QString retida = dir_.filePath("retida.mp3");
        retida_ = std::make_unique<fonte_retida>(retida);
        faixas_[1] = "002;Track 02;0 Bytes;" + retida;
        destino_ = pasta("destino");
        processo_.start(programa_cli(), {"copy", projeto(faixas_), destino_});
        const QString segunda = linha_faixa_sem_tempo(lerid_, "002/003", "Track 02");
        ASSERT_TRUE(esperar_texto(processo_, QProcess::StandardOutput, segunda, saida_))
            << saida_.toStdString();
    }
    void interromper() { ::kill(static_cast<pid_t>(processo_.processId()), SIGINT); }
    int terminar() {
        if (!processo_.waitForFinished(20000)) processo_.kill();
        processo_.setReadChannel(QProcess::StandardOutput);
        saida_ += QString::fromLocal8Bit(processo_.readAll());
        processo_.setReadChannel(QProcess::StandardError);
        erro_ += QString::fromLocal8Bit(processo_.readAll());
        return processo_.exitStatus() == QProcess::NormalExit ? processo_.exitCode() : -1;
    }

    QStringList faixas_;
    std::unique_ptr<fonte_retida> retida_;
    QString destino_;
    QProcess processo_;
    QString saida_;
    QString erro_;
};

TEST_F(interrupcao_cli, ctrl_c_para_depois_do_arquivo_em_gravacao) {
    ASSERT_NO_FATAL_FAILURE(iniciar());
    interromper();
    ASSERT_TRUE(
        esperar_texto(processo_, QProcess::StandardOutput, lerid_(entrada::cli_parando), saida_));
    ASSERT_TRUE(retida_->liberar());
    EXPECT_EQ(terminar(), 1);
    EXPECT_TRUE(saida_.contains(lerid_(entrada::copia_status_parada) + '\n'))
        << "stopped: " << saida_.toStdString();
    EXPECT_FALSE(saida_.contains("003/003"));
    // The file being written was finished; the third track was never started.
    EXPECT_EQ(QDir(destino_).entryList(QDir::Files, QDir::Name),
              QStringList({"Track 01.mp3", "Track 02.mp3"}));
}

TEST_F(interrupcao_cli, segundo_ctrl_c_sai_na_hora) {
    ASSERT_NO_FATAL_FAILURE(iniciar());
    interromper();
    ASSERT_TRUE(
        esperar_texto(processo_, QProcess::StandardOutput, lerid_(entrada::cli_parando), saida_));
    interromper();
    // Still held: only the forced end can have ended the run.
    EXPECT_EQ(terminar(), 1);
    EXPECT_TRUE(saida_.contains(lerid_(entrada::cli_interrompida))) << saida_.toStdString();
    EXPECT_EQ(QDir(destino_).entryList(QDir::Files, QDir::Name), QStringList({"Track 01.mp3"}));
}

// The forced end removes only a file it leaves shorter than its source: a file the run has not
// begun to write (here one left by an earlier copy) stays as it is.
TEST_F(interrupcao_cli, segundo_ctrl_c_nao_apaga_arquivo_ainda_nao_gravado) {
    QDir(dir_.path()).mkpath("destino");
    const QString anterior = dir_.filePath("destino/Track 02.mp3");
    QFile arquivo(anterior);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("copiado antes");
    arquivo.close();
    ASSERT_NO_FATAL_FAILURE(iniciar());
    interromper();
    ASSERT_TRUE(
        esperar_texto(processo_, QProcess::StandardOutput, lerid_(entrada::cli_parando), saida_));
    interromper();
    EXPECT_EQ(terminar(), 1);
    EXPECT_TRUE(saida_.contains(lerid_(entrada::cli_interrompida))) << saida_.toStdString();
    EXPECT_FALSE(saida_.contains(lerid_.formatar(entrada::cli_arquivo_removido, {anterior})))
        << saida_.toStdString();
    QFile lido(anterior);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), QByteArray("copiado antes"));
}

TEST_F(interrupcao_cli, arquivo_em_uso_na_sua_vez_nao_e_copiado) {
    ASSERT_NO_FATAL_FAILURE(iniciar());
    // The check passed; the third source is taken by another writer before its turn comes.
    const QString terceira = pegar_campo(4, ";", faixas_[2]);
    QFile escritor(terceira);
    ASSERT_TRUE(escritor.open(QIODevice::Append));
    ASSERT_TRUE(retida_->liberar());
    EXPECT_EQ(terminar(), 1);
    EXPECT_TRUE(erro_.contains(
        lerid_.formatar(entrada::aviso_arquivo_em_uso, {QFileInfo(terceira).fileName()})))
        << erro_.toStdString();
    EXPECT_TRUE(erro_.contains(lerid_(entrada::aviso_copia_cancelada)));
    EXPECT_TRUE(erro_.contains(no_terminal(
        lerid_.formatar(entrada::aviso_faixas_nao_copiadas, {1, "\x01"}).section('\x01', 0, 0))));
    EXPECT_TRUE(saida_.contains(lerid_(entrada::copia_status_com_falhas) + '\n'))
        << "finished with errors";
    EXPECT_EQ(QDir(destino_).entryList(QDir::Files, QDir::Name),
              QStringList({"Track 01.mp3", "Track 02.mp3"}));
}

}  // namespace
