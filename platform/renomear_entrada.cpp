#include "platform/renomear_entrada.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/mensagem_sistema.h"

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#else
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <unordered_set>
#endif

namespace korvan {

#ifdef Q_OS_WIN

resultado_renomeacao renomear_entrada(const QString& de, const QString& para) {
    if (QFileInfo::exists(para)) return {situacao_renomeacao::destino_existe, QString()};
    const std::wstring origem = QDir::toNativeSeparators(de).toStdWString();
    const std::wstring destino = QDir::toNativeSeparators(para).toStdWString();
    if (MoveFileExW(origem.c_str(), destino.c_str(), 0)) return {};
    const DWORD erro = GetLastError();
    const QString texto = qt_error_string(static_cast<int>(erro));
    switch (erro) {
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_ACCESS_DENIED:
            return {situacao_renomeacao::presa, texto};
        case ERROR_ALREADY_EXISTS:
        case ERROR_FILE_EXISTS:
            return {situacao_renomeacao::destino_existe, texto};
        default:
            return {situacao_renomeacao::falha_meio, texto};
    }
}

#else

namespace {

resultado_renomeacao pelo_erro(int erro) {
    const QString texto = mensagem_do_sistema(erro);
    switch (erro) {
        case EBUSY:
        case EACCES:
        case EPERM:
        case ETXTBSY:
            return {situacao_renomeacao::presa, texto};
        case EEXIST:
        case ENOTEMPTY:
            return {situacao_renomeacao::destino_existe, texto};
        default:
            return {situacao_renomeacao::falha_meio, texto};
    }
}

#ifdef Q_OS_LINUX
// The devices whose file system refused RENAME_NOREPLACE (FUSE drivers that do not know it).
// Asking again would cost each rename one more search of the folder for the new name.
class sem_troca_atomica {
  public:
    bool contem(dev_t dispositivo) {
        const std::lock_guard<std::mutex> trava(mutex_);
        return dispositivos_.count(dispositivo) != 0;
    }
    void incluir(dev_t dispositivo) {
        const std::lock_guard<std::mutex> trava(mutex_);
        dispositivos_.insert(dispositivo);
    }

  private:
    std::mutex mutex_;
    std::unordered_set<dev_t> dispositivos_;
};

sem_troca_atomica& recusam_noreplace() {
    static sem_troca_atomica recusam;
    return recusam;
}

dev_t dispositivo_da_pasta(const QByteArray& caminho) {
    const int barra = caminho.lastIndexOf('/');
    const QByteArray pasta = barra < 0    ? QByteArray(".")
                             : barra == 0 ? QByteArray("/")
                                          : caminho.left(barra);
    struct stat info {};
    return ::stat(pasta.constData(), &info) == 0 ? info.st_dev : 0;
}

// 1 when done, 0 when the file system cannot refuse to replace, -1 with errno set.
int renomear_sem_substituir(const QByteArray& de, const QByteArray& para) {
    const dev_t dispositivo = dispositivo_da_pasta(para);
    if (recusam_noreplace().contem(dispositivo)) return 0;
    if (::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, para.constData(), RENAME_NOREPLACE) == 0)
        return 1;
    if (errno != EINVAL) return -1;
    recusam_noreplace().incluir(dispositivo);
    return 0;
}
#else
int renomear_sem_substituir(const QByteArray&, const QByteArray&) {
    return 0;
}
#endif

}  // namespace

resultado_renomeacao renomear_entrada(const QString& de, const QString& para) {
    const QByteArray origem = QFile::encodeName(de);
    const QByteArray destino = QFile::encodeName(para);
    const int atomica = renomear_sem_substituir(origem, destino);
    if (atomica > 0) return {};
    if (atomica < 0) return pelo_erro(errno);
    // rename() replaces an entry at the new name, so it is looked for first: once, since on a
    // FUSE medium every look for a missing name searches the whole folder. The folders moved
    // between are the program's own while it works.
    struct stat info {};
    if (::lstat(destino.constData(), &info) == 0)
        return {situacao_renomeacao::destino_existe, QString()};
    if (std::rename(origem.constData(), destino.constData()) == 0) return {};
    return pelo_erro(errno);
}

#endif

}  // namespace korvan
