// Where the program keeps its settings and offers projects on Windows: the roaming application
// data (%APPDATA%), its state in the local application data and the user's Documents.
#include <gtest/gtest.h>
#include <shlobj.h>
#include <windows.h>

#include <QDir>
#include <QFileInfo>

#include "settings/configuracao.h"
#include "settings/lembrancas.h"
#include "support/ambiente_teste.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

// Gives an empty string when the system cannot resolve the folder, with separators turned to
// forward slashes; the buffer is freed in both cases.
QString pasta_conhecida(REFKNOWNFOLDERID id) {
    PWSTR caminho = nullptr;
    QString pasta;
    if (SHGetKnownFolderPath(id, 0, nullptr, &caminho) == S_OK)
        pasta = QDir::fromNativeSeparators(QString::fromWCharArray(caminho));
    CoTaskMemFree(caminho);
    return pasta;
}

TEST(windows_pastas, configuracao_no_appdata_do_usuario) {
    const QString roaming = pasta_conhecida(FOLDERID_RoamingAppData);
    ASSERT_FALSE(roaming.isEmpty());
    // cleanPath on both sides keeps trailing separators or redundant parts from failing the
    // comparison.
    EXPECT_EQ(QDir::cleanPath(pasta_especial(pasta_especial_id::dados_comuns)),
              QDir::cleanPath(roaming));
    const QString documentos = pasta_conhecida(FOLDERID_Documents);
    ASSERT_FALSE(documentos.isEmpty());
    EXPECT_EQ(QDir::cleanPath(pasta_documentos()),
              QDir::cleanPath(documentos + QStringLiteral("/korvan MP3")));
}

TEST(windows_pastas, configuracao_segue_o_appdata) {
    const ambiente_teste ambiente;
    const QString esperado = QDir::toNativeSeparators(
        ambiente.raiz() + QStringLiteral("/config/Talvenix/korvan MP3/korvan_mp3.ini"));
    EXPECT_EQ(QDir::toNativeSeparators(QDir::cleanPath(arquivo_configuracao())), esperado);
    // Saving a setting writes the file, so its existence proves this path is the one really used,
    // and reading back gives the saved value.
    salvar_abrir_depois_de_exportar(false);
    EXPECT_TRUE(QFileInfo::exists(esperado));
    EXPECT_FALSE(ler_abrir_depois_de_exportar());
}

// Test programs run side by side: each one's copy records must stay its own.
TEST(windows_pastas, estado_segue_o_localappdata) {
    {
        // Scoped so the redirected environment ends before LOCALAPPDATA is unset below.
        const ambiente_teste ambiente;
        EXPECT_EQ(QDir::cleanPath(pasta_estado()),
                  QDir::cleanPath(ambiente.raiz() + QStringLiteral("/state/Talvenix/korvan MP3")));
    }
    const QByteArray antes = qgetenv("LOCALAPPDATA");
    // With the variable gone, the state folder must fall back to the system's known local folder.
    qunsetenv("LOCALAPPDATA");
    const QString local = pasta_conhecida(FOLDERID_LocalAppData);
    // EXPECT rather than ASSERT, so the variable is restored even when this comparison fails.
    EXPECT_EQ(QDir::cleanPath(pasta_estado()),
              QDir::cleanPath(local + QStringLiteral("/Talvenix/korvan MP3")));
    qputenv("LOCALAPPDATA", antes);
}

}  // namespace
