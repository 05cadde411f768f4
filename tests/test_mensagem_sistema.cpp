// The system's words for an error follow the program's language where the C library has them.
// The Portuguese locale is made for the test in a folder of its own (LOCPATH): the machine's
// locales are not touched and need not include it.
#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>

#include "platform/mensagem_sistema.h"

using namespace korvan;

namespace {

TEST(mensagem_sistema, segue_o_idioma_quando_o_sistema_tem_a_traducao) {
    QTemporaryDir locais;
    ASSERT_EQ(QProcess::execute("localedef", {"-i", "pt_BR", "-f", "UTF-8",
                                              QDir(locais.path()).filePath("pt_BR.UTF-8")}),
              0)
        << "localedef (package locales) is needed";
    setenv("LOCPATH", QFile::encodeName(locais.path()).constData(), 1);

    struct caso {
        const char* localidade;
        int numero;
        const char* texto;
    };
    const caso casos[] = {
        {"pt_BR", ENOENT, "Arquivo ou diretório inexistente"},
        {"pt_BR", ENOSPC, "Não há espaço disponível no dispositivo"},
        // Languages whose locale the system does not have, and the C locale: untranslated.
        {"es_ES", ENOENT, "No such file or directory"},
        {"C", EIO, "Input/output error"},
    };
    for (const caso& c : casos) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.localidade)));
        EXPECT_EQ(mensagem_do_sistema(c.numero), QString::fromUtf8(c.texto)) << c.localidade;
    }
    QLocale::setDefault(QLocale::c());
}

}  // namespace
