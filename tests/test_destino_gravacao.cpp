// What a whole-file write may replace: never the file being read, a device, a pipe, a folder or a
// read-only file; a link to a writable regular file is followed and the file keeps its mode.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/destino_gravacao.h"
#include "platform/texto_arquivo.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

QByteArray ler_bytes(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

mode_t modo(const QString& caminho) {
    struct stat info {};
    return ::lstat(QFile::encodeName(caminho).constData(), &info) == 0 ? info.st_mode : 0;
}

class destino_gravacao : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        projeto = caminho("rock.kvmp3");
        criar(projeto, "001;A;1 KB;/m/a.mp3\r\n");
        ASSERT_TRUE(QDir(dir.path()).mkdir("pasta"));
        ASSERT_EQ(::mkfifo(nome("fifo"), 0666), 0);
        criar(caminho("protegido.txt"), "antigo");
        ASSERT_EQ(::chmod(nome("protegido.txt"), 0444), 0);
        ASSERT_TRUE(QFile::link(projeto, caminho("link_projeto")));
        ASSERT_TRUE(QFile::link(caminho("fifo"), caminho("link_fifo")));
    }

    QString caminho(const QString& n) const { return dir.filePath(n); }
    QByteArray nome(const QString& n) const { return QFile::encodeName(caminho(n)); }
    static void criar(const QString& c, const QByteArray& bytes) {
        QFile f(c);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    QString projeto;
};

TEST_F(destino_gravacao, recusados_ficam_intactos) {
    // A character device in the temporary folder (the null device's numbers): only root may make
    // one, so it is left out otherwise.
    const bool com_dispositivo = ::mknod(nome("dispositivo"), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const struct {
        QString caminho;
        recusa_destino esperada;
    } casos[] = {
        {projeto, recusa_destino::e_a_origem},
        {caminho("link_projeto"), recusa_destino::e_a_origem},
        {caminho("pasta/../rock.kvmp3"), recusa_destino::e_a_origem},
        {caminho("fifo"), recusa_destino::nao_comum},
        {caminho("link_fifo"), recusa_destino::nao_comum},
        {caminho("pasta"), recusa_destino::nao_comum},
        {caminho("dispositivo"),
         com_dispositivo ? recusa_destino::nao_comum : recusa_destino::nenhuma},
        // Marked read-only: not replaced, by the administrator either.
        {caminho("protegido.txt"), recusa_destino::somente_leitura},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caminho.toStdString());
        if (caso.esperada == recusa_destino::nenhuma) continue;
        const mode_t antes = modo(caso.caminho);
        EXPECT_EQ(avaliar_destino(caso.caminho, projeto), caso.esperada);
        const resultado_gravacao r = gravar_bytes_atomico(caso.caminho, "lista", projeto);
        EXPECT_FALSE(r.gravado);
        EXPECT_EQ(r.recusa, caso.esperada);
        EXPECT_FALSE(r.erro.isEmpty());
        EXPECT_EQ(modo(caso.caminho), antes);
    }
    EXPECT_EQ(ler_bytes(projeto), QByteArray("001;A;1 KB;/m/a.mp3\r\n"));
    EXPECT_EQ(ler_bytes(caminho("protegido.txt")), QByteArray("antigo"));
    if (com_dispositivo) {
        EXPECT_TRUE(S_ISCHR(modo(caminho("dispositivo"))));
    }
    // Nothing was left beside them: no temporary file of a refused write.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size(),
              com_dispositivo ? 6 : 5);
    // Without a file being read, the project may be written over, as a save does.
    EXPECT_EQ(avaliar_destino(projeto), recusa_destino::nenhuma);
}

TEST_F(destino_gravacao, link_seguido_e_modo_mantido) {
    const QString alvo = caminho("pasta/lista.txt");
    criar(alvo, "velha");
    ASSERT_EQ(::chmod(QFile::encodeName(alvo).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(alvo, caminho("atalho.txt")));

    resultado_gravacao r = gravar_bytes_atomico(caminho("atalho.txt"), "nova", projeto);
    ASSERT_TRUE(r.gravado) << r.erro.toStdString();
    // The shell's "> atalho.txt" writes the file the link names; the link stays a link.
    EXPECT_TRUE(QFileInfo(caminho("atalho.txt")).isSymLink());
    EXPECT_EQ(ler_bytes(alvo), QByteArray("nova"));
    EXPECT_EQ(modo(alvo) & 07777, 0640u);

    // A new file is made as usual.
    r = gravar_bytes_atomico(caminho("nova.txt"), "x");
    ASSERT_TRUE(r.gravado) << r.erro.toStdString();
    EXPECT_EQ(ler_bytes(caminho("nova.txt")), QByteArray("x"));
}

}  // namespace
