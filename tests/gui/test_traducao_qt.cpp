// The standard buttons follow the language file's locale.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "app/ui_traducao_qt.h"
#include "settings/idioma.h"

using namespace korvan;

namespace {

QString texto_do_botao_sim() {
    QMessageBox caixa;
    caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return caixa.button(QMessageBox::Yes)->text().remove(QLatin1Char('&'));
}

TEST(traducao_qt, botoes_padrao_no_idioma_do_arquivo) {
    const QString portugues = QStringLiteral(KORVAN_BINARY_DIR "/idiomas/portugues_br.ini");
    ASSERT_EQ(localidade_idioma(portugues), "pt_BR");
    instalar_traducao_qt(localidade_idioma(portugues));
    EXPECT_EQ(texto_do_botao_sim(), "Sim");

    instalar_traducao_qt(
        localidade_idioma(QStringLiteral(KORVAN_BINARY_DIR "/idiomas/english.ini")));
    EXPECT_EQ(texto_do_botao_sim(), "Yes");

    instalar_traducao_qt(QString());
    EXPECT_EQ(texto_do_botao_sim(), "Yes");
}

}  // namespace
