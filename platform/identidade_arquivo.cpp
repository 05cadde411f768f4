/*
 * Builds a file identity from the system. On Windows it comes from GetFileInformationByHandle, on
 * a handle taken from a C descriptor or opened on the path; elsewhere it comes from fstat or stat.
 * Any failure gives the default identity, whose size of -1 marks it unknown. The modification time
 * is turned into nanoseconds on both sides.
 */
#include "platform/identidade_arquivo.h"

#include <QFile>

#include "platform/caminhos.h"

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace korvan {

namespace {

#ifdef Q_OS_WIN

quint64 juntar(DWORD alto, DWORD baixo) {
    // For alto 1 and baixo 5 this gives 4294967301, that is 1 << 32 plus 5.
    return (static_cast<quint64>(alto) << 32) | baixo;
}

identidade_arquivo da_alca(HANDLE alca) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (alca == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(alca, &info)) return {};
    // The last write in units of 100 ns.
    const quint64 escrita =
        juntar(info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime);
    // The 100 ns count times 100 gives nanoseconds counted from the FILETIME epoch, so these
    // values compare only with other Windows identities.
    return {info.dwVolumeSerialNumber, juntar(info.nFileIndexHigh, info.nFileIndexLow),
            static_cast<qint64>(juntar(info.nFileSizeHigh, info.nFileSizeLow)),
            static_cast<qint64>(escrita) * 100};
}

#else

identidade_arquivo de_stat(const struct stat& info) {
    return {static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino),
            static_cast<qint64>(info.st_size),
            static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

#endif

}  // namespace

identidade_arquivo identidade_do_descritor(int descritor) {
#ifdef Q_OS_WIN
    return da_alca(reinterpret_cast<HANDLE>(_get_osfhandle(descritor)));
#else
    struct stat info {};
    return ::fstat(descritor, &info) == 0 ? de_stat(info) : identidade_arquivo{};
#endif
}

identidade_arquivo identidade_do_caminho(const QString& caminho) {
#ifdef Q_OS_WIN
    // Asking for no access at all: another program's handle without sharing does not stand in
    // the way.
    const HANDLE alca =
        CreateFileW(reinterpret_cast<const wchar_t*>(caminho_sistema(caminho).utf16()), 0,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const identidade_arquivo identidade = da_alca(alca);
    if (alca != INVALID_HANDLE_VALUE) CloseHandle(alca);
    return identidade;
#else
    struct stat info {};
    return ::stat(QFile::encodeName(caminho).constData(), &info) == 0 ? de_stat(info)
                                                                      : identidade_arquivo{};
#endif
}

}  // namespace korvan
