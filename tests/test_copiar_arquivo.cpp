// The copy of one file and the disk queries.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <random>

#include "copy/copia_arquivo.h"
#include "copy/disco.h"
#include "support/impressao_qt.h"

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
    ASSERT_TRUE(QFile::link(em("musica.mp3"), em("atalho.mp3")));
    QDir(dir.path()).mkdir("sub");
    for (const QString& destino : {em("musica.mp3"), em("sub/../musica.mp3"), em("atalho.mp3")}) {
        EXPECT_EQ(copiar_arquivo(em("musica.mp3"), destino).situacao,
                  situacao_copia::destino_indisponivel)
            << destino.toStdString();
    }
    EXPECT_EQ(ler(em("musica.mp3")), QByteArray("conteudo"));
}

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

// A kernel file that claims 4096 bytes and delivers a few: the reads stop delivering long before
// the size is reached, and the copy must end with an error instead of trying for ever.
TEST_F(copia, origem_que_deixa_de_entregar_bytes) {
    const QString origem = "/sys/devices/system/cpu/online";
    if (QFileInfo(origem).size() <= ler(origem).size()) GTEST_SKIP() << "no such file here";
    EXPECT_THROW(copiar_arquivo(origem, em("curto.txt")), erro_copia);
    EXPECT_FALSE(QFileInfo::exists(em("curto.txt")));
}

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

TEST(espaco_livre, volume_do_caminho) {
    QTemporaryDir dir;
    const qint64 esperado = QStorageInfo(dir.path()).bytesFree();
    const qint64 livre = espaco_livre(" \t" + dir.path() + " \n");
    EXPECT_GT(livre, 0);
    // Other programs write to the same disk meanwhile; the figure only has to be the same volume's.
    EXPECT_NEAR(static_cast<double>(livre), static_cast<double>(esperado), 1e9);
    EXPECT_EQ(espaco_livre(dir.filePath("nao/existe")), -1);
    EXPECT_EQ(espaco_livre("  "), -1);
}

}  // namespace
