#include "copy/disco.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {

// The path without the characters of code 32 or less at either end.
QString sem_brancos_nas_pontas(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= 32) ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= 32) --fim;
    return texto.mid(inicio, fim - inicio);
}

// The volume that holds the path, or an invalid one. On Windows the first character is taken as
// the drive letter.
QStorageInfo volume_do_caminho(const QString& caminho) {
    const QString limpo = sem_brancos_nas_pontas(caminho);
    if (limpo.isEmpty()) return QStorageInfo();
#ifdef Q_OS_WIN
    if (limpo.startsWith(QLatin1Char('\\'))) return QStorageInfo();
    return QStorageInfo(limpo.left(1) + QStringLiteral(":\\"));
#else
    return QStorageInfo(limpo);
#endif
}

#ifdef Q_OS_WIN

bool aberto_por_outro(const QString& caminho) {
    const HANDLE alca = CreateFileW(reinterpret_cast<const wchar_t*>(caminho.utf16()), GENERIC_READ,
                                    0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (alca == INVALID_HANDLE_VALUE) return true;
    CloseHandle(alca);
    return false;
}

#else

bool aberto_por_outro(const QString& caminho) {
    // Non-blocking, so that a named pipe in the list cannot hang the test.
    const int fd = ::open(QFile::encodeName(caminho).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return true;
    // The kernel refuses a read lease while any process has the file open for writing. Other
    // refusals (a file of another user, a file system without leases) say nothing about writers.
    const bool escrito = ::fcntl(fd, F_SETLEASE, F_RDLCK) != 0 && errno == EAGAIN;
    if (!escrito) ::fcntl(fd, F_SETLEASE, F_UNLCK);
    ::close(fd);
    return escrito;
}

#endif

}  // namespace

bool arquivo_em_uso(const QString& caminho) {
    const QFileInfo info(caminho);
    if (!info.exists() || info.isDir()) return false;
    return aberto_por_outro(caminho);
}

qint64 espaco_livre(const QString& caminho) {
    const QStorageInfo volume = volume_do_caminho(caminho);
    if (!volume.isValid() || !volume.isReady()) return -1;
    return volume.bytesFree();
}

bool tamanho_informado(const QString& caminho) {
    const QStorageInfo volume = volume_do_caminho(caminho);
    if (!volume.isValid() || !volume.isReady()) return true;
    return volume.bytesTotal() > 0;
}
