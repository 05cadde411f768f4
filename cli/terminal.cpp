/*
 * Sends each text to standard output or standard error through the platform's console writer as
 * one finished line; escrever_na_saida instead hands raw output to it untranslated.
 */
#include "cli/terminal.h"

#include <QFile>
#include <QStringList>
#include <cstdio>

#include "platform/console.h"
#include "platform/erro.h"

using namespace korvan;

namespace {

void escrever(std::FILE* destino, const QString& texto) {
    QString linha = texto;
    // CR LF becomes LF before the final LF is added, so a line never ends in a mixed pair.
    linha.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    linha += QLatin1Char('\n');
    escrever_no_console(destino, linha);
}

}  // namespace

void escrever_saida(const QString& texto) {
    escrever(stdout, texto);
}

void escrever_erro(const QString& texto) {
    escrever(stderr, texto);
}

bool escrever_na_saida(const std::function<void(QIODevice&)>& escrever) {
    return escrever_sem_traducao(stdout, escrever);
}
