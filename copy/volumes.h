#pragma once
// The volumes a copy can be written to: the mounted volumes less the pseudo file systems, the
// optical media and whatever is mounted read-only, removable ones first. File systems mounted
// through FUSE (exFAT, NTFS, FAT) count like any other.

#include <QString>
#include <QStringList>
#include <QVector>

struct volume_destino {
    QString raiz;  // root path of the volume
    QString nome;  // label, or empty
    bool removivel = false;

    // The text of the volume in the copy window's volume list.
    QString texto() const;
};

// One line of the system's mount table.
struct montagem_volume {
    QString dispositivo;
    QString raiz;
    QString tipo;  // the kernel's name of the file system ("vfat", "fuse.fusefat", "fuseblk")
    bool somente_leitura = false;
};

// The mount that holds the existing path; empty fields when none is found.
montagem_volume montagem_do_caminho(const QString& caminho);

// Whether a mounted volume of this type, root and access can take a copy.
bool volume_aceito(const QString& tipo, const QString& raiz, bool somente_leitura);

// The volumes that can take a copy: removable ones first, then the others, each group in mount
// order. The volume that holds "obrigatorio", when given, is always in the list, so the copy
// window can open on it.
QVector<volume_destino> listar_volumes(const QString& obrigatorio = QString());

// The folders where volumes are mounted, every mount of the system included (also those that
// cannot take a copy).
QStringList pontos_montagem();

// The root path of the volume that holds the path; empty when none does.
QString raiz_volume(const QString& caminho);

// The free space of the volume as the copy window shows it; a dash when the volume gives no sizes
// (its free space is unknown, not zero).
QString texto_espaco_livre(const QString& caminho);
