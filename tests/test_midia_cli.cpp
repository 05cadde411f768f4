// korvan_mp3_cli copying onto real FAT and exFAT media: after unmounting, the directory of the
// image holds the plan's names in the plan's order, and every file holds its source's bytes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "copy/disco.h"
#include "copy/plano_copia.h"
#include "support/ambiente_teste.h"
#include "support/cli_teste.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/midia_teste.h"
#include "tracklist/funcoes.h"

namespace {

QByteArray ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The destination file names of the plan, in plan order.
QStringList nomes_do_plano(const plano_copia& plano) {
    QStringList nomes;
    for (const linha_copia& linha : plano) nomes << QFileInfo(linha.destino).fileName();
    return nomes;
}

class copia_em_midia : public testing::TestWithParam<tipo_midia> {
  protected:
    // The files of the plan as they are on the image, compared with their sources.
    void conferir_bytes(midia_teste& midia, const plano_copia& plano, const QString& pasta) {
        for (const linha_copia& linha : plano) {
            const QString nome = QFileInfo(linha.destino).fileName();
            const std::optional<QByteArray> gravado =
                midia.ler_arquivo(pasta.isEmpty() ? nome : pasta + '/' + nome);
            ASSERT_TRUE(gravado.has_value()) << nome.toStdString();
            EXPECT_TRUE(*gravado == ler(linha.origem)) << nome.toStdString();
        }
    }

    ambiente_teste ambiente_;
    QTemporaryDir dir_;
};

TEST_P(copia_em_midia, ordem_do_plano_no_disco_e_bytes_das_fontes) {
    midia_teste midia(GetParam());
    EXIGIR_MIDIA(midia);
    const QString destino = midia.ponto_montagem();
    const QStringList faixas = criar_faixas(dir_.path(), 12);
    const QString projeto = gravar_projeto_teste(dir_.path(), faixas);

    // The last track first, under the plain titles, at the root.
    const saida_cli reversa = rodar_cli({"copy", projeto, destino, "--reverse"});
    ASSERT_EQ(reversa.codigo, 0) << reversa.erro.toStdString();
    const plano_copia plano_raiz = montar_plano_copia(faixas, destino, {}, false, true);

    // In order, numbered, into a folder made on the medium.
    ASSERT_TRUE(midia.montar());
    const saida_cli numerada =
        rodar_cli({"copy", projeto, destino, "--number", "--folder", "Car Mix"});
    ASSERT_EQ(numerada.codigo, 0) << numerada.erro.toStdString();
    const plano_copia plano_pasta =
        montar_plano_copia(faixas, destino, parte_pasta(true, "Car Mix"), true, false);

    EXPECT_EQ(midia.listar_em_ordem(), nomes_do_plano(plano_raiz) << "Car Mix/");
    EXPECT_EQ(midia.listar_em_ordem("Car Mix"), nomes_do_plano(plano_pasta));
    ASSERT_NO_FATAL_FAILURE(conferir_bytes(midia, plano_raiz, {}));
    ASSERT_NO_FATAL_FAILURE(conferir_bytes(midia, plano_pasta, "Car Mix"));
}

INSTANTIATE_TEST_SUITE_P(tipos, copia_em_midia,
                         testing::Values(tipo_midia::fat16, tipo_midia::fat32, tipo_midia::exfat),
                         [](const testing::TestParamInfo<tipo_midia>& info) {
                             return nome_tipo_midia(info.param);
                         });

// Tracks whose sizes add up to "total", split in whole clusters so that a project as large as the
// free space really fits.
QStringList faixas_de_tamanho(const QString& pasta, qint64 total) {
    const qint64 parte = total / 4 / 4096 * 4096;
    const QList<qint64> tamanhos = {parte, parte, parte, total - 3 * parte};
    QStringList faixas;
    for (int i = 0; i < tamanhos.size(); ++i) {
        const QString caminho = QDir(pasta).filePath(QStringLiteral("big%1.mp3").arg(i + 1));
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(QByteArray(tamanhos[i], static_cast<char>('a' + i)));
        faixas << QStringLiteral("%1;Big %2;;%3")
                      .arg(completar_zeros(i + 1, 3))
                      .arg(i + 1)
                      .arg(caminho);
    }
    return faixas;
}

TEST(espaco_em_midia, exfat_recusa_um_byte_a_mais_e_aceita_o_tamanho_exato) {
    ambiente_teste ambiente;
    const tabela_traducao lerid = tabela_portugues();
    midia_teste midia(tipo_midia::exfat, qint64(4) << 20);
    EXIGIR_MIDIA(midia);
    const QString destino = midia.ponto_montagem();
    const qint64 livre = espaco_livre(destino);
    ASSERT_GT(livre, 0);
    ASSERT_EQ(livre % 4096, 0) << "whole clusters";

    QTemporaryDir grande;
    const QString demais =
        gravar_projeto_teste(grande.path(), faixas_de_tamanho(grande.path(), livre + 1));
    const saida_cli recusada = rodar_cli({"copy", demais, destino});
    EXPECT_EQ(recusada.codigo, 1);
    EXPECT_TRUE(recusada.erro.contains(lerid(entrada::aviso_sem_espaco)))
        << recusada.erro.toStdString();
    EXPECT_TRUE(QDir(destino).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(espaco_livre(destino), livre) << "nothing was written";

    QTemporaryDir exato;
    const QStringList faixas = faixas_de_tamanho(exato.path(), livre);
    const saida_cli aceita =
        rodar_cli({"copy", gravar_projeto_teste(exato.path(), faixas), destino});
    EXPECT_EQ(aceita.codigo, 0) << aceita.erro.toStdString();
    EXPECT_EQ(midia.listar_em_ordem(),
              QStringList({"Big 1.mp3", "Big 2.mp3", "Big 3.mp3", "Big 4.mp3"}));
    EXPECT_TRUE(midia.ler_arquivo("Big 4.mp3") == ler(pegar_campo(4, ";", faixas[3])));
}

TEST(espaco_em_midia, fat32_sem_tamanho_informado_copia_e_para_limpo_quando_enche) {
    ambiente_teste ambiente;
    const tabela_traducao lerid = tabela_portugues();
    midia_teste midia(tipo_midia::fat32);
    EXIGIR_MIDIA(midia);
    const QString destino = midia.ponto_montagem();
    ASSERT_FALSE(tamanho_informado(destino)) << "fusefat gives no sizes for FAT32";

    // More than the 40 MiB medium holds: the copy is not refused, and the file that does not fit
    // is not left behind half-written.
    QTemporaryDir fontes;
    const QStringList faixas = faixas_de_tamanho(fontes.path(), qint64(48) << 20);
    const saida_cli r = rodar_cli({"copy", gravar_projeto_teste(fontes.path(), faixas), destino});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.erro.contains(lerid(entrada::cli_espaco_desconhecido))) << r.erro.toStdString();
    EXPECT_FALSE(
        r.saida.contains(lerid(entrada::cli_espaco_livre).section(QStringLiteral("%s"), 0, 0)))
        << "an unknown free space is not shown as 0";
    const QStringList gravados = midia.listar_em_ordem();
    ASSERT_FALSE(gravados.isEmpty());
    ASSERT_LT(gravados.size(), 4);
    for (int i = 0; i < gravados.size(); ++i) {
        EXPECT_EQ(gravados[i], QStringLiteral("Big %1.mp3").arg(i + 1));
        EXPECT_TRUE(midia.ler_arquivo(gravados[i]) == ler(pegar_campo(4, ";", faixas[i])))
            << gravados[i].toStdString() << " is whole";
    }
}

}  // namespace
