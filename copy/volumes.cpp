#include "copy/volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

#include "copy/disco.h"
#include "tracklist/funcoes.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

const QStringList tipos_recusados{// Pseudo file systems.
                                  "proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2",
                                  "securityfs", "debugfs", "tracefs", "pstore", "bpf", "mqueue",
                                  "hugetlbfs", "configfs", "fusectl", "autofs", "binfmt_misc",
                                  "efivarfs", "rpc_pipefs", "nsfs", "squashfs",
                                  // Optical media.
                                  "iso9660", "udf", "CDFS"};

// Folders of the system's own run-time mounts; removable media mounted under /run/media count.
const QStringList pastas_do_sistema{"/proc", "/sys", "/dev", "/run", "/var/run", "/var/lock"};

bool dentro_de(const QString& caminho, const QString& pasta) {
    return caminho == pasta || caminho.startsWith(pasta + QLatin1Char('/'));
}

bool pasta_do_sistema(const QString& raiz) {
    if (dentro_de(raiz, QStringLiteral("/run/media"))) return false;
    return std::any_of(pastas_do_sistema.begin(), pastas_do_sistema.end(),
                       [&](const QString& pasta) { return dentro_de(raiz, pasta); });
}

#ifdef Q_OS_WIN

bool removivel(const QStorageInfo& volume) {
    return GetDriveTypeW(reinterpret_cast<const wchar_t*>(
               QDir::toNativeSeparators(volume.rootPath()).utf16())) == DRIVE_REMOVABLE;
}

#else

// A block device is removable when the kernel says so, or when it hangs off a USB bus (USB
// sticks often say they are fixed disks). A partition asks its disk.
bool removivel(const QStorageInfo& volume) {
    const QString dispositivo = QString::fromLocal8Bit(volume.device());
    if (!dispositivo.startsWith(QStringLiteral("/dev/"))) return false;
    const QString nome = QFileInfo(QFileInfo(dispositivo).canonicalFilePath()).fileName();
    QString bloco = QFileInfo(QStringLiteral("/sys/class/block/") + nome).canonicalFilePath();
    if (bloco.isEmpty()) return false;
    if (QFileInfo::exists(bloco + QStringLiteral("/partition"))) bloco = QFileInfo(bloco).path();
    QFile marca(bloco + QStringLiteral("/removable"));
    const bool marcado = marca.open(QIODevice::ReadOnly) && marca.readAll().trimmed() == "1";
    return marcado || bloco.contains(QStringLiteral("/usb"));
}

#endif

volume_destino descrever(const QStorageInfo& volume) {
    return {volume.rootPath(), volume.name(), removivel(volume)};
}

}  // namespace

QString volume_destino::texto() const {
    const QString raiz_nativa = QDir::toNativeSeparators(raiz);
    // A label that is already the folder the volume is mounted on says nothing new.
    if (nome.isEmpty() || QFileInfo(raiz).fileName() == nome) return raiz_nativa;
    return raiz_nativa + QStringLiteral("  [") + nome + QLatin1Char(']');
}

bool volume_aceito(const QString& tipo, const QString& raiz, bool somente_leitura) {
    if (somente_leitura || tipos_recusados.contains(tipo, Qt::CaseInsensitive)) return false;
#ifdef Q_OS_WIN
    Q_UNUSED(raiz);
    return true;
#else
    return !pasta_do_sistema(raiz);
#endif
}

QVector<volume_destino> listar_volumes(const QString& obrigatorio) {
    QVector<volume_destino> volumes;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()) continue;
        if (!volume_aceito(QString::fromLatin1(v.fileSystemType()), v.rootPath(), v.isReadOnly()))
            continue;
        volumes.append(descrever(v));
    }
    if (!obrigatorio.isEmpty()) {
        const QStorageInfo proprio(obrigatorio);
        const bool listado =
            std::any_of(volumes.begin(), volumes.end(),
                        [&](const volume_destino& v) { return v.raiz == proprio.rootPath(); });
        if (proprio.isValid() && !listado) volumes.append(descrever(proprio));
    }
    std::stable_partition(volumes.begin(), volumes.end(),
                          [](const volume_destino& v) { return v.removivel; });
    return volumes;
}

QString raiz_volume(const QString& caminho) {
    const QStorageInfo volume(caminho);
    return volume.isValid() ? volume.rootPath() : QString();
}

QString texto_espaco_livre(const QString& caminho) {
    if (!tamanho_informado(caminho)) return QStringLiteral("\u2014");
    return formatar_tamanho(espaco_livre(caminho));
}
