#include "platform/sondagem_origem.h"

#include <QFile>

#include "platform/tabela_sistemas.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <QFileInfo>

#include "platform/caminhos.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace korvan {

#ifdef Q_OS_WIN

bool aberto_sem_partilha(const QString& caminho) {
    const HANDLE alca =
        CreateFileW(reinterpret_cast<const wchar_t*>(caminho_sistema(caminho).utf16()),
                    GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (alca == INVALID_HANDLE_VALUE) return true;
    CloseHandle(alca);
    return false;
}

estado_origem sondagem_origens::sondar(const QString& caminho) {
    estado_origem r;
    const QFileInfo info(caminho);
    r.existe = !caminho.isEmpty() && info.exists() && !info.isDir();
    r.comum = r.existe && info.isFile();
    if (r.comum) r.tamanho = info.size();
    r.em_uso = r.comum && aberto_sem_partilha(caminho);
    return r;
}

#else

bool escrito_por_outro(int fd) {
    return ::fcntl(fd, F_SETLEASE, F_RDLCK) != 0 && errno == EAGAIN;
}

bool tipo_sistema_pseudo(unsigned long tipo) {
    const tipo_sistema* conhecido = tipo_pelo_magico(tipo);
    return conhecido && conhecido->papel == papel_sistema::pseudo;
}

namespace {

// Reading ahead is asked only of the kernel's own disk file systems: a FUSE daemon or a network
// share that serves its reads one at a time could be held by them.
bool le_adiante(unsigned long tipo) {
    const tipo_sistema* conhecido = tipo_pelo_magico(tipo);
    return conhecido && conhecido->papel == papel_sistema::disco_do_nucleo;
}

}  // namespace

estado_origem sondagem_origens::sondar(const QString& caminho) {
    estado_origem r;
    if (caminho.isEmpty()) return r;
    const QByteArray nome = QFile::encodeName(caminho);
    struct stat info {};
    if (::stat(nome.constData(), &info) != 0) return r;
    r.existe = !S_ISDIR(info.st_mode);
    // A pipe or a device is never opened: opening one may block or act on the device.
    if (!S_ISREG(info.st_mode)) return r;
    const auto dispositivo = static_cast<quint64>(info.st_dev);
    auto sistema = sistema_por_dispositivo_.find(dispositivo);
    if (sistema == sistema_por_dispositivo_.end()) {
        struct statfs dados {};
        const unsigned long tipo =
            ::statfs(nome.constData(), &dados) == 0 ? static_cast<unsigned long>(dados.f_type) : 0;
        sistema = sistema_por_dispositivo_.emplace(dispositivo, tipo).first;
    }
    r.comum = !tipo_sistema_pseudo(sistema->second);
    if (!r.comum) return r;
    r.tamanho = static_cast<qint64>(info.st_size);
    const int fd = ::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int erro = errno;
        r.legivel = erro != EACCES && erro != EPERM;
        // A file that cannot be opened for another reason than its permissions is taken as in
        // use; one gone since the stat is not.
        r.em_uso = r.legivel && erro != ENOENT && erro != ENOTDIR;
        return r;
    }
    r.em_uso = escrito_por_outro(fd);
    // Large files are read ahead by the copy itself as it goes.
    constexpr off_t maior_antecipado = off_t(1) << 20;
    if (!r.em_uso && info.st_size <= maior_antecipado && info.st_size <= antecipar_ &&
        le_adiante(sistema->second)) {
        ::posix_fadvise(fd, 0, info.st_size, POSIX_FADV_WILLNEED);
        antecipar_ -= info.st_size;
    }
    ::close(fd);
    return r;
}

#endif

}  // namespace korvan
