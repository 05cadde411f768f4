#pragma once
// The commands of korvan_mp3_cli. Runs on the thread of the QCoreApplication, which must exist.

#include <QStringList>
#include <optional>

#include "settings/idioma.h"

// Runs the command named by the arguments that follow the program's name; returns the exit
// status (codigo_saida).
int executar_cli(const QStringList& argumentos);

// The track rows of the project file; prints the reason and gives nothing when it cannot be read.
std::optional<QStringList> ler_projeto(const QString& caminho,
                                       const korvan::tabela_traducao& lerid);
