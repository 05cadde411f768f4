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

const QStringList sistemas_pseudo{
    "proc",    "sysfs",   "devtmpfs",    "devpts",   "cgroup",     "cgroup2",   "securityfs",
    "debugfs", "tracefs", "pstore",      "bpf",      "mqueue",     "hugetlbfs", "configfs",
    "fusectl", "autofs",  "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs",      "squashfs"};
const QStringList midias_oticas{"iso9660", "udf", "CDFS"};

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

bool removivel(const montagem_volume& m) {
    return GetDriveTypeW(reinterpret_cast<const wchar_t*>(
               QDir::toNativeSeparators(m.raiz).utf16())) == DRIVE_REMOVABLE;
}

QVector<montagem_volume> montagens() {
    QVector<montagem_volume> lista;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        lista.append({QString::fromLocal8Bit(v.device()), v.rootPath(),
                      QString::fromLatin1(v.fileSystemType()), v.isReadOnly()});
    return lista;
}

#else

// A block device is removable when the kernel says so, or when it hangs off a USB bus (USB
// sticks often say they are fixed disks). A partition asks its disk.
bool removivel(const montagem_volume& m) {
    const QString& dispositivo = m.dispositivo;
    if (!dispositivo.startsWith(QStringLiteral("/dev/"))) return false;
    const QString nome = QFileInfo(QFileInfo(dispositivo).canonicalFilePath()).fileName();
    QString bloco = QFileInfo(QStringLiteral("/sys/class/block/") + nome).canonicalFilePath();
    if (bloco.isEmpty()) return false;
    if (QFileInfo::exists(bloco + QStringLiteral("/partition"))) bloco = QFileInfo(bloco).path();
    QFile marca(bloco + QStringLiteral("/removable"));
    const bool marcado = marca.open(QIODevice::ReadOnly) && marca.readAll().trimmed() == "1";
    return marcado || bloco.contains(QStringLiteral("/usb"));
}

// "\040" and the like, as the kernel writes blanks and other characters of a mount point.
QString sem_escapes(const QByteArray& campo) {
    QByteArray texto;
    for (int i = 0; i < campo.size(); ++i) {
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

// Every mount, read from the kernel's table: QStorageInfo::mountedVolumes() keeps one mount per
// device name, and every fusefat mount has the same one.
QVector<montagem_volume> montagens() {
    QVector<montagem_volume> lista;
    QFile tabela(QStringLiteral("/proc/self/mounts"));
    if (!tabela.open(QIODevice::ReadOnly)) return lista;
    for (const QByteArray& linha : tabela.readAll().split('\n')) {
        const QList<QByteArray> campos = linha.split(' ');
        if (campos.size() < 4) continue;
        const bool ro = campos[3].split(',').contains("ro");
        lista.append(
            {sem_escapes(campos[0]), sem_escapes(campos[1]), QString::fromLatin1(campos[2]), ro});
    }
    return lista;
}

#endif

volume_destino descrever(const montagem_volume& m) {
    return {m.raiz, QStorageInfo(m.raiz).name(), removivel(m)};
}

}  // namespace

QString volume_destino::texto() const {
    const QString raiz_nativa = QDir::toNativeSeparators(raiz);
    // A label that is already the folder the volume is mounted on says nothing new.
    if (nome.isEmpty() || QFileInfo(raiz).fileName() == nome) return raiz_nativa;
    return raiz_nativa + QStringLiteral("  [") + nome + QLatin1Char(']');
}

bool volume_aceito(const QString& tipo, const QString& raiz, bool somente_leitura) {
    if (somente_leitura || sistemas_pseudo.contains(tipo, Qt::CaseInsensitive) ||
        midias_oticas.contains(tipo, Qt::CaseInsensitive))
        return false;
#ifdef Q_OS_WIN
    Q_UNUSED(raiz);
    return true;
#else
    return !pasta_do_sistema(raiz);
#endif
}

QVector<volume_destino> listar_volumes(const QString& obrigatorio) {
    QVector<volume_destino> volumes;
    const auto listado = [&](const QString& raiz) {
        return std::any_of(volumes.begin(), volumes.end(),
                           [&](const volume_destino& v) { return v.raiz == raiz; });
    };
    for (const montagem_volume& m : montagens()) {
        if (!volume_aceito(m.tipo, m.raiz, m.somente_leitura) || listado(m.raiz)) continue;
        const QStorageInfo volume(m.raiz);
        if (volume.isValid() && volume.isReady()) volumes.append(descrever(m));
    }
    if (!obrigatorio.isEmpty()) {
        const QStorageInfo proprio(obrigatorio);
        if (proprio.isValid() && !listado(proprio.rootPath()))
            volumes.append(
                descrever({QString::fromLocal8Bit(proprio.device()), proprio.rootPath(),
                           QString::fromLatin1(proprio.fileSystemType()), proprio.isReadOnly()}));
    }
    std::stable_partition(volumes.begin(), volumes.end(),
                          [](const volume_destino& v) { return v.removivel; });
    return volumes;
}

QStringList pontos_montagem() {
    QStringList raizes;
    for (const montagem_volume& m : montagens()) raizes << m.raiz;
    return raizes;
}

QString raiz_volume(const QString& caminho) {
    const QStorageInfo volume(caminho);
    return volume.isValid() ? volume.rootPath() : QString();
}

QString texto_espaco_livre(const QString& caminho) {
    if (!tamanho_informado(caminho)) return QStringLiteral("\u2014");
    return formatar_tamanho(espaco_livre(caminho));
}

montagem_volume montagem_do_caminho(const QString& caminho) {
    const QString alvo = QFileInfo(caminho).canonicalFilePath();
    montagem_volume achada;
    if (alvo.isEmpty()) return achada;
    // The last mount of the longest mount point that holds the path: a later mount on the same
    // folder hides the earlier ones.
    for (const montagem_volume& m : montagens()) {
        const bool contem = alvo == m.raiz || m.raiz == QLatin1String("/") ||
                            alvo.startsWith(m.raiz + QLatin1Char('/'));
        if (contem && m.raiz.size() >= achada.raiz.size()) achada = m;
    }
    return achada;
}
