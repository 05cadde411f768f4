// The Windows file calls of the copy: the in-use check, the flush, and paths longer than the
// system's old limit.
#include <gtest/gtest.h>
#include <io.h>
#include <windows.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "copy/copia_arquivo.h"
#include "copy/disco.h"
#include "platform/caminhos.h"
#include "platform/volume_windows.h"
#include "support/cli_teste.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

// A handle another program holds on the file, with the sharing it allows.
class alca_aberta {
  public:
    // Goes through caminho_sistema, so paths past the old length limit open too; on failure alca_
    // keeps INVALID_HANDLE_VALUE, which aberta() reports, and each test asserts aberta() before
    // relying on the handle.
    alca_aberta(const QString& caminho, DWORD acesso, DWORD compartilhamento)
        : alca_(CreateFileW(reinterpret_cast<const wchar_t*>(caminho_sistema(caminho).utf16()),
                            acesso, compartilhamento, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr)) {}
    // Only a handle that really opened is closed, so a failed open needs no special case.
    ~alca_aberta() {
        if (aberta()) CloseHandle(alca_);
    }
    // Copies are deleted because each copy's destructor would close the same handle again.
    alca_aberta(const alca_aberta&) = delete;
    alca_aberta& operator=(const alca_aberta&) = delete;
    bool aberta() const { return alca_ != INVALID_HANDLE_VALUE; }

  private:
    HANDLE alca_;
};

// Gives back the path only when the whole content was written; an empty string on a failed open or
// a short write, which the tests check with isEmpty.
QString escrever(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return QString();
    return caminho;
}

QByteArray ler(const QString& caminho) {
    QFile f(caminho);
    // A failed open yields a marker, not an empty array, so a read failure shows in the assertion
    // output instead of passing as empty data.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A folder below "base" whose path is longer than "tamanho" characters.
QString pasta_longa(const QString& base, int tamanho) {
    QString pasta = base;
    // Appends numbered segments of 28 characters each (25 of text plus three zero-padded digits)
    // until the length passes tamanho; from a 40-character base and tamanho 300 that is ten
    // segments, 320 characters.
    for (int i = 0; pasta.size() <= tamanho; ++i)
        pasta += QStringLiteral("/pasta com nome comprido %1").arg(i, 3, 10, QLatin1Char('0'));
    // mkpath creates every level at once; an empty result marks failure.
    return QDir().mkpath(pasta) ? pasta : QString();
}

TEST(windows_em_uso, outro_programa_com_o_arquivo_aberto) {
    QTemporaryDir dir;
    const QString arquivo = escrever(dir.filePath("faixa.mp3"), "abc");
    ASSERT_FALSE(arquivo.isEmpty());
    struct caso {
        const char* nome;
        DWORD acesso;
        DWORD compartilhamento;
    };
    // Whatever the other program shares, a handle that shares nothing gets a sharing violation.
    for (const caso& c : {caso{"leitura que divide tudo", GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
                          caso{"escrita que divide a leitura", GENERIC_WRITE, FILE_SHARE_READ},
                          caso{"exclusivo", GENERIC_READ | GENERIC_WRITE, 0}}) {
        // Names the case in any failure inside this iteration.
        SCOPED_TRACE(c.nome);
        // The handle lives only for this iteration, so each case starts with the file closed.
        const alca_aberta outro(arquivo, c.acesso, c.compartilhamento);
        ASSERT_TRUE(outro.aberta());
        EXPECT_TRUE(arquivo_em_uso(arquivo));
    }
    // All three handles are closed by now, so the same file must no longer count as in use; a
    // folder and a missing file never do.
    EXPECT_FALSE(arquivo_em_uso(arquivo));
    EXPECT_FALSE(arquivo_em_uso(dir.path()));
    EXPECT_FALSE(arquivo_em_uso(dir.filePath("nao existe.mp3")));
}

TEST(windows_descarga, copia_chega_ao_disco_e_e_conferida) {
    QTemporaryDir dir;
    const QByteArray bytes = bytes_da_faixa(3, 3 * tamanho_bloco_copia / 2);
    const QString origem = escrever(dir.filePath("origem.mp3"), bytes);
    ASSERT_FALSE(origem.isEmpty());
    const QString destino = dir.filePath("001.Faixa.mp3");
    // With the third argument true the result must come back verified, as the next expectations
    // demand.
    const resultado_copia r = copiar_arquivo(origem, destino, true);
    EXPECT_EQ(r.situacao, situacao_copia::copiado) << r.erro.toStdString();
    EXPECT_TRUE(r.verificado);
    EXPECT_EQ(ler(destino), bytes);
    // Every handle on both files is closed again.
    EXPECT_FALSE(arquivo_em_uso(origem));
    EXPECT_FALSE(arquivo_em_uso(destino));
}

TEST(windows_descarga, origem_em_uso_exclusivo_nao_e_copiada) {
    QTemporaryDir dir;
    const QString origem = escrever(dir.filePath("origem.mp3"), "abc");
    // Sharing nothing, held for the whole test, so the copy cannot open its source and must leave
    // no destination file behind.
    const alca_aberta outro(origem, GENERIC_READ | GENERIC_WRITE, 0);
    ASSERT_TRUE(outro.aberta());
    const QString destino = dir.filePath("001.Faixa.mp3");
    const resultado_copia r = copiar_arquivo(origem, destino);
    EXPECT_EQ(r.situacao, situacao_copia::origem_indisponivel);
    EXPECT_FALSE(r.erro.isEmpty());
    EXPECT_FALSE(QFile::exists(destino));
}

// After the files, their folder's volume is flushed as a whole where the system allows it. Under
// Wine no volume refuses; on Windows only an administrator's run is allowed, the others are
// refused, and neither is a failure of the copy.
TEST(windows_descarga, volume_da_pasta_descarregado_ou_recusado) {
    QTemporaryDir dir;
    QStringList pastas{dir.path()};
    // An extra drive can be named through this variable; without it only the temporary folder is
    // tried.
    const QString removivel = qEnvironmentVariable("KORVAN_UNIDADE_REMOVIVEL");
    if (!removivel.isEmpty()) pastas.append(removivel + QLatin1Char('/'));
    for (const QString& pasta : pastas) {
        SCOPED_TRACE(pasta.toStdString());
        EXPECT_FALSE(nome_do_volume(pasta).isEmpty());
        // The result is a C runtime descriptor, closed with _close; a missing folder gives -1, as
        // the last line checks.
        const int aberta = abrir_pasta_windows(pasta);
        ASSERT_GE(aberta, 0);
        // Flushed or refused both pass; only a failure does not.
        EXPECT_NE(descarregar_volume_da_pasta(aberta), descarga_volume::falhou);
        _close(aberta);
    }
    EXPECT_EQ(abrir_pasta_windows(dir.filePath("nao existe")), -1);
}

// The copy holds its folder open; that must not keep anyone from renaming or removing it.
TEST(windows_descarga, pasta_aberta_pode_ser_renomeada) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("Carro"));
    const int aberta = abrir_pasta_windows(dir.filePath("Carro"));
    ASSERT_GE(aberta, 0);
    // The rename happens while the descriptor is still open; it is closed only afterwards.
    EXPECT_TRUE(QDir(dir.path()).rename("Carro", "Carro 2"));
    _close(aberta);
    EXPECT_TRUE(QDir(dir.filePath("Carro 2")).removeRecursively());
}

TEST(windows_caminho_longo, forma_longa_so_quando_passa_do_limite) {
    const QString curto = QStringLiteral("C:/Musica/faixa.mp3");
    // Below the limit only the separators change, with no prefix.
    EXPECT_EQ(caminho_sistema(curto), QStringLiteral("C:\\Musica\\faixa.mp3"));
    const QString longo = QStringLiteral("C:/") + QString(300, QLatin1Char('a'));
    EXPECT_EQ(caminho_sistema(longo),
              QStringLiteral("\\\\?\\C:\\") + QString(300, QLatin1Char('a')));
    // An already converted path must come back unchanged, never prefixed twice.
    EXPECT_EQ(caminho_sistema(caminho_sistema(longo)), caminho_sistema(longo));
    const QString rede = QStringLiteral("//servidor/musica/") + QString(300, QLatin1Char('b'));
    EXPECT_EQ(caminho_sistema(rede),
              QStringLiteral("\\\\?\\UNC\\servidor\\musica\\") + QString(300, QLatin1Char('b')));
}

TEST(windows_caminho_longo, copia_e_em_uso_alem_de_260_caracteres) {
    QTemporaryDir dir;
    // Over 300 characters, so the copy and the in-use check both work only if they use the long
    // form.
    const QString pasta = pasta_longa(dir.path(), 300);
    ASSERT_FALSE(pasta.isEmpty());
    const QByteArray bytes = bytes_da_faixa(1);
    const QString origem = escrever(pasta + QStringLiteral("/origem.mp3"), bytes);
    ASSERT_FALSE(origem.isEmpty());
    const QString destino = pasta + QStringLiteral("/001.Faixa com nome longo.mp3");
    const resultado_copia r = copiar_arquivo(origem, destino, true);
    EXPECT_EQ(r.situacao, situacao_copia::copiado) << r.erro.toStdString();
    EXPECT_TRUE(r.verificado);
    EXPECT_EQ(ler(destino), bytes);
    EXPECT_FALSE(arquivo_em_uso(destino));
    // This handle shares reading only, so the check's unshared open must fail.
    const alca_aberta outro(destino, GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(outro.aberta());
    EXPECT_TRUE(arquivo_em_uso(destino));
}

}  // namespace
