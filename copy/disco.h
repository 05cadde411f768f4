#pragma once
// Questions about the disk that the copy asks: is a source file in use by another program, and how
// much room is left on a volume.

#include <QString>
#include <QtGlobal>

// True when the path names an existing file (not a directory) that another program is using: on
// Linux, one that cannot be opened for reading or that another process holds open for writing
// (a read lease is refused); on Windows, one that cannot be opened without sharing. A missing path
// is not in use.
bool arquivo_em_uso(const QString& caminho);

// Free bytes of the whole volume that holds the path (not only what a quota leaves to this user),
// or -1 when the query fails. Blanks and control characters around the path are ignored. On
// Windows the first character is taken as the drive letter.
qint64 espaco_livre(const QString& caminho);

// False when the volume that holds the path gives no sizes at all (a total size of 0, as some FUSE
// drivers report): its free space is then unknown, not zero. True otherwise, also when the query
// fails, so that a failed query keeps counting as no free space.
bool tamanho_informado(const QString& caminho);
