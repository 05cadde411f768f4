// What a copy leaves for the next one: the lock of its destination folder while it runs, and the
// record of each file it is writing, from which the next run removes what a run cut off left
// incomplete.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <vector>

#include "copy/registro_gravacao.h"
#include "copy/trava_destino.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

void gravar(const QString& caminho, qint64 tamanho) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    ASSERT_EQ(f.write(QByteArray(tamanho, 'x')), tamanho);
}

// A run that locked a folder not made yet still holds it once the folder exists, and however the
// folder's name is written (on Windows either separator).
TEST(trava_destino, pasta_feita_depois_continua_travada) {
    QTemporaryDir estado;
    QTemporaryDir dir;
    const std::shared_ptr<trava_arquivo> primeira =
        travar_pasta_destino(dir.filePath("Nova"), estado.path());
    ASSERT_TRUE(primeira);
    ASSERT_TRUE(QDir(dir.path()).mkdir("Nova"));
    for (const QString& mesma : {dir.filePath("Nova"), dir.filePath("Nova/"),
                                 QDir::toNativeSeparators(dir.filePath("Nova"))})
        EXPECT_FALSE(travar_pasta_destino(mesma, estado.path())) << mesma.toStdString();
    EXPECT_TRUE(travar_pasta_destino(dir.filePath("Outra"), estado.path()));
}

// Links, and a child process killed, are Linux's here.
#ifndef _WIN32
// However the folder is written, one run at a time holds it; a folder not made yet is locked by
// its name.
TEST(trava_destino, uma_copia_por_pasta_escrita_de_qualquer_forma) {
    QTemporaryDir estado;
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Musicas"));
    ASSERT_TRUE(QFile::link(dir.filePath("Musicas"), dir.filePath("atalho")));
    std::shared_ptr<trava_arquivo> primeira =
        travar_pasta_destino(dir.filePath("Musicas"), estado.path());
    ASSERT_TRUE(primeira);
    for (const QString& mesma :
         {dir.filePath("Musicas/"), dir.filePath("Musicas/../Musicas"), dir.filePath("atalho")})
        EXPECT_FALSE(travar_pasta_destino(mesma, estado.path())) << mesma.toStdString();

    const std::shared_ptr<trava_arquivo> nova =
        travar_pasta_destino(dir.filePath("Musicas/Nova"), estado.path());
    EXPECT_TRUE(nova) << "another folder, not made yet";
    EXPECT_FALSE(travar_pasta_destino(dir.filePath("atalho/Nova"), estado.path()));

    primeira.reset();
    EXPECT_TRUE(travar_pasta_destino(dir.filePath("atalho"), estado.path())) << "let go";
}

// A run killed (SIGKILL, a power cut) never keeps the folder locked.
TEST(trava_destino, processo_morto_nao_segura_a_pasta) {
    QTemporaryDir estado;
    QTemporaryDir dir;
    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        const auto trava = travar_pasta_destino(dir.path(), estado.path());
        const char sinal = trava ? '1' : '0';
        if (::write(canal[1], &sinal, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char lido = 0;
    ASSERT_EQ(::read(canal[0], &lido, 1), 1);
    ::close(canal[0]);
    ::close(canal[1]);
    ASSERT_EQ(lido, '1');
    EXPECT_FALSE(travar_pasta_destino(dir.path(), estado.path()));
    ::kill(filho, SIGKILL);
    ASSERT_EQ(::waitpid(filho, nullptr, 0), filho);
    EXPECT_TRUE(travar_pasta_destino(dir.path(), estado.path()));
}

#endif

// What the next run does with each record: a short file is removed and named; a whole one, or one
// already gone, only loses its record; a folder that is not there (the medium is not plugged in)
// and a folder that a running copy holds keep theirs for later.
TEST(gravacoes_interrompidas, so_o_arquivo_mais_curto_que_o_esperado_e_removido) {
    QTemporaryDir estado;
    QTemporaryDir midia;
    const QString registros = pasta_registros(estado.path());
    const auto em = [&](const QString& nome) { return midia.filePath(nome); };
    ASSERT_TRUE(QDir(midia.path()).mkpath("Ocupada"));

    ASSERT_NO_FATAL_FAILURE(gravar(em("curto.mp3"), 10));
    registro_gravacao(registros, "o1", em("curto.mp3"), 1000);
    ASSERT_NO_FATAL_FAILURE(gravar(em("inteiro.mp3"), 1000));
    registro_gravacao(registros, "o2", em("inteiro.mp3"), 1000);
    registro_gravacao(registros, "o3", em("sumiu.mp3"), 1000);
    registro_gravacao(registros, "o4", em("Fora/sem_midia.mp3"), 1000);
    ASSERT_NO_FATAL_FAILURE(gravar(em("Ocupada/em_curso.mp3"), 10));
    registro_gravacao(registros, "o5", em("Ocupada/em_curso.mp3"), 1000);
    const auto copia_em_curso = travar_pasta_destino(em("Ocupada"), estado.path());
    ASSERT_TRUE(copia_em_curso);

    const QVector<gravacao_interrompida> achadas = tratar_gravacoes_interrompidas(estado.path());
    ASSERT_EQ(achadas.size(), 1);
    EXPECT_EQ(achadas[0].destino, em("curto.mp3"));
    EXPECT_TRUE(achadas[0].removida);
    EXPECT_FALSE(QFileInfo::exists(em("curto.mp3")));
    EXPECT_EQ(QFileInfo(em("inteiro.mp3")).size(), 1000);
    EXPECT_EQ(QFileInfo(em("Ocupada/em_curso.mp3")).size(), 10);
    EXPECT_EQ(tamanho_registrado(registros, em("Fora/sem_midia.mp3")), 1000);
    EXPECT_EQ(tamanho_registrado(registros, em("Ocupada/em_curso.mp3")), 1000);
    EXPECT_EQ(QDir(registros).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(tratar_gravacoes_interrompidas(estado.path()).isEmpty()) << "told once";
}

// A file confirmed on the medium, or removed, leaves no record behind.
TEST(gravacoes_interrompidas, registro_concluido_some) {
    QTemporaryDir estado;
    const QString registros = pasta_registros(estado.path());
    registro_gravacao registro(registros, "o", "/x/y.mp3", 5);
    EXPECT_EQ(tamanho_registrado(registros, "/x/y.mp3"), 5);
    registro.concluir();
    EXPECT_EQ(tamanho_registrado(registros, "/x/y.mp3"), -1);
    EXPECT_TRUE(QDir(registros).entryList(QDir::Files).isEmpty());
}

// An announcement of files with long names records no more than its record can hold when it is
// read back: the files it leaves out get records of their own when they are written.
TEST(gravacoes_interrompidas, anuncio_de_nomes_longos_fica_legivel) {
    QTemporaryDir estado;
    QTemporaryDir midia;
    const QString registros = pasta_registros(estado.path());
    constexpr int arquivos = 120;
    const auto origem = [](int i) { return QString(10000, QLatin1Char('o')) + QString::number(i); };
    const auto destino = [&](int i) { return midia.filePath(QStringLiteral("%1.mp3").arg(i)); };
    diario_gravacoes diario(registros);
    std::vector<gravacao_prevista> previstas;
    for (int i = 0; i < arquivos; ++i) previstas.push_back({origem(i), destino(i), 1000 + i});
    diario.anunciar(previstas);
    EXPECT_EQ(tamanho_registrado(registros, destino(0)), 1000);
    registro_gravacao ultimo =
        diario.registrar(origem(arquivos - 1), destino(arquivos - 1), 1000 + arquivos - 1);
    EXPECT_EQ(tamanho_registrado(registros, destino(arquivos - 1)), 1000 + arquivos - 1);
    ultimo.concluir();
}

// The files announced together share one record. A power cut leaves it as it is; the next run then
// removes only what the run left half written: not a file it finished, and not a file it never
// reached, even one shorter than the track that was to replace it. A file whose source changed
// size after the announcement is recorded with the size it is written with.
TEST(gravacoes_interrompidas, arquivos_anunciados_juntos) {
    QTemporaryDir estado;
    QTemporaryDir midia;
    const QString registros = pasta_registros(estado.path());
    const auto em = [&](const QString& nome) { return midia.filePath(nome); };
    ASSERT_NO_FATAL_FAILURE(gravar(em("antiga.mp3"), 10));
    QDir gravando(registros);
    QStringList ao_cair;  // the records' folder at the power cut, and the bytes of each record
    std::map<QString, QByteArray> bytes;
    {
        diario_gravacoes diario(registros);
        diario.anunciar({{"o1", em("curta.mp3"), 1000},
                         {"o2", em("inteira.mp3"), 1000},
                         {"o3", em("mudou.mp3"), 1000},
                         {"o4", em("antiga.mp3"), 1000},
                         {"o5", em("nunca.mp3"), 1000}});
        ASSERT_EQ(gravando.entryList(QDir::Files).size(), 1) << "one record for them all";
        registro_gravacao curta = diario.registrar("o1", em("curta.mp3"), 1000);
        ASSERT_NO_FATAL_FAILURE(gravar(em("curta.mp3"), 10));
        registro_gravacao inteira = diario.registrar("o2", em("inteira.mp3"), 1000);
        ASSERT_NO_FATAL_FAILURE(gravar(em("inteira.mp3"), 1000));
        inteira.concluir();
        // Written whole with 800 bytes: the announced 1000 must not make it look half written.
        registro_gravacao mudou = diario.registrar("o3", em("mudou.mp3"), 800);
        ASSERT_NO_FATAL_FAILURE(gravar(em("mudou.mp3"), 800));
        EXPECT_EQ(tamanho_registrado(registros, em("mudou.mp3")), 800);
        EXPECT_EQ(tamanho_registrado(registros, em("nunca.mp3")), 1000);
        ao_cair = gravando.entryList(QDir::Files);
        for (const QString& nome : ao_cair) {
            QFile f(gravando.filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            bytes[nome] = f.readAll();
        }
        curta.concluir();
        mudou.concluir();
    }
    EXPECT_TRUE(gravando.entryList(QDir::Files).isEmpty()) << "a run that ends leaves none";

    for (const QString& nome : ao_cair) {
        QFile f(gravando.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes[nome]);
    }
    const QVector<gravacao_interrompida> achadas = tratar_gravacoes_interrompidas(estado.path());
    ASSERT_EQ(achadas.size(), 1);
    EXPECT_EQ(achadas[0].destino, em("curta.mp3"));
    EXPECT_FALSE(QFileInfo::exists(em("curta.mp3")));
    EXPECT_EQ(QFileInfo(em("inteira.mp3")).size(), 1000);
    EXPECT_EQ(QFileInfo(em("mudou.mp3")).size(), 800);
    EXPECT_EQ(QFileInfo(em("antiga.mp3")).size(), 10) << "never reached, left as it was";
    EXPECT_TRUE(gravando.entryList(QDir::Files).isEmpty());
}

}  // namespace
