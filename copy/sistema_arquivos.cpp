#include "copy/sistema_arquivos.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include "copy/volumes.h"

#ifndef Q_OS_WIN
#include <sys/vfs.h>
#endif

namespace korvan {

namespace {

// The kernel's type as the mount table names it ("vfat", "fuse.fusefat", "exfat", "ntfs3").
sistema_midia pelo_nome(const QString& tipo) {
    const QString t = tipo.toLower();
    if (t.contains(QLatin1String("exfat"))) return sistema_midia::exfat;
    if (t.contains(QLatin1String("fat")) || t == QLatin1String("msdos")) return sistema_midia::fat;
    if (t.contains(QLatin1String("ntfs"))) return sistema_midia::ntfs;
    static const QStringList com_caixa{"ext2",    "ext3",     "ext4",  "btrfs",  "xfs",   "tmpfs",
                                       "f2fs",    "reiserfs", "jfs",   "nilfs2", "ramfs", "zfs",
                                       "overlay", "bcachefs", "ubifs", "erofs"};
    if (com_caixa.contains(t)) return sistema_midia::diferencia_caixa;
    return sistema_midia::desconhecido;
}

// A FUSE driver of a block device (exfat-fuse, ntfs-3g) shows only "fuseblk"; the device's boot
// sector tells the file system.
[[maybe_unused]] sistema_midia pelo_setor_de_boot(const QString& dispositivo) {
    QFile disco(dispositivo);
    if (!disco.open(QIODevice::ReadOnly)) return sistema_midia::desconhecido;
    const QByteArray setor = disco.read(512);
    if (setor.size() < 512) return sistema_midia::desconhecido;
    if (setor.mid(3, 8) == "EXFAT   ") return sistema_midia::exfat;
    if (setor.mid(3, 8) == "NTFS    ") return sistema_midia::ntfs;
    if (setor.mid(54, 3) == "FAT" || setor.mid(82, 5) == "FAT32") return sistema_midia::fat;
    return sistema_midia::desconhecido;
}

#ifndef Q_OS_WIN

// The kernel's magic numbers of the file systems that need no look at the mount table.
sistema_midia pelo_statfs(const QString& caminho) {
    struct statfs info {};
    if (::statfs(QFile::encodeName(caminho).constData(), &info) != 0)
        return sistema_midia::desconhecido;
    switch (static_cast<unsigned long>(info.f_type)) {
        case 0x4d44UL:  // MSDOS_SUPER_MAGIC
            return sistema_midia::fat;
        case 0x2011BAB0UL:
            return sistema_midia::exfat;
        case 0x5346544eUL:  // ntfs
        case 0x7366746eUL:  // ntfs3
            return sistema_midia::ntfs;
        case 0xEF53UL:      // ext2/3/4
        case 0x9123683EUL:  // btrfs
        case 0x58465342UL:  // xfs
        case 0x01021994UL:  // tmpfs
        case 0xF2F52010UL:  // f2fs
        case 0x794c7630UL:  // overlay
            return sistema_midia::diferencia_caixa;
        default:
            return sistema_midia::desconhecido;
    }
}

#endif

}  // namespace

sistema_midia identificar_sistema(const QString& caminho) {
#ifdef Q_OS_WIN
    return pelo_nome(QString::fromLatin1(QStorageInfo(caminho).fileSystemType()));
#else
    const sistema_midia pelo_kernel = pelo_statfs(caminho);
    if (pelo_kernel != sistema_midia::desconhecido) return pelo_kernel;
    const montagem_volume m = montagem_do_caminho(caminho);
    const sistema_midia pelo_tipo = pelo_nome(m.tipo);
    if (pelo_tipo != sistema_midia::desconhecido) return pelo_tipo;
    if (m.tipo.startsWith(QLatin1String("fuseblk"))) return pelo_setor_de_boot(m.dispositivo);
    return sistema_midia::desconhecido;
#endif
}

bool ignora_caixa(sistema_midia sistema) {
    return sistema != sistema_midia::diferencia_caixa;
}

bool ordem_do_disco_legivel(const QString& caminho) {
    switch (identificar_sistema(caminho)) {
        case sistema_midia::fat:
            return true;
        // A FUSE file system passing through to a disk of the computer, a phone over MTP, a
        // network share: their listing follows the order of whatever lies behind them.
        case sistema_midia::desconhecido:
            return false;
        case sistema_midia::exfat:
#ifdef Q_OS_WIN
            return true;
#else
            return pelo_statfs(caminho) == sistema_midia::exfat;
#endif
        case sistema_midia::ntfs:
        case sistema_midia::diferencia_caixa:
            return false;
    }
    return false;
}

}  // namespace korvan
