#pragma once
// The order of the files on the medium. A car stereo or a player plays a folder in the order of
// its directory entries, and FAT and exFAT may put a new entry in the place of a deleted one, so
// writing the files in order does not prove that they lie in order. The folder is read back.

#include <QString>
#include <QStringList>

namespace korvan {

// The names of the files of a folder in the order the file system hands them out (unsorted: the
// order of the entries on the disk).
QStringList nomes_em_ordem_no_disco(const QString& pasta);

// Every entry of the folder, files and folders, hidden ones too, in the same on-disk order.
QStringList entradas_em_ordem_no_disco(const QString& pasta);

// The position in "escritos" (the names written, in plan order) of the first file found out of
// its place among "no_disco" (the folder's names in on-disk order, other files included), or -1
// when the written files lie in the plan's order. With "ignora_caixa" names are compared as the
// medium compares them (maiusculas_midia), since such a medium may keep the spelling of the file
// that was replaced.
int primeira_fora_de_ordem(const QStringList& no_disco, const QStringList& escritos,
                           bool ignora_caixa);

}  // namespace korvan
