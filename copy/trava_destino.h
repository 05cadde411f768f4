#pragma once
// One run at a time per destination folder. Two runs writing into one folder mix their files, and
// on FAT damage its directory, while each calls its result copied. The lock is a file in the
// user's state folder named after the destination folder, not a file on the medium: a file made
// there would take a directory entry of the medium, change the order its tracks are met in, and
// be left on the stick. The program and the command line take the same lock.

#include <QString>
#include <memory>

#include "platform/trava_arquivo.h"

namespace korvan {

// The folder the files of a run go into: the chosen directory, and the folder typed when the
// tracks go into a folder of their own.
QString pasta_dos_arquivos(const QString& diretorio, bool na_pasta, const QString& pasta_criada);

// The folder as the lock knows it, the same whichever way it is written: its canonical path (the
// parent's, with the name, while the folder does not exist yet), in folded case where the medium
// ignores case.
QString chave_pasta_destino(const QString& pasta);

// Locks "pasta" for as long as the result lives, in the lock folder "travas" of "pasta_estado";
// nothing when another run holds it.
std::shared_ptr<trava_arquivo> travar_pasta_destino(const QString& pasta,
                                                    const QString& pasta_estado);

}  // namespace korvan
