// The copy of one file and the disk queries.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>
#include <random>

#include "copy/aviso_espaco.h"
#include "copy/copia_arquivo.h"
#include "copy/disco.h"
#include "support/impressao_qt.h"
#include "support/midia_corrompida.h"

using namespace korvan;

namespace {

QByteArray bytes_variados(qint64 tamanho, unsigned semente = 7) {
    std::mt19937 gerador(semente);
    QByteArray dados(tamanho, Qt::Uninitialized);
    for (char& c : dados) c = static_cast<char>(gerador());
    return dados;
}

void gravar(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    ASSERT_EQ(f.write(dados), dados.size());
}

QByteArray ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class copia : public ::testing::Test {
  protected:
    QString em(const QString& nome) const { return dir.filePath(nome); }
    QTemporaryDir dir;
};

TEST_F(copia, bytes_iguais_em_todos_os_tamanhos) {
    const qint64 b = tamanho_bloco_copia;
    for (const qint64 tamanho : {qint64(0), qint64(1), qint64(1023), qint64(1024), qint64(1025),
                                 b - 1, b, b + 1, 3 * b + 17}) {
        const QByteArray dados = bytes_variados(tamanho, static_cast<unsigned>(tamanho));
        gravar(em("origem"), dados);
        const resultado_copia r = copiar_arquivo(em("origem"), em("destino.mp3"));
        EXPECT_EQ(r.situacao, situacao_copia::copiado) << tamanho;
        EXPECT_TRUE(ler(em("destino.mp3")) == dados) << "size " << tamanho;
    }
}

TEST_F(copia, destino_mais_longo_e_truncado) {
    gravar(em("destino.mp3"), QByteArray(5000, 'o'));
    gravar(em("origem"), "novo");
    ASSERT_EQ(copiar_arquivo(em("origem"), em("destino.mp3")).situacao, situacao_copia::copiado);
    EXPECT_EQ(ler(em("destino.mp3")), QByteArray("novo"));
}

TEST_F(copia, sem_origem_nada_e_tocado) {
    gravar(em("destino.mp3"), "antigo");
    const resultado_copia r = copiar_arquivo(em("nao_existe.mp3"), em("destino.mp3"));
    EXPECT_EQ(r.situacao, situacao_copia::origem_indisponivel);
    EXPECT_FALSE(r.erro.isEmpty());
    EXPECT_EQ(ler(em("destino.mp3")), QByteArray("antigo"));
    EXPECT_EQ(copiar_arquivo(em("nao_existe.mp3"), em("novo.mp3")).situacao,
              situacao_copia::origem_indisponivel);
    EXPECT_FALSE(QFileInfo::exists(em("novo.mp3")));
}

TEST_F(copia, destino_que_nao_pode_ser_criado) {
    gravar(em("origem"), "dados");
    gravar(em("somente_leitura.mp3"), "intacto");
    QFile::setPermissions(em("somente_leitura.mp3"), QFile::ReadOwner | QFile::ReadGroup);
    QDir(dir.path()).mkdir("pasta.mp3");
    // A read-only file is left alone even when the copy runs as an administrator; a destination
    // whose folder is missing, or that is a folder, cannot be created. None of them raises.
    for (const QString& destino :
         {em("somente_leitura.mp3"), em("sem_pasta/x.mp3"), em("pasta.mp3")}) {
        const resultado_copia r = copiar_arquivo(em("origem"), destino);
        EXPECT_EQ(r.situacao, situacao_copia::destino_indisponivel) << destino.toStdString();
        EXPECT_FALSE(r.erro.isEmpty());
    }
    EXPECT_EQ(ler(em("somente_leitura.mp3")), QByteArray("intacto"));
    EXPECT_FALSE(QFileInfo::exists(em("sem_pasta")));
}

TEST_F(copia, origem_nunca_e_esvaziada_por_ela_mesma) {
    gravar(em("musica.mp3"), "conteudo");
    QDir(dir.path()).mkdir("sub");
    QStringList destinos{em("musica.mp3"), em("sub/../musica.mp3")};
#ifndef _WIN32
    // On Windows such a link is a shortcut, a file of its own.
    ASSERT_TRUE(QFile::link(em("musica.mp3"), em("atalho.mp3")));
    destinos << em("atalho.mp3");
#endif
    for (const QString& destino : destinos) {
        EXPECT_EQ(copiar_arquivo(em("musica.mp3"), destino).situacao,
                  situacao_copia::destino_indisponivel)
            << destino.toStdString();
    }
    EXPECT_EQ(ler(em("musica.mp3")), QByteArray("conteudo"));
}

#ifndef _WIN32
// A real write failure: the child process may not write files longer than the limit, as if the
// medium filled up in the middle of a track.
TEST_F(copia, falha_de_gravacao_remove_o_arquivo_parcial) {
    const qint64 limite = 100000;
    gravar(em("origem"), bytes_variados(3 * tamanho_bloco_copia));
    const QString destino = em("parcial.mp3");
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit r{limite, limite};
        if (setrlimit(RLIMIT_FSIZE, &r) != 0) _exit(10);
        try {
            copiar_arquivo(em("origem"), destino);
        } catch (const erro_copia& e) {
            const bool ok = e.destino() == destino && e.origem() == em("origem") &&
                            e.erro_sistema() == texto_erro_sistema(EFBIG);
            _exit(ok ? 0 : 11);
        }
        _exit(12);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "10: no limit, 11: wrong error, 12: no error";
    EXPECT_FALSE(QFileInfo::exists(destino));
}

// A medium whose driver died answers every question with an error: the file is still on it, and
// a removal that did not happen must not be reported as one. A file already gone counts as
// removed.
TEST(remover_destino, so_o_arquivo_que_sumiu_conta_como_removido) {
    QTemporaryDir dir;
    EXPECT_TRUE(remover_destino(dir.filePath("nunca_existiu.mp3")));

    midia_corrompida midia(QString{});
    EXIGIR_MIDIA(midia);
    const QString arquivo = midia.ponto_montagem() + "/parcial.mp3";
    gravar(arquivo, "meio arquivo");
    ASSERT_EQ(::kill(static_cast<pid_t>(midia.pid_daemon()), SIGKILL), 0);
    QProcess::execute("sleep", {"0.2"});
    EXPECT_FALSE(remover_destino(arquivo));
    EXPECT_TRUE(QFileInfo::exists(midia.fundo() + "/parcial.mp3"));
}

// Sources that are not regular files are refused before anything is written: a pipe would block
// the copy for ever, a device or a kernel file claims a size that says nothing of its bytes.
TEST_F(copia, origem_que_nao_e_arquivo_comum) {
    const QString fifo = em("pipe.mp3");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& origem :
         {fifo, QString("/dev/zero"), QString("/sys/devices/system/cpu/online")}) {
        if (!QFileInfo::exists(origem)) continue;
        const resultado_copia r = copiar_arquivo(origem, em("copia.mp3"));
        EXPECT_EQ(r.situacao, situacao_copia::origem_nao_comum) << origem.toStdString();
        EXPECT_FALSE(QFileInfo::exists(em("copia.mp3"))) << origem.toStdString();
    }
}
#endif

TEST_F(copia, verificada_le_de_volta_e_confere) {
    const QByteArray dados = bytes_variados(2 * tamanho_bloco_copia + 5);
    gravar(em("origem"), dados);
    int avisos = 0;
    const resultado_copia r =
        copiar_arquivo(em("origem"), em("destino.mp3"), true, [&] { ++avisos; });
    EXPECT_EQ(r.situacao, situacao_copia::copiado);
    EXPECT_TRUE(r.verificado);
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(ler(em("destino.mp3")) == dados);
    EXPECT_FALSE(copiar_arquivo(em("origem"), em("outro.mp3")).verificado);
}

// Read back, a file that another program changed after it was written is not a failing medium:
// it gets a reason of its own, and the copy is removed.
TEST_F(copia, alterado_por_outro_antes_da_leitura_de_volta) {
    gravar(em("origem"), bytes_variados(5000));
    gravacao g = gravar_arquivo(em("origem"), em("destino.mp3"), true);
    ASSERT_TRUE(g.arquivo);
    g.arquivo->descarregar();
    QThread::msleep(20);
    gravar(em("destino.mp3"), bytes_variados(5000, 99));
    const resultado_copia r = g.arquivo->conferir();
    EXPECT_EQ(r.situacao, situacao_copia::alterado_por_outro);
    EXPECT_FALSE(QFileInfo::exists(em("destino.mp3")));
}

#ifndef _WIN32
// Holds a file open in another process, for writing or for reading, until the object goes away.
class outro_processo {
  public:
    outro_processo(const QString& caminho, bool escrita) {
        const QString abrir = escrita ? "exec 3>>\"$1\"" : "exec 3<\"$1\"";
        processo_.start("sh", {"-c", abrir + "; echo pronto; exec sleep 60", "sh", caminho});
        processo_.waitForReadyRead(10000);
    }
    ~outro_processo() {
        processo_.kill();
        processo_.waitForFinished();
    }

  private:
    QProcess processo_;
};

// A file this user may not read is not in use by another program: it has a reason of its own.
// Tried as an ordinary user, since the administrator reads whatever the permissions say.
TEST(arquivo_em_uso, sem_permissao_de_leitura_nao_esta_em_uso) {
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
    const QString musica = dir.filePath("trancada.mp3");
    gravar(musica, "x");
    ASSERT_EQ(::chmod(QFile::encodeName(musica).constData(), 0), 0);
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(10);
        _exit((arquivo_em_uso(musica) ? 1 : 0) | (arquivo_legivel(musica) ? 2 : 0));
    }
    int estado = 0;
    ASSERT_EQ(waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "1: in use, 2: readable, 10: no ordinary user";
    EXPECT_TRUE(arquivo_legivel(dir.filePath("nao_existe.mp3")));
}

// A source that changes its size during its copy is named for what it did: it grew, or it ended
// sooner. The partial copy is removed either way.
TEST_F(copia, origem_que_cresce_ou_encolhe_durante_a_copia) {
    for (const bool cresce : {true, false}) {
        gravar(em("origem"), bytes_variados(3 * tamanho_bloco_copia));
        int chamadas = 0;
        const auto mexer_na_origem = [&] {
            // The first question comes before the destination is opened; the second, between
            // two blocks.
            if (++chamadas != 2) return false;
            QFile f(em("origem"));
            if (cresce) {
                f.open(QIODevice::Append);
                f.write("mais");
            } else {
                f.resize(10);
            }
            return false;
        };
        const gravacao g = gravar_arquivo(em("origem"), em("destino.mp3"), false, mexer_na_origem);
        EXPECT_EQ(g.resultado.situacao, situacao_copia::origem_falhou) << cresce;
        EXPECT_EQ(g.resultado.origem_cresceu, cresce);
        EXPECT_TRUE(g.resultado.removido);
        EXPECT_FALSE(QFileInfo::exists(em("destino.mp3")));
    }
}

TEST(arquivo_em_uso, aberto_para_escrita_por_outro_processo) {
    QTemporaryDir dir;
    const QString musica = dir.filePath("musica.mp3");
    gravar(musica, "x");
    EXPECT_FALSE(arquivo_em_uso(musica));
    {
        outro_processo escritor(musica, true);
        EXPECT_TRUE(arquivo_em_uso(musica));
    }
    EXPECT_FALSE(arquivo_em_uso(musica));
    {
        // A player reading the file does not keep it from being copied.
        outro_processo leitor(musica, false);
        EXPECT_FALSE(arquivo_em_uso(musica));
    }
    EXPECT_FALSE(arquivo_em_uso(dir.path()));
    EXPECT_FALSE(arquivo_em_uso(dir.filePath("nao_existe.mp3")));
}
#endif

// Every file takes whole allocation units: 40 tracks of 1 MB on a medium with 1 MiB clusters need
// 80 MiB, not 40 MB.
TEST(espaco_livre, arredonda_cada_arquivo_para_a_unidade) {
    const qint64 mib = qint64(1) << 20;
    EXPECT_EQ(espaco_ocupado(0, mib), 0);
    EXPECT_EQ(espaco_ocupado(1, mib), mib);
    EXPECT_EQ(espaco_ocupado(mib, mib), mib);
    EXPECT_EQ(espaco_ocupado(1000000 + mib, mib), 2 * mib);
    EXPECT_EQ(espaco_ocupado(1234, 0), 1234) << "unknown unit";

    QTemporaryDir dir;
    QStringList faixas;
    for (int i = 0; i < 3; ++i) {
        const QString caminho = dir.filePath(QString("%1.mp3").arg(i));
        gravar(caminho, "x");
        faixas << QString("00%1;T%1;1 KB;%2").arg(i).arg(caminho);
    }
    const avaliacao_espaco a = avaliar_espaco(faixas, dir.path());
    const qint64 unidade = unidade_alocacao(dir.path());
    ASSERT_GT(unidade, 0);
    EXPECT_TRUE(a.conhecido);
    EXPECT_EQ(a.necessario, 3 * unidade);
    EXPECT_EQ(a.cabe(), a.livre >= 3 * unidade);
}

// The refusal shows the space the rule compared: the sizes rounded up to clusters beside the
// free space; two sizes that differ never read the same.
TEST(espaco_livre, recusa_mostra_o_necessario_e_o_livre) {
    QStringList slots(numero_entrada(ultima_entrada) + 2);
    slots[numero_entrada(entrada::aviso_sem_espaco)] = "sem espaço";
    slots[numero_entrada(entrada::espaco_necessario_no_destino)] = "precisa %s, livre %s";
    const tabela_traducao lerid(slots);
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    struct caso {
        qint64 necessario, livre;
        QString esperado;
    };
    const caso casos[] = {
        {2076672, 2072576,
         "sem espaço\nprecisa 1,98 MB (2.076.672 Bytes), livre 1,98 MB (2.072.576 Bytes)"},
        {qint64(10) << 20, qint64(1) << 20, "sem espaço\nprecisa 10,00 MB, livre 1,00 MB"},
        {4096, -1, "sem espaço\nprecisa 4,00 KB, livre 0,00 Bytes"},
    };
    for (const caso& c : casos)
        EXPECT_EQ(texto_sem_espaco({true, c.necessario, c.livre}, lerid, local), c.esperado)
            << c.necessario;
}

TEST(espaco_livre, volume_do_caminho) {
    QTemporaryDir dir;
    // What this user may still fill, as "df" shows it: not the blocks kept for the administrator.
    const qint64 esperado = QStorageInfo(dir.path()).bytesAvailable();
    const qint64 livre = espaco_livre(" \t" + dir.path() + " \n");
    EXPECT_GT(livre, 0);
    // Other programs write to the same disk meanwhile; the figure only has to be the same volume's.
    EXPECT_NEAR(static_cast<double>(livre), static_cast<double>(esperado), 1e9);
#ifndef _WIN32
    // On Windows the drive letter names the volume, whatever follows it.
    EXPECT_EQ(espaco_livre(dir.filePath("nao/existe")), -1);
#endif
    EXPECT_EQ(espaco_livre("  "), -1);
}

}  // namespace
