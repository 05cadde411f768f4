// The splash window's lines read from the language file at start-up.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/ui_inicio.h"
#include "support/impressao_qt.h"

namespace {

TEST(ler_textos_splash, versao_formatada_e_linha_de_carregamento) {
    struct caso {
        const char* secao;
        const char* versao;
        const char* loading;
    };
    const caso casos[] = {
        {"[splash]\r\nversao=Versão %s\r\nloading=Carregando...\r\n", "Versão 1.0.0.0",
         "Carregando..."},
        // No placeholder, or no line at all: the version still shows, after the text.
        {"[splash]\r\nversao=Sem número\r\n", "Sem número 1.0.0.0", ""},
        {"[traducao]\r\na1=x\r\n", "1.0.0.0", ""},
        {"[splash]\r\nversao=%s e %s\r\n", "%s e %s", ""},  // placeholders that do not fit
    };
    QTemporaryDir dir;
    for (const caso& c : casos) {
        SCOPED_TRACE(c.secao);
        const QString arquivo = dir.filePath("idioma.ini");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QString::fromUtf8(c.secao).toLatin1());
        f.close();
        const textos_splash textos = ler_textos_splash(arquivo);
        EXPECT_EQ(textos.versao, QString::fromUtf8(c.versao));
        EXPECT_EQ(textos.loading, QString::fromUtf8(c.loading));
    }
}

}  // namespace
