#pragma once
// What kind of file system a destination folder lies on, as far as the copy cares: whether names
// that differ only in letter case are one name there, and whether files of 4 GiB or more fit.

#include <QString>
#include <QtGlobal>

#include "platform/tabela_sistemas.h"

namespace korvan {

// The file system of the volume that holds the path (the path itself must exist). Told from the
// kernel's own type for the volume and the mount table; for a FUSE block device, from the boot
// sector of the device when it can be read.
sistema_midia identificar_sistema(const QString& caminho);

// True when the file system treats names that differ only in letter case as one name.
bool ignora_caixa(sistema_midia sistema);

// True when reading the folder (readdir, unsorted) gives its entries in their order on the disk,
// which is the order a player meets the files in: FAT, and exFAT through the kernel's own driver.
// What cannot be identified is not checked: a false "out of order" would send the user to copy
// again for nothing. exfat-fuse lists the files made since it was mounted newest first,
// whatever the disk holds; other file systems keep an order of their own (hashed, sorted by name,
// newest first) that no player follows. For those the order cannot be read back.
bool ordem_do_disco_legivel(const QString& caminho);

// The largest file a FAT file system can hold: 4 GiB less one byte.
inline constexpr qint64 maior_arquivo_fat = (qint64(4) << 30) - 1;

}  // namespace korvan
