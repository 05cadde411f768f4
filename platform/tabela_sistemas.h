#pragma once
// The one table of file-system types: the kernel's name of each and its number (the magic of
// statfs), and what the copy needs to know of it.

#include <QString>

namespace korvan {

// What kind of file system a medium has, as far as the copy cares: whether names that differ only
// in letter case are one name there, and whether files of 4 GiB or more fit.
enum class sistema_midia {
    fat,               // FAT12, FAT16 or FAT32: no case in names, files below 4 GiB
    exfat,             // no case in names
    ntfs,              // no case in names
    diferencia_caixa,  // a file system known to keep "a" and "A" apart (ext4, btrfs, tmpfs...)
    desconhecido,      // anything else: treated as ignoring case, the safe assumption
};

enum class papel_sistema {
    comum,  // holds files a copy may read and write
    // The kernel's own on a disk: reads past the page cache work, and one flush of the whole
    // file system reports every failure. A FUSE driver may handle either as it likes.
    disco_do_nucleo,
    pseudo,           // the kernel's pseudo file systems: their files claim sizes that say nothing
    fuse,             // a FUSE driver, which may keep a file removed while open under a hidden name
    otico,            // optical media: never written
    somente_leitura,  // images mounted read-only by nature (squashfs)
};

struct tipo_sistema {
    const char* nome;      // as the mount table names it
    unsigned long magico;  // statfs's f_type; 0 when it is told by its name only
    sistema_midia familia;
    papel_sistema papel;
};

// The row of the kernel's number, or nullptr when the table does not know it.
const tipo_sistema* tipo_pelo_magico(unsigned long magico);
// The row of the mount table's name (exact, any letter case), or nullptr.
const tipo_sistema* tipo_pelo_nome(const QString& nome);

// The file system a mount table's or the system's type name stands for ("vfat", "fuse.fusefat",
// "exfat", "ntfs3", "FAT32", "NTFS").
sistema_midia sistema_pelo_nome(const QString& nome);

// False for the types a copy never goes to: pseudo file systems, optical and read-only images.
bool tipo_aceita_copia(const QString& nome);

}  // namespace korvan
