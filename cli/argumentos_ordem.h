#pragma once
// The command line of the order command:
//   korvan_mp3_cli order FOLDER [--by-name | --project PROJECT [--number] [--reverse]] [--fix]
// Options may stand before or after the folder, "--project" as "--project P" or "--project=P";
// "--" ends the options.

#include <QString>
#include <QStringList>

#include "settings/idioma.h"

struct argumentos_ordem {
    QString pasta;
    QString projeto;  // empty: the wanted order is by name
    bool incluir_numero = false;
    bool ordem_reversa = false;
    bool corrigir = false;
};

struct leitura_ordem {
    argumentos_ordem argumentos;
    bool valida = true;
    QString erro;  // the translated reason when the command line is not valid
};

// True when the command that the arguments name is "order".
bool e_comando_ordem(const QStringList& argumentos);
// Reads the arguments of the order command (the command's name among them).
leitura_ordem ler_argumentos_ordem(const QStringList& argumentos,
                                   const korvan::tabela_traducao& lerid);
