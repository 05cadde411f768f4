// korvan_mp3_cli as a script meets it: its arguments, its exit statuses, the check's lines, and
// Ctrl+C during a copy.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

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
#ifndef _WIN32
#include "support/midia_corrompida.h"
#endif
#include "tracklist/funcoes.h"

using namespace korvan;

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
                  no_terminal(lerid_(entrada::cli_uso) + "\n  " + lerid_(entrada::cli_uso_ordem) +
                              "\n\n" + lerid_(entrada::cli_ajuda) + "\n\n" +
                              lerid_(entrada::cli_ajuda_lista) + "\n\n" +
                              lerid_(entrada::cli_ajuda_lista_extra) + "\n\n" +
                              lerid_(entrada::cli_ajuda_ordem)) +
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

// Settings and language files the program did not write: a language file that gives no texts, a
// settings folder that cannot be written, a FIFO in the settings file's place.
TEST_F(linha_de_comando, configuracao_hostil_nao_muda_o_resultado) {
    // A copy of the program beside a language folder whose Portuguese file is empty.
    const QString programa = pasta("programa") + "/" + QFileInfo(programa_cli()).fileName();
    ASSERT_TRUE(QFile::copy(programa_cli(), programa));
    pasta("programa/idiomas");
    QFile(dir_.filePath("programa/idiomas/portugues_br.ini")).open(QIODevice::WriteOnly);
    const QString bom = projeto(criar_faixas(dir_.path(), 2));
    const saida_cli chek = rodar_programa(programa, {"chek", bom});
    EXPECT_EQ(chek.codigo, 2);
    EXPECT_TRUE(chek.erro.startsWith(
        lerid_.formatar(entrada::cli_argumento_inesperado, {QStringLiteral("chek")}) + '\n'))
        << "the built-in text stands in: " << chek.erro.toStdString();
    const saida_cli revrse = rodar_programa(programa, {"copy", bom, pasta("d"), "--revrse"});
    EXPECT_EQ(revrse.codigo, 2);
    EXPECT_TRUE(QDir(dir_.filePath("d")).isEmpty());

    // Settings that cannot be written ("Talvenix" is a file, not a folder), then a FIFO as the
    // settings file: the check runs as usual.
    const QString config = ambiente_.raiz() + "/config";
    QDir(config + "/Talvenix").removeRecursively();
    ASSERT_TRUE(QFile(config + "/Talvenix").open(QIODevice::WriteOnly));
    EXPECT_EQ(rodar_cli({"check", bom}).codigo, 0);
    QFile::remove(config + "/Talvenix");
#ifndef _WIN32
    QDir(config).mkpath("Talvenix/korvan MP3");
    const QString fifo = config + "/Talvenix/korvan MP3/korvan_mp3.ini";
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(rodar_cli({"check", bom}).codigo, 0);
#endif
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

    // Again with --skip-existing: a file of the source's size is skipped on purpose; one of another
    // size, perhaps left half written, is replaced. Status 0.
    QFile::resize(destino + "/002.Track 02.wma", 5);
    const saida_cli de_novo =
        rodar_cli({"copy", projeto(faixas), destino, "--number", "--skip-existing"});
    EXPECT_EQ(de_novo.codigo, 0) << de_novo.erro.toStdString();
    EXPECT_EQ(QFileInfo(destino + "/002.Track 02.wma").size(),
              QFileInfo(pegar_campo(4, ";", faixas[1])).size());
    EXPECT_TRUE(de_novo.saida.contains(lerid_.formatar(entrada::resumo_da_copia, {1, 2, 0, 0})))
        << de_novo.saida.toStdString();
    // Each line says what happened, and a kept file never reads like a copied track.
    const auto linha = [&](entrada e, const QString& contagem, const QString& musica) {
        return linha_inteira_de_faixa(lerid_, e, contagem, musica).match(de_novo.saida).hasMatch();
    };
    EXPECT_TRUE(linha(entrada::linha_faixa_mantida, "001/003", "001.Track 01"))
        << de_novo.saida.toStdString();
    EXPECT_TRUE(linha(entrada::cli_linha_faixa, "002/003", "002.Track 02"))
        << de_novo.saida.toStdString();
    EXPECT_FALSE(linha(entrada::linha_faixa_mantida, "002/003", "002.Track 02"))
        << de_novo.saida.toStdString();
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

// Signals, pipes set up in the child and FUSE media: Linux only.
#ifndef _WIN32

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

// A copy held in the middle of its second track: that track's source lies on a file system of the
// test's own whose reads wait until the test lets them go.
class interrupcao_cli : public linha_de_comando {
  protected:
    void SetUp() override { EXIGIR_MIDIA(retida_); }

    // Starts a copy of three tracks whose second one is held; returns when it is being copied.
    void iniciar(const QString& destino = QString()) {
        faixas_ = criar_faixas(dir_.path(), 3);
        QFile fonte(retida_.fundo() + "/Retida.mp3");
        ASSERT_TRUE(fonte.open(QIODevice::WriteOnly));
        fonte.write(bytes_da_faixa(2));
        fonte.close();
        faixas_[1] = "002;Track 02;1 KB;" + retida_.ponto_montagem() + "/Retida.mp3";
        destino_ = destino.isEmpty() ? pasta("destino") : destino;
        processo_.start(programa_cli(), {"copy", projeto(faixas_), destino_});
        const QString segunda = linha_faixa_sem_tempo(lerid_, "002/003", "Track 02");
        ASSERT_TRUE(esperar_texto(processo_, QProcess::StandardOutput, segunda, saida_))
            << saida_.toStdString();
    }
    void interromper(int sinal = SIGINT) {
        ::kill(static_cast<pid_t>(processo_.processId()), sinal);
    }
    int terminar() {
        if (!processo_.waitForFinished(20000)) processo_.kill();
        processo_.setReadChannel(QProcess::StandardOutput);
        saida_ += QString::fromLocal8Bit(processo_.readAll());
        processo_.setReadChannel(QProcess::StandardError);
        erro_ += QString::fromLocal8Bit(processo_.readAll());
        return processo_.exitStatus() == QProcess::NormalExit ? processo_.exitCode() : -1;
    }

    // After a forced end during the second track: only the first is at the destination, and the
    // removal of the half-written second one is reported.
    void conferir_fim_forcado() {
        EXPECT_EQ(terminar(), 1);
        EXPECT_TRUE(saida_.contains(lerid_(entrada::cli_interrompida))) << saida_.toStdString();
        EXPECT_TRUE(saida_.contains(
            lerid_.formatar(entrada::cli_arquivo_removido, {destino_ + "/Track 02.mp3"})))
            << saida_.toStdString();
        EXPECT_EQ(QDir(destino_).entryList(QDir::Files, QDir::Name), QStringList({"Track 01.mp3"}));
    }

    QStringList faixas_;
    midia_corrompida retida_{QString(), QString(), "Retida"};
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
    retida_.liberar();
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

// The system asking the program to end (kill, a closed terminal) is the second Ctrl+C: the file
// being written does not stay half written under its final name.
TEST_F(interrupcao_cli, sigterm_sai_na_hora_sem_arquivo_pela_metade) {
    ASSERT_NO_FATAL_FAILURE(iniciar());
    interromper(SIGTERM);
    ASSERT_NO_FATAL_FAILURE(conferir_fim_forcado());
}

TEST_F(interrupcao_cli, sighup_sai_na_hora_sem_arquivo_pela_metade) {
    ASSERT_NO_FATAL_FAILURE(iniciar());
    interromper(SIGHUP);
    ASSERT_NO_FATAL_FAILURE(conferir_fim_forcado());
}

// The forced end removes only the file it leaves half written: a file the run has not begun to
// write (here one left by an earlier copy under the third track's name) stays as it is.
TEST_F(interrupcao_cli, segundo_ctrl_c_nao_apaga_arquivo_ainda_nao_gravado) {
    QDir(dir_.path()).mkpath("destino");
    const QString anterior = dir_.filePath("destino/Track 03.mp3");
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
    EXPECT_FALSE(QFileInfo::exists(destino_ + "/Track 02.mp3")) << "the half-written one is gone";
}

// Two runs into one folder would mix their files and both call the result copied: the second is
// refused before it writes anything, naming the folder, and the first goes on.
TEST_F(interrupcao_cli, segunda_copia_na_mesma_pasta_e_recusada) {
    ASSERT_NO_FATAL_FAILURE(iniciar());
    for (const QString& mesma : {destino_, destino_ + "/../destino/"}) {
        const saida_cli segunda =
            rodar_cli({"copy", projeto(criar_faixas(pasta("outras"), 3)), mesma});
        EXPECT_EQ(segunda.codigo, 1);
        EXPECT_TRUE(segunda.erro.contains(
            lerid_.formatar(entrada::pasta_em_uso_por_outra_copia, {destino_})))
            << segunda.erro.toStdString();
    }
    EXPECT_EQ(QDir(destino_).entryList(QDir::Files, QDir::Name),
              QStringList({"Track 01.mp3", "Track 02.mp3"}));
    retida_.liberar();
    EXPECT_EQ(terminar(), 0) << erro_.toStdString();
    EXPECT_EQ(QDir(destino_).entryList(QDir::Files).size(), 3);
    // The lock went with the run.
    const saida_cli depois = rodar_cli({"copy", projeto(faixas_), destino_});
    EXPECT_EQ(depois.codigo, 0) << depois.erro.toStdString();
}

// Killed in the middle of a file, the run leaves it half written under its final name; the next
// run of the command line finds the record of it, removes it and says which file it was.
TEST_F(interrupcao_cli, sigkill_deixa_registro_e_a_proxima_execucao_remove_o_incompleto) {
    ASSERT_NO_FATAL_FAILURE(iniciar());
    const QString parcial = destino_ + "/Track 02.mp3";
    // The track's line comes just before its file is made.
    for (int espera = 0; espera < 400 && !QFileInfo(parcial).isFile(); ++espera)
        QThread::msleep(50);
    interromper(SIGKILL);
    terminar();
    ASSERT_TRUE(QFileInfo(parcial).isFile());
    ASSERT_LT(QFileInfo(parcial).size(), bytes_da_faixa(2).size());

    const saida_cli proxima = rodar_cli({"check", projeto(criar_faixas(pasta("outras"), 1))});
    EXPECT_EQ(proxima.codigo, 0) << proxima.erro.toStdString();
    EXPECT_TRUE(
        proxima.erro.contains(lerid_.formatar(entrada::incompleto_anterior_removido, {parcial})))
        << proxima.erro.toStdString();
    EXPECT_EQ(QDir(destino_).entryList(QDir::Files), QStringList({"Track 01.mp3"}));
    // Told once.
    const saida_cli outra = rodar_cli({"check", projeto(criar_faixas(pasta("outras"), 1))});
    EXPECT_FALSE(
        outra.erro.contains(lerid_.formatar(entrada::incompleto_anterior_removido, {parcial})))
        << outra.erro.toStdString();
}

// On a FUSE medium a file removed while still open stays behind under a hidden name, which
// damages a FAT directory. Held up by its source, the run keeps the file open: the forced end does
// not remove it, says it may remain, and the next run removes it.
TEST_F(interrupcao_cli, fim_forcado_em_midia_fuse_nao_remove_arquivo_aberto) {
    midia_corrompida midia(QString{});
    EXIGIR_MIDIA(midia);
    ASSERT_NO_FATAL_FAILURE(iniciar(midia.ponto_montagem()));
    interromper(SIGTERM);
    EXPECT_EQ(terminar(), 1);
    const QString parcial = destino_ + "/Track 02.mp3";
    EXPECT_TRUE(saida_.contains(lerid_.formatar(entrada::arquivo_pode_ter_ficado, {parcial})))
        << saida_.toStdString();
    EXPECT_FALSE(saida_.contains(lerid_.formatar(entrada::cli_arquivo_removido, {parcial})));
    const QStringList no_fundo = QDir(midia.fundo()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(no_fundo.filter(".fuse_hidden").size(), 0) << no_fundo.join(' ').toStdString();

    const saida_cli proxima = rodar_cli({"check", projeto(criar_faixas(pasta("outras"), 1))});
    EXPECT_TRUE(
        proxima.erro.contains(lerid_.formatar(entrada::incompleto_anterior_removido, {parcial})))
        << proxima.erro.toStdString();
    EXPECT_EQ(QDir(midia.fundo()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Track 01.mp3"}));
}

// A medium that stops answering in the middle of a file (its FUSE daemon stopped): the second
// Ctrl+C still ends the program within seconds, saying the file may remain. Before, it waited on
// the medium for ever.
TEST_F(interrupcao_cli, midia_parada_nao_segura_o_segundo_ctrl_c) {
    midia_corrompida midia(QString{});
    EXIGIR_MIDIA(midia);
    ASSERT_NO_FATAL_FAILURE(iniciar(midia.ponto_montagem()));
    // The file is made, and its source held, before the medium stops.
    for (int espera = 0; espera < 400 && !QFileInfo::exists(midia.fundo() + "/Track 02.mp3");
         ++espera)
        QThread::msleep(50);
    ASSERT_TRUE(QFileInfo::exists(midia.fundo() + "/Track 02.mp3"));
    QThread::msleep(200);
    daemon_parado parado(midia.pid_daemon());
    ASSERT_TRUE(parado.parado());
    // The run goes on with the track, into a medium that answers no more.
    retida_.liberar();
    QThread::msleep(500);
    interromper();
    ASSERT_TRUE(
        esperar_texto(processo_, QProcess::StandardOutput, lerid_(entrada::cli_parando), saida_));
    interromper();
    // The program's own part ends: it says so and its main thread is gone. The kernel keeps the
    // process until the daemon answers the write it had already taken, which nothing can cut.
    const QString ficou =
        lerid_.formatar(entrada::arquivo_pode_ter_ficado, {destino_ + "/Track 02.mp3"});
    EXPECT_TRUE(esperar_texto(processo_, QProcess::StandardOutput, ficou, saida_))
        << saida_.toStdString();
    EXPECT_TRUE(saida_.contains(lerid_(entrada::cli_interrompida))) << saida_.toStdString();
    // Its main thread ends right after the message.
    const auto encerrado = [&] {
        QFile estado(QString("/proc/%1/status").arg(processo_.processId()));
        const QByteArray linhas =
            estado.open(QIODevice::ReadOnly) ? estado.readAll() : QByteArray();
        return linhas.isEmpty() || linhas.contains("State:\tZ");
    };
    for (int espera = 0; espera < 100 && !encerrado(); ++espera) QThread::msleep(50);
    EXPECT_TRUE(encerrado());
    parado.retomar();
    EXPECT_EQ(terminar(), 1);
}

TEST_F(interrupcao_cli, arquivo_em_uso_na_sua_vez_nao_e_copiado) {
    ASSERT_NO_FATAL_FAILURE(iniciar());
    // The check passed; the third source is taken by another writer before its turn comes.
    const QString terceira = pegar_campo(4, ";", faixas_[2]);
    QFile escritor(terceira);
    ASSERT_TRUE(escritor.open(QIODevice::Append));
    retida_.liberar();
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

#endif

}  // namespace
