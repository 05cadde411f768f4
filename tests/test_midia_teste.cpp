// The real media that the end-to-end copy tests write to: they mount, they read back in the order
// of the entries on the disk, and they report sizes the way the copy has to cope with.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStorageInfo>

#include "support/impressao_qt.h"
#include "support/midia_teste.h"

namespace {

void gravar(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

class midia_real : public testing::TestWithParam<tipo_midia> {};

TEST_P(midia_real, le_de_volta_na_ordem_do_disco) {
    midia_teste midia(GetParam());
    EXIGIR_MIDIA(midia);
    const QString raiz = midia.ponto_montagem();
    // Written out of alphabetical order, so that a sorted listing would not pass.
    gravar(raiz + "/c.mp3", "ccc");
    gravar(raiz + "/a.mp3", QByteArray(3000, '\xA5'));
    ASSERT_TRUE(QDir(raiz).mkdir("Car"));
    gravar(raiz + "/Car/b.mp3", "");
    gravar(raiz + "/Car/a.mp3", "x");

    EXPECT_EQ(midia.listar_em_ordem(), QStringList({"c.mp3", "a.mp3", "Car/"}));
    EXPECT_FALSE(midia.montada());
    EXPECT_EQ(midia.listar_em_ordem("Car"), QStringList({"b.mp3", "a.mp3"}));
    EXPECT_EQ(midia.ler_arquivo("a.mp3"), QByteArray(3000, '\xA5'));
    EXPECT_EQ(midia.ler_arquivo("Car/b.mp3"), QByteArray(""));
    EXPECT_EQ(midia.ler_arquivo("nada.mp3"), std::nullopt);
    EXPECT_TRUE(midia.listar_em_ordem("Nada").isEmpty());

    // Mounted again, the files are there for a second run.
    ASSERT_TRUE(midia.montar());
    EXPECT_TRUE(QFile::exists(raiz + "/c.mp3"));
}

INSTANTIATE_TEST_SUITE_P(tipos, midia_real,
                         testing::Values(tipo_midia::fat16, tipo_midia::fat32, tipo_midia::exfat),
                         [](const testing::TestParamInfo<tipo_midia>& info) {
                             return nome_tipo_midia(info.param);
                         });

// The copy decides on free space from what the volume reports; these are the figures it meets.
TEST(midia_real_tamanhos, fat32_nao_informa_tamanho_e_exfat_informa) {
    midia_teste fat32(tipo_midia::fat32);
    EXIGIR_MIDIA(fat32);
    EXPECT_EQ(QStorageInfo(fat32.ponto_montagem()).bytesTotal(), 0);

    midia_teste exfat(tipo_midia::exfat, qint64(4) << 20);
    EXIGIR_MIDIA(exfat);
    const QStorageInfo volume(exfat.ponto_montagem());
    EXPECT_GT(volume.bytesTotal(), 0);
    EXPECT_GT(volume.bytesFree(), 0);
    EXPECT_LE(volume.bytesTotal(), qint64(4) << 20);
}

TEST(midia_real_desmontagem, nada_fica_montado_nem_anexado) {
    QString ponto;
    QString imagem;
    {
        midia_teste midia(tipo_midia::exfat);
        EXIGIR_MIDIA(midia);
        ponto = midia.ponto_montagem();
        imagem = midia.imagem();
    }
    QFile montagens("/proc/self/mountinfo");
    ASSERT_TRUE(montagens.open(QIODevice::ReadOnly));
    EXPECT_FALSE(montagens.readAll().contains(ponto.toLocal8Bit()));
    EXPECT_FALSE(QFile::exists(imagem));
    // Every attached loop device names its image here.
    for (const QString& loop : QDir("/sys/block").entryList({"loop*"})) {
        QFile origem("/sys/block/" + loop + "/loop/backing_file");
        if (!origem.open(QIODevice::ReadOnly)) continue;
        EXPECT_FALSE(origem.readAll().contains(imagem.toLocal8Bit())) << loop.toStdString();
    }
}

}  // namespace
