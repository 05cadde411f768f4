#pragma once
// The application object of a test program whose tests need an event loop (a worker's results
// posted to the test's thread), made once, on first use, and kept for the whole program.

#include <QCoreApplication>
#include <string>

inline QCoreApplication& aplicacao_de_teste(const char* nome_programa) {
    static std::string nome(nome_programa);
    static int argc = 1;
    static char* argv[] = {nome.data(), nullptr};
    static QCoreApplication aplicacao(argc, argv);
    return aplicacao;
}
