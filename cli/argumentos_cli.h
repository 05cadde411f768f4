#pragma once
// The command line of korvan_mp3_cli:
//   korvan_mp3_cli copy PROJECT DEST [--number] [--reverse] [--skip-existing] [--verify]
//                                    [--folder NAME]
//   korvan_mp3_cli check PROJECT
//   korvan_mp3_cli list PROJECT --output FILE [options of argumentos_lista.h]
//   korvan_mp3_cli order FOLDER [options of argumentos_ordem.h]
//   korvan_mp3_cli --help
// Options may stand before or after the other arguments; "--" ends the options, so that a path
// beginning with "-" can be given.

#include <QString>
#include <QStringList>
#include <array>

#include "cli/argumentos_lista.h"
#include "cli/argumentos_ordem.h"
#include "settings/idioma.h"

enum class comando_cli { ajuda, copiar, verificar, listar, ordenar };

struct argumentos_cli {
    comando_cli comando = comando_cli::ajuda;
    QString projeto;
    QString destino;
    std::array<bool, 4> opcao_copiar{};  // indexed by opcao_copia
    QString pasta_criada;                // the folder name given with --folder
    bool verificar = false;              // --verify: every file is read back and compared
    argumentos_lista lista;              // the options of "list"
    argumentos_ordem ordem;              // the options of "order"
};

struct leitura_argumentos {
    argumentos_cli argumentos;
    // Validity is a flag of its own: a language file may leave the reason empty.
    bool valida = true;
    QString erro;  // the translated reason when the command line is not valid
};

// Reads the arguments that follow the program's name.
leitura_argumentos ler_argumentos(const QStringList& argumentos,
                                  const korvan::tabela_traducao& lerid);
