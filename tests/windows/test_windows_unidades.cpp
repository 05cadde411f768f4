// Drives on Windows: their list, type, label, file system and sizes, and a copy onto a removable
// FAT drive read back in its on-disk order. scripts/windows/test maps a FAT image as a removable
// drive and names it in KORVAN_UNIDADE_REMOVIVEL ("K:"), with its label and allocation unit.
#include <gtest/gtest.h>
#include <windows.h>

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>

#include "copy/disco.h"
#include "copy/ordem_midia.h"
#include "copy/sistema_arquivos.h"
#include "copy/volumes.h"
#include "support/cli_teste.h"
#include "support/impressao_qt.h"

using namespace korvan;

namespace {

struct unidade_removivel {
    QString raiz;  // "K:/"
    QString rotulo;
    qint64 unidade = 0;
};

std::optional<unidade_removivel> removivel_do_ambiente() {
    const QString letra = qEnvironmentVariable("KORVAN_UNIDADE_REMOVIVEL");
    if (letra.isEmpty()) return std::nullopt;
    return unidade_removivel{letra + QLatin1Char('/'),
                             qEnvironmentVariable("KORVAN_ROTULO_REMOVIVEL"),
                             qEnvironmentVariable("KORVAN_UNIDADE_ALOCACAO").toLongLong()};
}

#define EXIGIR_REMOVIVEL(u)                                             \
    const std::optional<unidade_removivel> u = removivel_do_ambiente(); \
    if (!u) GTEST_SKIP() << "no removable drive (run through scripts/windows/test)"

TEST(windows_unidades, unidade_fixa_da_pasta_temporaria) {
    QTemporaryDir dir;
    const QString raiz = QStorageInfo(dir.path()).rootPath();
    ASSERT_FALSE(raiz.isEmpty());
    const QVector<volume_destino> volumes = listar_volumes();
    const auto achado = std::find_if(volumes.begin(), volumes.end(),
                                     [&](const volume_destino& v) { return v.raiz == raiz; });
    ASSERT_NE(achado, volumes.end()) << raiz.toStdString();
    EXPECT_FALSE(achado->removivel);
    EXPECT_TRUE(achado->texto().startsWith(QDir::toNativeSeparators(raiz)));
    EXPECT_GT(espaco_livre(dir.path()), 0);
    ULARGE_INTEGER livre{};
    ASSERT_TRUE(GetDiskFreeSpaceExW(reinterpret_cast<const wchar_t*>(raiz.utf16()), &livre, nullptr,
                                    nullptr));
    // Other programs write on the disk meanwhile: the two answers are close, not equal.
    EXPECT_NEAR(double(espaco_livre(dir.path())), double(livre.QuadPart), 64.0 * 1024 * 1024);
    EXPECT_GT(unidade_alocacao(dir.path()), 0);
    EXPECT_EQ(dispositivo_de(dir.path()), dispositivo_de(raiz));
}

// The label and the file system as the system gives them for the drive's root.
struct informacao_volume {
    QString rotulo;
    QString sistema;
};

informacao_volume informacao_de(const QString& raiz) {
    wchar_t rotulo[MAX_PATH + 1] = {};
    wchar_t sistema[MAX_PATH + 1] = {};
    const QString nativa = QDir::toNativeSeparators(raiz);
    if (!GetVolumeInformationW(reinterpret_cast<const wchar_t*>(nativa.utf16()), rotulo,
                               MAX_PATH + 1, nullptr, nullptr, nullptr, sistema, MAX_PATH + 1))
        return {};
    return {QString::fromWCharArray(rotulo), QString::fromWCharArray(sistema)};
}

TEST(windows_unidades, removivel_listada_primeiro_com_rotulo_e_sistema) {
    EXIGIR_REMOVIVEL(u);
    const QVector<volume_destino> volumes = listar_volumes();
    ASSERT_FALSE(volumes.isEmpty());
    EXPECT_EQ(volumes.first().raiz, u->raiz);
    EXPECT_TRUE(volumes.first().removivel);
    const informacao_volume info = informacao_de(u->raiz);
    EXPECT_EQ(volumes.first().nome, info.rotulo);
    EXPECT_GT(espaco_livre(u->raiz), 0);
    if (!info.sistema.startsWith(QLatin1String("FAT"))) {
        // Wine answers for a drive mapped to a folder (NTFS, 4 KiB units, no label) whatever lies
        // below it; only Windows reads the medium itself.
        std::cout << "the system reports " << info.sistema.toStdString()
                  << " for the FAT drive: its label, type and unit are not checked\n";
        return;
    }
    EXPECT_EQ(info.rotulo, u->rotulo);
    EXPECT_EQ(volumes.first().texto(), QDir::toNativeSeparators(u->raiz) + QStringLiteral("  [") +
                                           u->rotulo + QLatin1Char(']'));
    EXPECT_EQ(identificar_sistema(u->raiz), sistema_midia::fat);
    EXPECT_TRUE(ordem_do_disco_legivel(u->raiz));
    EXPECT_EQ(unidade_alocacao(u->raiz), u->unidade);
}

// The command line copies a project onto the drive; the files lie in the list's order on it. The
// names, in that order, are left in the build folder for scripts/windows/test to compare with the
// image itself (mdir).
TEST(windows_unidades, copia_na_removivel_fica_na_ordem_da_lista) {
    EXIGIR_REMOVIVEL(u);
    QTemporaryDir fontes;
    const QStringList faixas =
        faixas_com_titulos(fontes.path(), {"Zebra", "Abertura", "Meio do caminho", "Bis", "Coda"});
    const QString projeto = gravar_projeto_teste(fontes.path(), faixas);
    const QString pasta = u->raiz + QStringLiteral("CARRO");
    QDir(pasta).removeRecursively();
    const saida_cli r =
        rodar_cli({"copy", projeto, u->raiz, "--number", "--verify", "--folder=CARRO"});
    ASSERT_EQ(r.codigo, 0) << r.saida.toStdString() << r.erro.toStdString();
    const QStringList esperados{"001.Zebra.mp3", "002.Abertura.mp3", "003.Meio do caminho.mp3",
                                "004.Bis.mp3", "005.Coda.mp3"};
    EXPECT_EQ(nomes_em_ordem_no_disco(pasta), esperados);
    for (int i = 0; i < esperados.size(); ++i) {
        QFile f(pasta + QLatin1Char('/') + esperados.at(i));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << esperados.at(i).toStdString();
        EXPECT_EQ(f.readAll(), bytes_da_faixa(i + 1));
    }
    QFile lista(QStringLiteral(KORVAN_BINARY_DIR "/removivel_ordem_esperada.txt"));
    ASSERT_TRUE(lista.open(QIODevice::WriteOnly));
    lista.write(esperados.join(QLatin1Char('\n')).toUtf8() + '\n');
}

}  // namespace
