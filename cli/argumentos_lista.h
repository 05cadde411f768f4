#pragma once
// The command line of the list command:
//   korvan_mp3_cli list PROJECT --output FILE|- [--format txt|html|rtf|pdf|csv|plain]
//       [--delimiter TEXT] [--title TEXT] [--template 0..7] [--sort track|artist|title]
//       [--descending] [--remove TERM]... [--strip-artist-numbers] [--strip-title-numbers]
//       [--artist-case lower|initial|upper] [--title-case lower|initial|upper]
//       [--colors TRACK,ARTIST,TITLE] [--from-tags] [--durations] [--compact]
// Options may stand before or after the other arguments, as "--name value" or "--name=value";
// "--" ends the options.

#include <QString>
#include <QStringList>

#include "listgen/documento_lista.h"
#include "listgen/gerar_lista.h"
#include "settings/idioma.h"

// The --output value that means standard output; the list is then text unless --format says.
inline const QString saida_padrao = QStringLiteral("-");

enum class formato_lista { txt, html, rtf, pdf, csv, sem_formatacao };

struct argumentos_lista {
    QString projeto;
    QString saida;
    formato_lista formato = formato_lista::txt;
    korvan::opcoes_lista opcoes;  // the delimiter is " - " unless given
    korvan::documento_lista
        documento;                // title, template and colours; the rows come from the generation
    bool titulo_dado = false;     // without --title the list is titled after the project file
    bool usar_etiquetas = false;  // --from-tags: artist and title from the files' tags
    // --durations sets documento.mostrar_duracoes and --compact documento.compacto.
};

struct leitura_lista {
    argumentos_lista argumentos;
    // Validity is a flag of its own: a language file may leave the reason empty.
    bool valida = true;
    QString erro;  // the translated reason when the command line is not valid
};

// True when the command that the arguments name is "list".
bool e_comando_lista(const QStringList& argumentos);
// Reads the arguments of the list command (the command's name among them).
leitura_lista ler_argumentos_lista(const QStringList& argumentos,
                                   const korvan::tabela_traducao& lerid);
