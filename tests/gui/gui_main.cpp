// Entry point of the GUI test executables: the program's own application object on the offscreen
// platform. An exception that reaches its error report fails the running test instead of showing
// a box that nobody would close.
#include <gtest/gtest.h>

#include "app/ui_relatorio_erros.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    aplicacao_korvan app(argc, argv);
    app.mostrar_erro = [](const QString& texto) {
        ADD_FAILURE() << "error reached the global report: " << texto.toStdString();
    };
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
