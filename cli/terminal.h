#pragma once
// Writing the command line's texts to the terminal, and the few helpers its commands share.

#include <QByteArray>
#include <QString>
#include <functional>
#include <initializer_list>

class QIODevice;

#include "settings/idioma.h"

// Exit statuses of korvan_mp3_cli.
enum codigo_saida : int {
    saida_ok = 0,     // every track was copied or deliberately skipped; the check found nothing
    saida_falha = 1,  // a track was not copied, the check found problems, the copy was stopped
    saida_uso = 2,    // the command could not run: usage error, unreadable project, no such folder
};

// One text and a line end on standard output or standard error, written at once. Line breaks
// of the language files (CR LF) become the terminal's.
void escrever_saida(const QString& texto);
void escrever_erro(const QString& texto);
// What "escrever" writes, as it stands, on standard output; false when it could not all be
// written.
bool escrever_na_saida(const std::function<void(QIODevice&)>& escrever);
