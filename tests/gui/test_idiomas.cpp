// The language window: switching the main window's language at once, and a languages folder with
// files the window cannot use.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/frm_principal_partes.h"
#include "platform/arquivo_ini.h"
#include "settings/frm_idiomas.h"
#include "support/ambiente_teste.h"
#include "support/idioma_teste.h"
#include "support/impressao_qt.h"
#include "support/interacao_roteirizada.h"
#include "tracklist/funcoes.h"

using namespace korvan;

namespace {

// Reads the English table from the resources in the source tree, so every English expectation
// below is checked against that file's own entries rather than text copied into the test.
tabela_traducao tabela_ingles() {
    return carregar_idioma(QStringLiteral(KORVAN_SOURCE_DIR "/resources/idiomas/english.ini"));
}

// Each test gets its own test environment, a scripted interaction and a shown main window built on
// that interaction. The members are destroyed in reverse order, so the window goes first, while
// the interaction and the environment it uses still exist.
class idiomas_teste : public ::testing::Test {
  protected:
    ambiente_teste ambiente;
    interacao_roteirizada ui;
    std::unique_ptr<Tform_principal_korvan> janela;

    void SetUp() override {
        janela = std::make_unique<Tform_principal_korvan>(ui);
        janela->show();
    }

    // Answers the language window by choosing the language with the display name, then OK.
    void escolher_no_modal(const QString& nome) {
        // The hook stands in for running the dialog modally. It captures the name by value because
        // it runs later, when the menu action is triggered, after this method has returned.
        janela->teste().executar_modal = [nome](QDialog& d) {
            auto& f = dynamic_cast<Tform_idiomas&>(d);
            // findText gives -1 for a name the window did not list; the EXPECT reports it, and
            // setCurrentIndex(-1) then leaves nothing chosen.
            const int i = f.idioma_escolhido->findText(nome);
            EXPECT_GE(i, 0) << nome.toStdString();
            f.idioma_escolhido->setCurrentIndex(i);
            // Choosing a listed language must fill the translator line before OK is pressed.
            EXPECT_FALSE(f.info_tradutor->text().isEmpty());
            f.bt_ok->click();
            return f.result();
        };
    }

    // The chosen language is kept under the key "idioma" of the section "idioma_definido" in the
    // configuration file.
    QString idioma_definido() const {
        return arquivo_ini(arquivo_configuracao())
            .ler_texto(QStringLiteral("idioma_definido"), QStringLiteral("idioma"));
    }
};

TEST_F(idiomas_teste, trocar_para_ingles_muda_a_janela_e_mantem_a_lista) {
    // Each line reads number;title;size;path, and row 1 is selected below, so the switch has a
    // list and a selection to keep.
    const QStringList linhas = {"001;T1;1,00 KB;/m/T1.mp3", "002;T2;1,00 KB;/m/T2.mp3",
                                "003;T3;1,00 KB;/m/T3.mp3"};
    janela->faixas().definir_linhas(linhas);
    janela->faixas().selecionar(1, true);
    // The status labels are filled before the switch, and the changed flag is saved, so the test
    // can show the switch rewrites the labels without marking the project changed.
    janela->teste().atualizar_status_projeto();
    janela->teste().atualizar_selecionadas();
    const bool alterado = janela->estado_projeto().alterado();
    EXPECT_EQ(janela->teste().Arquivo1->title(),
              tabela_portugues().com_atalho(entrada::menu_arquivo));

    // The hook has to be set before the trigger, because the trigger is what opens the dialog.
    escolher_no_modal(QStringLiteral("English"));
    janela->teste().DefinirIdioma1->trigger();

    const tabela_traducao ingles = tabela_ingles();
    EXPECT_EQ(idioma_definido(), QStringLiteral("English"));
    EXPECT_EQ(janela->teste().Arquivo1->title(), ingles.com_atalho(entrada::menu_arquivo));
    EXPECT_EQ(janela->teste().bt_add->text(), ingles(entrada::botao_adicionar));
    EXPECT_EQ(janela->teste().remover_faixa->text(),
              ingles.com_atalho(entrada::acao_remover_faixas));
    EXPECT_EQ(janela->faixas().headerData(1, Qt::Horizontal).toString(),
              ingles(entrada::coluna_musica));
    EXPECT_EQ(janela->teste().msg_alerta->text(), ingles(entrada::alerta_titulo));
    // The count is 1 because one row is selected. The size and count values are the window's own
    // variables, so the test compares wording without computing them again.
    EXPECT_EQ(janela->teste().musicas_selecionadas->text(),
              ingles.formatar(entrada::faixas_selecionadas, {1}));
    EXPECT_EQ(janela->teste().tamanho_projeto->text(),
              ingles.formatar(entrada::tamanho_projeto, {3, janela->teste().var_tamanhoprojeto}));
    EXPECT_EQ(janela->teste().total_musicas->text(),
              ingles.formatar(entrada::musicas_na_pasta, {janela->teste().var_totalmusicas}));

    // The rows, the model's selection, the view's selection of row 1 and the changed flag must all
    // come through unchanged, with no message shown.
    EXPECT_EQ(janela->faixas().linhas(), linhas);
    EXPECT_TRUE(janela->faixas().selecionada(1));
    EXPECT_EQ(janela->faixas().quantidade_selecionadas(), 1);
    EXPECT_TRUE(janela->teste().lista_musicas_mp3->selectionModel()->isRowSelected(1, {}));
    EXPECT_EQ(janela->estado_projeto().alterado(), alterado);
    EXPECT_TRUE(ui.mensagens.isEmpty());

    // And back, through the accent-folded name the settings now hold.
    escolher_no_modal(QStringLiteral("Português"));
    janela->teste().DefinirIdioma1->trigger();
    EXPECT_EQ(janela->teste().Arquivo1->title(),
              tabela_portugues().com_atalho(entrada::menu_arquivo));
}

TEST_F(idiomas_teste, nada_selecionado_ou_cancelar_nao_muda_nada) {
    const QString antes = janela->teste().Arquivo1->title();
    // A remembered language that is not in the folder preselects nothing; OK then changes
    // nothing.
    arquivo_ini(arquivo_configuracao())
        .gravar_texto(QStringLiteral("idioma_definido"), QStringLiteral("idioma"),
                      QStringLiteral("Klingon"));
    // With "Klingon" remembered, no entry is preselected and the translator line stays empty.
    // Pressing OK with nothing chosen writes nothing, so the setting still reads "Klingon".
    janela->teste().executar_modal = [](QDialog& d) {
        auto& f = dynamic_cast<Tform_idiomas&>(d);
        EXPECT_EQ(f.idioma_escolhido->currentIndex(), -1);
        EXPECT_TRUE(f.info_tradutor->text().isEmpty());
        f.bt_ok->click();
        return f.result();
    };
    janela->teste().DefinirIdioma1->trigger();
    EXPECT_EQ(idioma_definido(), QStringLiteral("Klingon"));
    EXPECT_EQ(janela->teste().Arquivo1->title(), antes);

    // Cancel after choosing another language keeps the language, with the section rebuilt.
    arquivo_ini(arquivo_configuracao())
        .gravar_texto(QStringLiteral("idioma_definido"), QStringLiteral("idioma"),
                      QStringLiteral("Português"));
    janela->teste().executar_modal = [](QDialog& d) {
        auto& f = dynamic_cast<Tform_idiomas&>(d);
        // The remembered language is preselected. English is then chosen, but Cancel must discard
        // that choice.
        EXPECT_EQ(f.idioma_escolhido->currentText(), QStringLiteral("Português"));
        f.idioma_escolhido->setCurrentIndex(f.idioma_escolhido->findText("English"));
        f.bt_cancel->click();
        return f.result();
    };
    janela->teste().DefinirIdioma1->trigger();
    EXPECT_EQ(idioma_definido(), QStringLiteral("Português"));
    EXPECT_EQ(janela->teste().Arquivo1->title(), antes);
    // Listing the folder writes the "idiomas" section, keyed by display name with the file name as
    // value, even when the dialog is cancelled.
    EXPECT_EQ(arquivo_ini(arquivo_configuracao())
                  .ler_texto(QStringLiteral("idiomas"), QStringLiteral("English")),
              QStringLiteral("english.ini"));
}

#ifndef _WIN32
// An unreadable language file and a missing "none.png" are named in one message; the window
// opens with what it can use.
TEST_F(idiomas_teste, arquivos_inutilizaveis_nomeados_e_janela_abre) {
    QTemporaryDir dir;
    const QString pasta = dir.path();
    // The real english.ini is copied in so the folder holds exactly one usable language file.
    QFile::copy(QStringLiteral(KORVAN_SOURCE_DIR "/resources/idiomas/english.ini"),
                pasta + QStringLiteral("/english.ini"));
    const QString fifo = pasta + QStringLiteral("/fifo.ini");
    // Opening a FIFO for reading blocks until a writer appears, so the test only finishes if the
    // listing does not wait on it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Not even a FIFO in the place of "none.png" holds the window up.
    const QString nenhuma = pasta + QStringLiteral("/none.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(nenhuma).constData(), 0600), 0);
    // A flag that is no image leaves its language without a flag, silently.
    QFile png(pasta + QStringLiteral("/english.png"));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write("not a png");
    png.close();

    // The form uses the main window's table and the scripted interaction, so its one message lands
    // in ui.mensagens.
    Tform_idiomas form(janela->lerid(), ui);
    form.listar_idiomas(pasta, arquivo_configuracao());
    ASSERT_EQ(ui.mensagens.size(), 1);
    const QString texto = ui.mensagens.first().texto;
    EXPECT_TRUE(texto.contains(fifo)) << texto.toStdString();
    EXPECT_TRUE(texto.contains(nenhuma)) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("english")));
    // Only English is listed. Its flag file is not an image, so the entry has a null icon and no
    // message names it.
    ASSERT_EQ(form.idioma_escolhido->count(), 1);
    EXPECT_EQ(form.idioma_escolhido->itemText(0), QStringLiteral("English"));
    EXPECT_TRUE(form.idioma_escolhido->itemIcon(0).isNull());

    // The translator line shows markup of a language file as text.
    arquivo_ini(pasta + QStringLiteral("/english.ini"))
        .gravar_texto(QStringLiteral("info"), QStringLiteral("autor"),
                      QStringLiteral("<a href='x'>Eve</a>"));
    form.idioma_escolhido->setCurrentIndex(0);
    EXPECT_TRUE(form.info_tradutor->text().contains(QStringLiteral("&lt;a href=")));
}
#endif

}  // namespace
