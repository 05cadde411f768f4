/*
 * Lists mounted volumes and answers two questions about them: which mount holds a path, and
 * whether a mount's device can be pulled out. On Linux the list comes from the kernel's mount
 * table, with its octal escapes undone. On Windows it comes from QStorageInfo. Paths and devices
 * are resolved through links before they are compared.
 */
#include "platform/montagens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace korvan {

namespace {

#ifndef Q_OS_WIN
// "\040" and the like, as the kernel writes blanks and other characters of a mount point.
QString sem_escapes(const QByteArray& campo) {
    QByteArray texto;
    for (int i = 0; i < campo.size(); ++i) {
        // An escape is a backslash and three octal digits: "\040" gives toInt(..., 8) = 32, a
        // blank, and the three digits are then skipped.
        if (campo[i] == '\\' && i + 3 < campo.size()) {
            bool ok = false;
            const int codigo = campo.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                texto.append(char(codigo));
                i += 3;
                continue;
            }
        }
        texto.append(campo[i]);
    }
    return QString::fromLocal8Bit(texto);
}
#endif

}  // namespace

#ifdef Q_OS_WIN

QVector<montagem> montagens_do_sistema() {
    QVector<montagem> lista;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        lista.append({QString::fromLocal8Bit(v.device()), v.rootPath(),
                      QString::fromLatin1(v.fileSystemType()), v.isReadOnly()});
    return lista;
}

bool montagem_removivel(const montagem& m) {
    return GetDriveTypeW(reinterpret_cast<const wchar_t*>(
               QDir::toNativeSeparators(m.raiz).utf16())) == DRIVE_REMOVABLE;
}

#else

QVector<montagem> montagens_do_sistema() {
    QVector<montagem> lista;
    QFile tabela(QStringLiteral("/proc/self/mounts"));
    if (!tabela.open(QIODevice::ReadOnly)) return lista;
    // Each line holds the device, mount point, type and options, separated by blanks. The empty
    // piece after the last newline has fewer than four fields and is skipped.
    for (const QByteArray& linha : tabela.readAll().split('\n')) {
        const QList<QByteArray> campos = linha.split(' ');
        if (campos.size() < 4) continue;
        const bool ro = campos[3].split(',').contains("ro");
        lista.append(
            {sem_escapes(campos[0]), sem_escapes(campos[1]), QString::fromLatin1(campos[2]), ro});
    }
    return lista;
}

// A partition asks its disk.
bool montagem_removivel(const montagem& m) {
    const QString& dispositivo = m.dispositivo;
    if (!dispositivo.startsWith(QStringLiteral("/dev/"))) return false;
    // A link such as one under /dev/disk resolves to the device node, whose file name (e.g.
    // "sdb1") names its entry under /sys/class/block.
    const QString nome = QFileInfo(QFileInfo(dispositivo).canonicalFilePath()).fileName();
    QString bloco = QFileInfo(QStringLiteral("/sys/class/block/") + nome).canonicalFilePath();
    if (bloco.isEmpty()) return false;
    // A partition's entry has a "partition" file and sits inside its disk's folder, so the parent
    // folder is the whole disk, whose removable flag and bus path are the ones read.
    if (QFileInfo::exists(bloco + QStringLiteral("/partition"))) bloco = QFileInfo(bloco).path();
    QFile marca(bloco + QStringLiteral("/removable"));
    const bool marcado = marca.open(QIODevice::ReadOnly) && marca.readAll().trimmed() == "1";
    return marcado || bloco.contains(QStringLiteral("/usb"));
}

#endif

montagem montagem_do_caminho(const QString& caminho) {
    const QString alvo = QFileInfo(caminho).canonicalFilePath();
    montagem achada;
    if (alvo.isEmpty()) return achada;
    for (const montagem& m : montagens_do_sistema()) {
        // A root of "/" holds every path, and the added slash keeps "/media/a" from holding
        // "/media/ab". With >=, a later mount on the same root replaces an earlier one, and the
        // empty starting root lets "/" match first.
        const bool contem = alvo == m.raiz || m.raiz == QLatin1String("/") ||
                            alvo.startsWith(m.raiz + QLatin1Char('/'));
        if (contem && m.raiz.size() >= achada.raiz.size()) achada = m;
    }
    return achada;
}

}  // namespace korvan
