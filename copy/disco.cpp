#include "copy/disco.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "platform/caminhos.h"
#include "platform/sondagem_origem.h"
#include "tracklist/faixa.h"

namespace korvan {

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
    return aberto_sem_partilha(caminho);
}

#else

bool aberto_por_outro(const QString& caminho) {
    // Non-blocking, so that a named pipe in the list cannot hang the test.
    const int fd = ::open(QFile::encodeName(caminho).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // A missing file is not in use, nor one this user may not read (that is a reason of its
    // own, see arquivo_legivel); one that cannot be opened otherwise is.
    if (fd < 0) return errno != ENOENT && errno != ENOTDIR && errno != EACCES && errno != EPERM;
    const bool escrito = escrito_por_outro(fd);
    ::close(fd);
    return escrito;
}

bool sistema_pseudo(const QByteArray& caminho) {
    struct statfs info {};
    return ::statfs(caminho.constData(), &info) == 0 &&
           tipo_sistema_pseudo(static_cast<unsigned long>(info.f_type));
}

#endif

}  // namespace

#ifndef Q_OS_WIN
bool descritor_em_sistema_pseudo(int fd) {
    struct statfs info {};
    return ::fstatfs(fd, &info) == 0 &&
           tipo_sistema_pseudo(static_cast<unsigned long>(info.f_type));
}
#endif

bool arquivo_em_uso(const QString& caminho) {
#ifdef Q_OS_WIN
    const QFileInfo info(caminho);
    if (!info.exists() || info.isDir()) return false;
#endif
    // A folder opens too, and refuses a lease without saying anything of writers.
    return aberto_por_outro(caminho);
}

bool arquivo_legivel(const QString& caminho) {
#ifdef Q_OS_WIN
    Q_UNUSED(caminho);
    return true;
#else
    const int fd = ::open(QFile::encodeName(caminho).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno != EACCES && errno != EPERM;
#endif
}

qint64 espaco_livre(const QString& caminho) {
    const QStorageInfo volume = volume_do_caminho(caminho);
    if (!volume.isValid() || !volume.isReady()) return -1;
    return volume.bytesAvailable();
}

bool tamanho_informado(const QString& caminho) {
    const QStorageInfo volume = volume_do_caminho(caminho);
    if (!volume.isValid() || !volume.isReady()) return true;
    return volume.bytesTotal() > 0;
}

bool arquivo_comum(const QString& caminho) {
#ifdef Q_OS_WIN
    return QFileInfo(caminho).isFile();
#else
    const QByteArray nome = QFile::encodeName(caminho);
    struct stat info {};
    return ::stat(nome.constData(), &info) == 0 && S_ISREG(info.st_mode) && !sistema_pseudo(nome);
#endif
}

qint64 unidade_alocacao(const QString& caminho) {
#ifdef Q_OS_WIN
    DWORD setores = 0, bytes = 0, livres = 0, total = 0;
    const QString raiz = QStorageInfo(caminho).rootPath();
    if (!GetDiskFreeSpaceW(reinterpret_cast<const wchar_t*>(raiz.utf16()), &setores, &bytes,
                           &livres, &total))
        return 0;
    return qint64(setores) * bytes;
#else
    struct statvfs info {};
    if (::statvfs(QFile::encodeName(sem_brancos_nas_pontas(caminho)).constData(), &info) != 0)
        return 0;
    return static_cast<qint64>(info.f_frsize ? info.f_frsize : info.f_bsize);
#endif
}

qint64 espaco_ocupado(qint64 tamanho, qint64 unidade) {
    if (unidade <= 0 || tamanho <= 0) return std::max<qint64>(tamanho, 0);
    return (tamanho + unidade - 1) / unidade * unidade;
}

std::optional<quint64> dispositivo_de(const QString& caminho) {
#ifdef Q_OS_WIN
    const QStorageInfo volume(caminho);
    if (!volume.isValid() || !QFileInfo(caminho).isDir()) return std::nullopt;
    return qHash(volume.device());
#else
    struct stat info {};
    if (::stat(QFile::encodeName(caminho).constData(), &info) != 0) return std::nullopt;
    return static_cast<quint64>(info.st_dev);
#endif
}

bool remocao_de_aberto_sem_rastro([[maybe_unused]] const QString& pasta) {
#ifdef Q_OS_WIN
    return false;
#else
    constexpr unsigned long fuse = 0x65735546UL;
    struct statfs info {};
    return ::statfs(QFile::encodeName(pasta).constData(), &info) == 0 &&
           static_cast<unsigned long>(info.f_type) != fuse;
#endif
}

avaliacao_espaco avaliar_espaco(const QStringList& faixas, const QString& destino) {
    avaliacao_espaco a;
    if (!tamanho_informado(destino)) {
        a.conhecido = false;
        return a;
    }
    const qint64 unidade = unidade_alocacao(destino);
    for (const QString& faixa : faixas)
        a.necessario +=
            espaco_ocupado(QFileInfo(campo_da_faixa(faixa, campo_faixa::caminho)).size(), unidade);
    a.livre = espaco_livre(destino);
    return a;
}

}  // namespace korvan
