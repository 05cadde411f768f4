#pragma once
// Whether a file the program writes whole (a project, an exported list, the settings) may take the
// place of what the path names now. A path typed on the command line or picked in a save dialog
// can name a device, a pipe or a folder, a file marked read-only, or, through a link or "..", the
// very file being read: none of them is replaced. A link to a regular file the user may write is
// followed, as the shell does.

#include <QString>

namespace korvan {

enum class recusa_destino {
    nenhuma,
    e_a_origem,       // the same file as the one the text comes from
    nao_comum,        // exists and is not a regular file: a folder, a device, a pipe, a socket
    somente_leitura,  // a regular file the user may not write, or one marked read-only
};

// Why the file at "caminho" may not be written; nenhuma when it may (a new file included).
// "origem", when given, is the file being read, which the write must not replace under any name.
recusa_destino avaliar_destino(const QString& caminho, const QString& origem = QString());

// The refusal as a short English text, for the writers that have no language table.
QString texto_recusa(recusa_destino recusa);

}  // namespace korvan
