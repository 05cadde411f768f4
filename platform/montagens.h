#pragma once
// The system's table of mounted volumes.

#include <QString>
#include <QVector>

namespace korvan {

struct montagem {
    QString dispositivo;
    QString raiz;
    QString tipo;  // the kernel's name of the file system ("vfat", "fuse.fusefat", "fuseblk")
    bool somente_leitura = false;
};

// Every mount, in mount order; on Linux read from the kernel's table (Qt's list keeps one mount
// per device name, and every fusefat mount has the same one).
QVector<montagem> montagens_do_sistema();

// The mount that holds the existing path: the last mount of the longest mount point that holds
// it (a later mount on the same folder hides the earlier ones); empty fields when none is found.
montagem montagem_do_caminho(const QString& caminho);

// True when the mount's device can be pulled out: the system says so, or (on Linux) it hangs off
// a USB bus, as USB sticks that say they are fixed disks do.
bool montagem_removivel(const montagem& m);

}  // namespace korvan
