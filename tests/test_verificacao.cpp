// The check before a copy: one alert line per problem, in track order and in the order missing,
// too long, in use.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "copy/verificacao.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"

using namespace korvan;

namespace {

// Holds a file open for writing in another program while the object lives.
#ifdef Q_OS_WIN
// There any other open handle, this process's own too, makes the check's unshared open fail.
class escritor {
  public:
    explicit escritor(const QString& caminho) : arquivo_(caminho) {
        EXPECT_TRUE(arquivo_.open(QIODevice::Append)) << caminho.toStdString();
    }

  private:
    QFile arquivo_;
};
#else
class escritor {
  public:
    explicit escritor(const QString& caminho) {
        processo_.start("sh", {"-c", "exec 3>>\"$1\"; echo pronto; exec sleep 60", "sh", caminho});
        processo_.waitForReadyRead(10000);
    }
    ~escritor() {
        processo_.kill();
        processo_.waitForFinished();
    }

  private:
    QProcess processo_;
};
#endif

class verificacao : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    tabela_traducao lerid = tabela_portugues();
    interacao_roteirizada ui;

    QString arquivo(const QString& nome) {
        const QString caminho = dir.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("mp3");
        return caminho;
    }

    static QString faixa(const QString& numero, const QString& titulo, const QString& caminho) {
        return numero + ";" + titulo + ";1,00 KB;" + caminho;
    }

    QString alerta(const QString& numero, const QString& mensagem) const {
        return lerid(entrada::coluna_faixa) + ": |" + numero + "| = " + mensagem;
    }

    QString em_uso(const QString& nome) const {
        return lerid.formatar(entrada::aviso_arquivo_em_uso, {nome});
    }
};

TEST_F(verificacao, faixas_sem_problema_nao_dao_linhas) {
    const QStringList faixas{faixa("001", "A", arquivo("a.mp3")),
                             faixa("002", QString(150, QChar(0x00E9)), arquivo("b.mp3"))};
    EXPECT_EQ(verificar_faixas(faixas, lerid, ui), QStringList());
}

TEST_F(verificacao, uma_linha_por_problema_na_ordem_das_faixas) {
    QDir(dir.path()).mkdir("pasta.mp3");
    const QString ocupado = arquivo("ocupado.mp3");
    const QString longo(151, 'x');
    const QStringList faixas{
        faixa("001", "Faltando", dir.filePath("nao_existe.mp3")),
        faixa("002", "Pasta", dir.filePath("pasta.mp3")),
        faixa("003", longo, dir.filePath("nao_existe.mp3")),
        faixa("004", "Boa", arquivo("boa.mp3")),
        faixa("005", longo, ocupado),
    };
    const escritor outro(ocupado);

    EXPECT_EQ(verificar_faixas(faixas, lerid, ui),
              (QStringList{alerta("001", lerid(entrada::alerta_arquivo_nao_encontrado)),
                           alerta("002", lerid(entrada::alerta_arquivo_nao_encontrado)),
                           alerta("003", lerid(entrada::alerta_arquivo_nao_encontrado)),
                           alerta("003", lerid(entrada::alerta_titulo_longo)),
                           alerta("005", lerid(entrada::alerta_titulo_longo)),
                           alerta("005", em_uso("ocupado.mp3"))}));
}

TEST_F(verificacao, linha_de_arquivo_em_uso_nomeia_o_arquivo) {
    const QString ocupado = arquivo("ocupado.mp3");
    const escritor outro(ocupado);
    const QStringList linhas = verificar_faixas({faixa("012", "T", ocupado)}, lerid, ui);
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_TRUE(linhas.first().startsWith(lerid(entrada::coluna_faixa) + ": |012| = "))
        << linhas.first().toStdString();
    EXPECT_TRUE(linhas.first().contains("ocupado.mp3")) << linhas.first().toStdString();
    EXPECT_FALSE(linhas.first().contains("%s")) << linhas.first().toStdString();
}

// Titles that FAT, exFAT and NTFS refuse as names: each gets its own reason, and the copy does not
// start. A title that only looks odd passes.
TEST_F(verificacao, titulos_que_a_midia_recusa) {
    const QString boa = arquivo("boa.mp3");
    const auto caractere = [&](const QString& visto) {
        return lerid.formatar(entrada::nome_caractere_recusado, {visto});
    };
    const auto dispositivo = [&](const QString& nome) {
        return lerid.formatar(entrada::nome_dispositivo_windows, {nome});
    };
    const struct {
        QString titulo;
        QString motivo;  // empty: no alert
    } casos[] = {
        {"Que pergunta?", caractere("\"?\"")},
        {"A/B", caractere("\"/\"")},
        {"A\\B", caractere("\"\\\"")},
        {"Hora: 10", caractere("\":\"")},
        {"Diga \"oi\"", caractere("\"\"\"")},
        {"a*b", caractere("\"*\"")},
        {"<intro>", caractere("\"<\"")},
        {"fim>", caractere("\">\"")},
        {"a|b", caractere("\"|\"")},
        {QString("tab\tbed"), caractere("U+0009")},
        {QString("nul") + QChar(0) + "l", caractere("U+0000")},
        {"Fim.", lerid(entrada::nome_ponto_ou_branco)},
        {"Fim ", lerid(entrada::nome_ponto_ou_branco)},
        {"", lerid(entrada::nome_vazio)},
        // Windows opens a device for these names, whatever the case and the extension.
        {"CON", dispositivo("CON")},
        {"nul", dispositivo("nul")},
        {"Com1", dispositivo("Com1")},
        {"LPT9", dispositivo("LPT9")},
        {"aux.ao vivo", dispositivo("aux")},
        {"PRN .x", dispositivo("PRN")},
        {"COM\u00B9", dispositivo("COM\u00B9")},
        {"CONCERTO", QString()},
        {"LPT10", QString()},
        {"A CON", QString()},
        {"Sem problema... (ao vivo) - Canção #1 [2024] & mais!", QString()},
        {".Começa com ponto", QString()},
    };
    for (const auto& caso : casos) {
        const QStringList linhas = verificar_faixas({faixa("007", caso.titulo, boa)}, lerid, ui);
        const QStringList esperadas =
            caso.motivo.isEmpty() ? QStringList() : QStringList{alerta("007", caso.motivo)};
        EXPECT_EQ(linhas, esperadas) << caso.titulo.toStdString();
    }
}

#ifndef _WIN32
// A pipe would block the copy for ever; a device or a kernel file claims a size that says nothing
// of what it delivers. None of them is a track's file.
TEST_F(verificacao, origens_que_nao_sao_arquivos_comuns) {
    const QString fifo = dir.filePath("pipe.mp3");
    ASSERT_EQ(QProcess::execute("mkfifo", {fifo}), 0);
    for (const QString& caminho : {fifo, QString("/dev/zero"), QString("/proc/self/status")}) {
        EXPECT_EQ(verificar_faixas({faixa("003", "T", caminho)}, lerid, ui),
                  QStringList{alerta("003", lerid(entrada::origem_nao_comum))})
            << caminho.toStdString();
    }
    // The file system is asked once per device: two kernel files and an ordinary file around
    // them in one check each keep their own answer.
    const QStringList faixas{faixa("001", "A", "/proc/self/status"),
                             faixa("002", "B", arquivo("b.mp3")),
                             faixa("003", "C", "/proc/self/stat")};
    EXPECT_EQ(verificar_faixas(faixas, lerid, ui),
              (QStringList{alerta("001", lerid(entrada::origem_nao_comum)),
                           alerta("003", lerid(entrada::origem_nao_comum))}));
}
#endif

TEST_F(verificacao, janela_de_espera_e_eventos_por_faixa) {
    const QStringList faixas{faixa("001", "A", arquivo("a.mp3")), faixa("002", "B", "/nada")};
    verificar_faixas(faixas, lerid, ui);
    EXPECT_EQ(ui.textos_aguarde, QStringList{lerid(entrada::aguarde_verificando)});
    EXPECT_EQ(ui.vezes_aguarde, 1);
    EXPECT_EQ(ui.aguarde_abertos, 0);
    EXPECT_EQ(ui.eventos_processados, 2);
}

}  // namespace
