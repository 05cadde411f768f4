// The standard buttons follow the language file's locale.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDate>
#include <QLocale>
#include <QMessageBox>

#include "app/ui_traducao_qt.h"
#include "settings/idioma.h"
#include "tracklist/funcoes.h"

using namespace korvan;

namespace {

// Builds a throwaway message box with Yes and No and returns the Yes label with its mnemonic
// ampersand removed, so the check compares plain words wherever the translation puts the
// accelerator.
QString texto_do_botao_sim() {
    QMessageBox caixa;
    caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return caixa.button(QMessageBox::Yes)->text().remove(QLatin1Char('&'));
}

TEST(traducao_qt, botoes_padrao_no_idioma_do_arquivo) {
    // The language files are read from the build tree's idiomas folder, and localidade_idioma
    // gives the locale each one declares.
    const QString portugues = QStringLiteral(KORVAN_BINARY_DIR "/idiomas/portugues_br.ini");
    ASSERT_EQ(localidade_idioma(portugues), "pt_BR");
    instalar_traducao_qt(localidade_idioma(portugues));
    EXPECT_EQ(texto_do_botao_sim(), "Sim");

    instalar_traducao_qt(
        localidade_idioma(QStringLiteral(KORVAN_BINARY_DIR "/idiomas/english.ini")));
    EXPECT_EQ(texto_do_botao_sim(), "Yes");

    // An empty locale takes the translation away again, so the buttons go back to their
    // untranslated "Yes".
    instalar_traducao_qt(QString());
    EXPECT_EQ(texto_do_botao_sim(), "Yes");
}

// Sizes and dates in the windows follow the language, also when the system's locale is C.
TEST(traducao_qt, numeros_e_datas_no_idioma_do_arquivo) {
    const QLocale antes = QLocale::system();
    // The default locale is forced to C first, so the expected formats can only come from what
    // instalar_traducao_qt installs and not from the machine running the test.
    QLocale::setDefault(QLocale::c());
    struct caso {
        const char* arquivo;
        QString tamanho;
        QString data;
    };
    const caso casos[] = {
        {"portugues_br.ini", "16,21 KB", "07/10/2011"},
        {"english.ini", "16.21 KB", "10/7/11"},
    };
    for (const caso& c : casos) {
        instalar_traducao_qt(
            localidade_idioma(QStringLiteral(KORVAN_BINARY_DIR "/idiomas/") + c.arquivo));
        // 16600 / 1024 is 16.21, shown with the locale's decimal separator: a comma for pt_BR and
        // a point for English.
        EXPECT_EQ(formatar_tamanho(16600), c.tamanho) << c.arquivo;
        EXPECT_EQ(QLocale().toString(QDate(2011, 10, 7), QLocale::ShortFormat), c.data)
            << c.arquivo;
    }
    instalar_traducao_qt(QString());
    // After the empty locale, the default locale's name must again be the system's, not the C set
    // above.
    EXPECT_EQ(QLocale().name(), antes.name());
}

}  // namespace
