/*
 * Ejects the medium that holds a folder. On Windows the drive letter of the folder's root names
 * the volume. The volume is flushed, locked and dismounted, then released for removal and ejected
 * through device I/O controls, and a failure up to the dismount becomes a refusal carrying the
 * system's message. Elsewhere the folder's /dev device is resolved to a UDisks2 block object over
 * the system bus. Its file system is unmounted, then its drive is powered off. Bus errors that
 * mean nobody answers are told apart from refusals by the service.
 */
#include "platform/ejetar_midia.h"

#include <QStorageInfo>

#ifdef _WIN32
#include <windows.h>
#include <winioctl.h>

#include <QDir>
#include <string>
#else
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QVariantMap>
#endif

namespace korvan {

#ifdef _WIN32

namespace {

// Sends a control code with an optional input buffer and no output buffer; true when
// DeviceIoControl succeeds.
bool controlar(HANDLE volume, DWORD codigo, void* entrada = nullptr, DWORD tamanho = 0) {
    DWORD devolvidos = 0;
    return DeviceIoControl(volume, codigo, entrada, tamanho, nullptr, 0, &devolvidos, nullptr);
}

resultado_ejecao falha_windows() {
    return {situacao_ejecao::recusada, qt_error_string(static_cast<int>(GetLastError()))};
}

}  // namespace

resultado_ejecao ejetar_midia(const QString& pasta) {
    const QString raiz = QDir::toNativeSeparators(QStorageInfo(pasta).rootPath());
    // Only a lettered root such as "E:\" can be opened as a volume; a share root like
    // "\\server\share" has no ':' at index 1 and ends here.
    if (raiz.size() < 2 || raiz.at(1) != QLatin1Char(':'))
        return {situacao_ejecao::desconhecida, QString()};
    // For the root "E:\" this builds "\\.\E:", the volume device itself rather than its root
    // folder.
    const std::wstring nome = L"\\\\.\\" + raiz.left(2).toStdWString();
    HANDLE volume =
        CreateFileW(nome.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (volume == INVALID_HANDLE_VALUE) return falha_windows();
    // Another program with a file open on the volume keeps the lock away: that is a refusal.
    bool ok = FlushFileBuffers(volume) && controlar(volume, FSCTL_LOCK_VOLUME) &&
              controlar(volume, FSCTL_DISMOUNT_VOLUME);
    resultado_ejecao r = ok ? resultado_ejecao{} : falha_windows();
    // Once dismounted, the medium counts as ejected whatever follows: only the eject's own result
    // sets desligada, and the removal-prevention call's answer is not used.
    if (ok) {
        PREVENT_MEDIA_REMOVAL permitir{FALSE};
        controlar(volume, IOCTL_STORAGE_MEDIA_REMOVAL, &permitir, sizeof permitir);
        r.desligada = controlar(volume, IOCTL_STORAGE_EJECT_MEDIA);
    }
    CloseHandle(volume);
    return r;
}

#else

namespace {

const QString servico = QStringLiteral("org.freedesktop.UDisks2");
const QString prefixo = QStringLiteral("org.freedesktop.UDisks2.");
// Unmounting flushes what the kernel still holds for the medium, which can take a while.
constexpr int prazo_ms = 120000;

resultado_ejecao recusa(const QDBusError& erro) {
    // Some errors carry only a name, so the name is used when the message is empty.
    return {situacao_ejecao::recusada, erro.message().isEmpty() ? erro.name() : erro.message()};
}

// These error types mean no process answered for the service on the bus, so they map to
// sem_servico instead of a refusal.
bool sem_dono(const QDBusError& erro) {
    return erro.type() == QDBusError::ServiceUnknown || erro.type() == QDBusError::NoServer ||
           erro.type() == QDBusError::Disconnected || erro.type() == QDBusError::NoReply;
}

// Reads the block object's Drive property through the standard Properties interface; an invalid
// reply gives an empty path.
QDBusObjectPath drive_de(QDBusConnection& barramento, const QString& bloco) {
    QDBusInterface propriedades(servico, bloco, QStringLiteral("org.freedesktop.DBus.Properties"),
                                barramento);
    const QDBusReply<QDBusVariant> drive = propriedades.call(
        QStringLiteral("Get"), prefixo + QStringLiteral("Block"), QStringLiteral("Drive"));
    if (!drive.isValid()) return {};
    return qvariant_cast<QDBusObjectPath>(drive.value().variant());
}

}  // namespace

resultado_ejecao ejetar_dispositivo(const QString& dispositivo) {
    QDBusConnection barramento = QDBusConnection::systemBus();
    if (!barramento.isConnected())
        return {situacao_ejecao::sem_servico, barramento.lastError().message()};
    QDBusInterface gerente(servico, QStringLiteral("/org/freedesktop/UDisks2/Manager"),
                           prefixo + QStringLiteral("Manager"), barramento);
    // The device path goes under the key "path"; of the block objects returned, only the first is
    // used.
    const QVariantMap especificacao{{QStringLiteral("path"), dispositivo}};
    const QDBusReply<QList<QDBusObjectPath> > blocos =
        gerente.call(QStringLiteral("ResolveDevice"), especificacao, QVariantMap());
    if (!blocos.isValid()) {
        if (sem_dono(blocos.error()))
            return {situacao_ejecao::sem_servico, blocos.error().message()};
        return recusa(blocos.error());
    }
    if (blocos.value().isEmpty()) return {situacao_ejecao::desconhecida, dispositivo};
    const QString bloco = blocos.value().constFirst().path();

    QDBusInterface sistema(servico, bloco, prefixo + QStringLiteral("Filesystem"), barramento);
    // An unmount that flushes much data can outlast the default D-Bus call timeout.
    sistema.setTimeout(prazo_ms);
    const QDBusMessage desmontagem = sistema.call(QStringLiteral("Unmount"), QVariantMap());
    if (desmontagem.type() == QDBusMessage::ErrorMessage) return recusa(QDBusError(desmontagem));

    // Unmounted, the medium is safe to pull out; powering it off only puts its light out.
    resultado_ejecao r;
    const QDBusObjectPath drive = drive_de(barramento, bloco);
    // A block with no drive reports "/" as its Drive; the unmount alone is then the whole result,
    // with desligada false.
    if (drive.path().isEmpty() || drive.path() == QLatin1String("/")) return r;
    QDBusInterface unidade(servico, drive.path(), prefixo + QStringLiteral("Drive"), barramento);
    unidade.setTimeout(prazo_ms);
    // Only a plain reply counts as powered off; an error here still leaves the result ejetada.
    r.desligada = unidade.call(QStringLiteral("PowerOff"), QVariantMap()).type() ==
                  QDBusMessage::ReplyMessage;
    return r;
}

resultado_ejecao ejetar_midia(const QString& pasta) {
    const QString dispositivo = QString::fromLocal8Bit(QStorageInfo(pasta).device());
    // A FUSE medium names its image or its driver here: no disk service knows it.
    if (!dispositivo.startsWith(QLatin1String("/dev/")))
        return {situacao_ejecao::desconhecida, dispositivo};
    return ejetar_dispositivo(dispositivo);
}

#endif

}  // namespace korvan
