#pragma once
// The commands of korvan_mp3_cli. Runs on the thread of the QCoreApplication, which must exist.

#include <QStringList>

// Runs the command named by the arguments that follow the program's name; returns the exit
// status (codigo_saida).
int executar_cli(const QStringList& argumentos);
