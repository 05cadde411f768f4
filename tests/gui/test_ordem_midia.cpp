// The order on the medium in the windows: the copy window's offer to repair a run that ended out
// of order, and the order window, on the FAT32 hole fixture, in two languages.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "copy/frm_copiall.h"
#include "copy/frm_ordem_midia.h"
#include "support/ambiente_teste.h"
#include "support/esperar_condicao.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"
#include "support/midia_teste.h"
#include "tracklist/funcoes.h"
#include "tracklist/modelo_faixas.h"

using namespace korvan;

namespace {

const QString longo = QStringLiteral("A very long title of the first song.mp3");

// With KORVAN_CAPTURAS set to a folder, the screen as it stands is saved there (run the tests
// with "-platform xcb" on an X display to look at the windows).
void capturar(QWidget& janela, const QString& nome) {
    const QString pasta = qEnvironmentVariable("KORVAN_CAPTURAS");
    if (pasta.isEmpty()) return;
    janela.raise();
    esperar_condicao([] { return true; });
    QCoreApplication::processEvents();
    QProcess::execute("import", {"-window", "root", QDir(pasta).filePath(nome + ".png")});
}

int entradas(const QString& pasta) {
    return static_cast<int>(
        QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size());
}

bool gravar(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

class ordem_nas_janelas : public testing::TestWithParam<const char*> {
  protected:
    tabela_traducao lerid() const {
        return carregar_idioma(QStringLiteral(KORVAN_SOURCE_DIR "/resources/idiomas/") +
                               GetParam() + ".ini");
    }
    // "a.mp3" deleted leaves a hole that the next short name fills.
    void abrir_buraco(const QString& raiz) {
        for (const char* nome : {"a.mp3", "old.mp3"}) ASSERT_TRUE(gravar(raiz + '/' + nome, "x"));
        ASSERT_TRUE(QFile::remove(raiz + "/a.mp3"));
    }

    ambiente_teste ambiente_;
    interacao_roteirizada ui_;
};

// The copy ends out of order; "Fix the Order" puts the run's files in the plan's order and the
// summary says so, with the status of a copy that ended well.
TEST_P(ordem_nas_janelas, janela_de_copia_corrige_a_ordem_da_execucao) {
    midia_teste midia(tipo_midia::fat32);
    EXIGIR_MIDIA(midia);
    const QString raiz = midia.ponto_montagem();
    ASSERT_NO_FATAL_FAILURE(abrir_buraco(raiz));
    QTemporaryDir fontes;
    QStringList linhas;
    const QStringList titulos{"A very long title of the first song", "b"};
    for (int i = 0; i < titulos.size(); ++i) {
        const QString caminho = fontes.filePath(QString("f%1.mp3").arg(i));
        ASSERT_TRUE(gravar(caminho, QByteArray(3000 + i, char('0' + i))));
        linhas << completar_zeros(i + 1, 3) + ";" + titulos[i] + ";1,00 KB;" + caminho;
    }
    modelo_faixas faixas;
    faixas.definir_linhas(linhas);
    const tabela_traducao t = lerid();
    Tform_copiar form(faixas, t);
    form.definir_interacao(ui_);
    form.pausa_status = std::chrono::milliseconds(0);
    form.preparar(0, QCoreApplication::applicationFilePath());
    form.show();
    form.escolher_volume(raiz);
    ui_.respostas.push_back(resposta_mensagem::ok);
    form.bt_copiarClick();
    ASSERT_TRUE(esperar_condicao([&] { return !form.executando(); }));
    ASSERT_TRUE(form.bt_corrigir_ordem->isVisible());
    EXPECT_EQ(form.bt_corrigir_ordem->text(), t(entrada::acao_corrigir_ordem));
    capturar(form, QString("copia_fora_de_ordem_%1").arg(GetParam()));

    const int movidas = 2 * entradas(raiz);
    form.bt_corrigir_ordem->click();
    EXPECT_FALSE(form.FormCloseQuery());
    ASSERT_TRUE(esperar_condicao([&] { return form.FormCloseQuery(); }));
    EXPECT_EQ(form.texto_operacao->text(), t(entrada::copia_status_concluida));
    EXPECT_TRUE(form.rz_resumo->text().contains(t.formatar(entrada::reparo_em_ordem, {2, movidas})))
        << form.rz_resumo->text().toStdString();
    EXPECT_FALSE(form.bt_corrigir_ordem->isVisible());
    capturar(form, QString("copia_corrigida_%1").arg(GetParam()));
    form.close();
    EXPECT_EQ(midia.listar_em_ordem(), QStringList({longo, "b.mp3", "old.mp3"}));
}

// The window of its own: the files numbered in the order a player meets them, the one out of
// place marked, then repaired in the natural order of the names.
TEST_P(ordem_nas_janelas, janela_da_ordem_mostra_e_corrige) {
    midia_teste midia(tipo_midia::fat32);
    EXIGIR_MIDIA(midia);
    const QString raiz = midia.ponto_montagem();
    ASSERT_NO_FATAL_FAILURE(abrir_buraco(raiz));
    for (const QString& nome : {longo, QStringLiteral("b.mp3")})
        ASSERT_TRUE(gravar(raiz + '/' + nome, "y"));

    const tabela_traducao t = lerid();
    Tform_ordem_midia form({}, t);
    form.show();
    form.escolher_pasta(raiz);
    ASSERT_EQ(form.arquivos->topLevelItemCount(), 3);
    const auto linha = [&](int i) { return form.arquivos->topLevelItem(i); };
    EXPECT_EQ(linha(0)->text(1), "b.mp3");
    EXPECT_EQ(linha(0)->text(2), "2");
    EXPECT_FALSE(linha(0)->font(1).bold());
    EXPECT_TRUE(linha(2)->font(1).bold());
    EXPECT_TRUE(linha(2)->text(1).endsWith(longo));
    EXPECT_FALSE(form.do_projeto->isEnabled());  // no project tracks
    ASSERT_TRUE(form.bt_corrigir->isEnabled());
    capturar(form, QString("janela_ordem_%1").arg(GetParam()));

    const int movidas = 2 * entradas(raiz);
    form.bt_corrigirClick();
    EXPECT_TRUE(form.corrigindo());
    EXPECT_TRUE(form.bt_parar->isEnabled());
    ASSERT_TRUE(esperar_condicao([&] { return !form.corrigindo(); }));
    EXPECT_EQ(linha(0)->text(1), longo);
    EXPECT_EQ(linha(2)->text(1), "old.mp3");
    EXPECT_FALSE(form.bt_corrigir->isEnabled());
    EXPECT_TRUE(form.situacao->text().contains(t.formatar(entrada::reparo_em_ordem, {3, movidas})))
        << form.situacao->text().toStdString();
    capturar(form, QString("janela_ordem_corrigida_%1").arg(GetParam()));
}

// A folder whose file system keeps no order a player follows: the reason, and nothing to repair.
TEST_P(ordem_nas_janelas, pasta_sem_ordem_mostra_o_motivo) {
    QTemporaryDir dir;
    ASSERT_TRUE(gravar(dir.filePath("a.mp3"), "a"));
    const tabela_traducao t = lerid();
    Tform_ordem_midia form({}, t);
    form.escolher_pasta(dir.path());
    if (ler_ordem_da_pasta(dir.path()).motivo == motivo_sem_ordem::nenhum)
        GTEST_SKIP() << "the temporary folder's file system is not known to keep its own order";
    EXPECT_EQ(form.situacao->text(), t.formatar(entrada::ordem_sem_ordem, {dir.path()}));
    EXPECT_EQ(form.arquivos->topLevelItemCount(), 0);
    EXPECT_FALSE(form.bt_corrigir->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(idiomas, ordem_nas_janelas, testing::Values("portugues_br", "english"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
