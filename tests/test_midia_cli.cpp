// korvan_mp3_cli copying onto real FAT and exFAT media: after unmounting, the directory of the
// image holds the plan's names in the plan's order, and every file holds its source's bytes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include "copy/disco.h"
#include "copy/plano_copia.h"
#include "support/ambiente_teste.h"
#include "support/cli_teste.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/midia_corrompida.h"
#include "support/midia_teste.h"
#include "tracklist/funcoes.h"

using namespace korvan;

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

namespace {

// What the copy proves on real media: names the medium holds, the order it keeps, the bytes it
// returns.
class prova_em_midia : public testing::Test {
  protected:
    QString projeto(const QStringList& titulos) {
        faixas_ = faixas_com_titulos(fontes_.path(), titulos);
        return gravar_projeto_teste(fontes_.path(), faixas_);
    }

    ambiente_teste ambiente_;
    QTemporaryDir fontes_;
    QStringList faixas_;
    const tabela_traducao lerid_ = tabela_portugues();
};

// exFAT ignores case: "Canção" and "CANÇÃO" are one file there, and the second would replace the
// first. Nothing is written; with numbering the names differ; a file already there is the
// overwrite the options choose, not a collision.
TEST_F(prova_em_midia, nomes_iguais_sem_caixa_no_exfat) {
    midia_teste midia(tipo_midia::exfat);
    EXIGIR_MIDIA(midia);
    const QString destino = midia.ponto_montagem();
    const QString colide = projeto({"Canção", "Outra", "CANÇÃO"});

    const saida_cli recusada = rodar_cli({"copy", colide, destino});
    EXPECT_EQ(recusada.codigo, 1);
    EXPECT_TRUE(recusada.erro.contains("001 - Canção.mp3, 003 - CANÇÃO.mp3"))
        << recusada.erro.toStdString();
    EXPECT_TRUE(recusada.erro.contains(lerid_(entrada::inicio_recusado)))
        << recusada.erro.toStdString();
    EXPECT_TRUE(QDir(destino).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    const saida_cli numerada = rodar_cli({"copy", colide, destino, "--number"});
    EXPECT_EQ(numerada.codigo, 0) << numerada.erro.toStdString();
    EXPECT_EQ(QDir(destino).entryList(QDir::Files, QDir::Name),
              QStringList({"001.Canção.mp3", "002.Outra.mp3", "003.CANÇÃO.mp3"}));

    const QString sobre = projeto({"001.CANÇÃO"});
    QFile nova(pegar_campo(4, ";", faixas_[0]));
    ASSERT_TRUE(nova.open(QIODevice::WriteOnly));
    nova.write(bytes_da_faixa(9));
    nova.close();
    const saida_cli sobre_existente = rodar_cli({"copy", sobre, destino});
    EXPECT_EQ(sobre_existente.codigo, 0) << sobre_existente.erro.toStdString();
    EXPECT_EQ(QDir(destino).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(midia.ler_arquivo("001.Canção.mp3") == bytes_da_faixa(9));
}

// A hole left by a deleted entry takes the next short name: the stick would play "b" first. The
// run says so and exits 1; into a new folder the order holds.
TEST_F(prova_em_midia, ordem_lida_de_volta_no_fat32_com_buraco) {
    midia_teste midia(tipo_midia::fat32);
    EXIGIR_MIDIA(midia);
    const QString destino = midia.ponto_montagem();
    for (const char* nome : {"a.mp3", "old.mp3"}) {
        QFile f(destino + "/" + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    ASSERT_TRUE(QFile::remove(destino + "/a.mp3"));
    const QString lista = projeto({"A very long title of the first song", "b"});

    const saida_cli fora = rodar_cli({"copy", lista, destino});
    EXPECT_EQ(fora.codigo, 1);
    EXPECT_TRUE(fora.erro.contains(
        no_terminal(lerid_.formatar(entrada::ordem_diferente, {"002", "b.mp3"}))))
        << fora.erro.toStdString();
    EXPECT_TRUE(fora.saida.contains(lerid_(entrada::status_ordem_diferente) + '\n'))
        << fora.saida.toStdString();

    ASSERT_TRUE(midia.montar());
    const saida_cli na_pasta = rodar_cli({"copy", lista, destino, "--folder", "Nova"});
    EXPECT_EQ(na_pasta.codigo, 0) << na_pasta.erro.toStdString();
    EXPECT_TRUE(na_pasta.saida.contains(lerid_(entrada::ordem_conferida)))
        << na_pasta.saida.toStdString();
    EXPECT_EQ(midia.listar_em_ordem("Nova"),
              QStringList({"A very long title of the first song.mp3", "b.mp3"}));
}

// A file system whose listing follows an order of its own (a FUSE file system passing through to
// ext4, a phone, a network share) says nothing of the order a player meets: the order is not
// checked, and a copy into a new folder ends well.
TEST_F(prova_em_midia, ordem_nao_conferida_onde_a_listagem_nao_e_a_do_disco) {
    midia_corrompida midia(mentiras_midia{{}, {}, {}, {}, {}, true});
    EXIGIR_MIDIA(midia);
    const saida_cli r = rodar_cli(
        {"copy", projeto({"Um", "Dois", "Tres"}), midia.ponto_montagem(), "--folder", "Nova"});
    EXPECT_EQ(r.codigo, 0) << r.erro.toStdString();
    EXPECT_TRUE(r.saida.contains(lerid_(entrada::ordem_nao_conferida))) << r.saida.toStdString();
    EXPECT_FALSE(r.saida.contains(lerid_(entrada::status_ordem_diferente)));
    EXPECT_EQ(QDir(midia.fundo() + "/Nova").entryList(QDir::Files).size(), 3);
}

// FAT holds no file of 4 GiB or more: such a track is named at Start, before anything is written.
TEST_F(prova_em_midia, quatro_gib_no_fat32_e_recusado_no_inicio) {
    midia_teste midia(tipo_midia::fat32);
    EXIGIR_MIDIA(midia);
    const QString lista = projeto({"Pequena", "Enorme"});
    QFile grande(pegar_campo(4, ";", faixas_[1]));
    ASSERT_TRUE(grande.resize((qint64(4) << 30) + 1));  // sparse: costs no disk
    const saida_cli r = rodar_cli({"copy", lista, midia.ponto_montagem()});
    EXPECT_EQ(r.codigo, 1);
    // The size as the language of the texts writes it, whatever the test's own locale.
    const QString tamanho =
        formatar_tamanho((qint64(4) << 30) + 1, QLocale(QStringLiteral("pt_BR")));
    EXPECT_TRUE(r.erro.contains(lerid_.formatar(entrada::arquivo_grande_fat, {"002", tamanho})))
        << r.erro.toStdString();
    EXPECT_TRUE(midia.listar_em_ordem().isEmpty());
}

// A stick that returns other bytes than it was given: with --verify the track is named, removed,
// and the run stops; without it the same copy passes, since nothing reads the bytes back.
TEST_F(prova_em_midia, verificacao_contra_midia_que_corrompe) {
    midia_corrompida midia("Ruim");
    EXIGIR_MIDIA(midia);
    const QString lista = projeto({"Boa", "Ruim", "Depois"});

    const saida_cli verificada = rodar_cli({"copy", lista, midia.ponto_montagem(), "--verify"});
    EXPECT_EQ(verificada.codigo, 1);
    EXPECT_TRUE(
        verificada.erro.contains(no_terminal(lerid_.formatar(entrada::aviso_difere, {"Ruim.mp3"}))))
        << verificada.erro.toStdString();
    EXPECT_TRUE(verificada.erro.contains(lerid_(entrada::motivo_difere)))
        << verificada.erro.toStdString();
    EXPECT_TRUE(
        verificada.saida.contains(lerid_.formatar(entrada::linha_verificando, {"001/003", "Boa"})))
        << verificada.saida.toStdString();
    EXPECT_EQ(QDir(midia.fundo()).entryList(QDir::Files), QStringList{"Boa.mp3"});

    for (const QString& nome : QDir(midia.ponto_montagem()).entryList(QDir::Files))
        ASSERT_TRUE(QFile::remove(midia.ponto_montagem() + "/" + nome));
    const saida_cli sem_verificar = rodar_cli({"copy", lista, midia.ponto_montagem()});
    EXPECT_EQ(sem_verificar.codigo, 0) << sem_verificar.erro.toStdString();
    EXPECT_EQ(QDir(midia.fundo()).entryList(QDir::Files, QDir::Name),
              QStringList({"Boa.mp3", "Depois.mp3", "Ruim.mp3"}));
}

// A source that ends before its size is a problem of that source: it is named, its partial copy
// removed, and the next track is still copied.
TEST_F(prova_em_midia, origem_que_encolhe_nao_para_a_copia) {
    midia_corrompida origens(QString(), "Curta");
    EXIGIR_MIDIA(origens);
    QStringList faixas = faixas_com_titulos(fontes_.path(), {"Um", "Dois", "Tres"});
    QFile curta(origens.fundo() + "/Curta.mp3");
    ASSERT_TRUE(curta.open(QIODevice::WriteOnly));
    curta.write(bytes_da_faixa(2));
    curta.close();
    faixas[1] = "002;Dois;1 KB;" + origens.ponto_montagem() + "/Curta.mp3";
    QTemporaryDir destino;
    const saida_cli r =
        rodar_cli({"copy", gravar_projeto_teste(fontes_.path(), faixas), destino.path()});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.erro.contains(
        lerid_.formatar(entrada::motivo_origem_falhou, {lerid_(entrada::origem_diferente_erro)})))
        << r.erro.toStdString();
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"Tres.mp3", "Um.mp3"}));
}

}  // namespace
