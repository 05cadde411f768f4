#include "platform/leitura_segura.h"

#include <QFile>
#include <QFileInfo>

#include "platform/descritor.h"
#include "platform/mensagem_sistema.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace korvan {

namespace {

QString texto_nao_regular(const QString& caminho) {
    return QStringLiteral("%1 is not a regular file").arg(caminho);
}

QString texto_grande_demais(const QString& caminho, qint64 limite) {
    return QStringLiteral("%1 is larger than %2 bytes").arg(caminho).arg(limite);
}

std::optional<QByteArray> recusar(const QString& motivo, QString* erro) {
    if (erro) *erro = motivo;
    return std::nullopt;
}

// Through Qt: the program's resources, and platforms without FIFOs in the file system.
std::optional<QByteArray> ler_por_qfile(const QString& caminho, qint64 limite, QString* erro) {
    if (!caminho.startsWith(QLatin1Char(':')) && !QFileInfo(caminho).isFile())
        return recusar(texto_nao_regular(caminho), erro);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) return recusar(arquivo.errorString(), erro);
    QByteArray bytes = arquivo.read(limite + 1);
    if (bytes.size() > limite) return recusar(texto_grande_demais(caminho, limite), erro);
    return bytes;
}

#ifdef Q_OS_UNIX
QString texto_sistema(const QString& caminho, int codigo) {
    return QStringLiteral("%1: %2").arg(caminho, mensagem_do_sistema(codigo));
}

// Reads up to "limite" + 1 bytes, so that a file that grew past the limit is seen.
bool ler_tudo(int fd, qint64 limite, QByteArray* bytes) {
    char bloco[16384];
    while (bytes->size() <= limite) {
        const ssize_t lidos = ::read(fd, bloco, sizeof bloco);
        if (lidos == 0) return true;
        if (lidos < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes->append(bloco, static_cast<qsizetype>(lidos));
    }
    return true;
}
#endif

}  // namespace

std::optional<QByteArray> ler_arquivo_regular(const QString& caminho, qint64 limite,
                                              QString* erro) {
#ifdef Q_OS_UNIX
    if (caminho.startsWith(QLatin1Char(':'))) return ler_por_qfile(caminho, limite, erro);
    // Without O_NONBLOCK the open of a FIFO waits for a writer; the type is checked on the open
    // descriptor, so nothing can be swapped in between.
    const descritor d(::open(QFile::encodeName(caminho).constData(),
                             O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (d.fd() < 0) return recusar(texto_sistema(caminho, errno), erro);
    struct stat estado {};
    if (::fstat(d.fd(), &estado) != 0) return recusar(texto_sistema(caminho, errno), erro);
    if (!S_ISREG(estado.st_mode)) return recusar(texto_nao_regular(caminho), erro);
    if (estado.st_size > limite) return recusar(texto_grande_demais(caminho, limite), erro);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(estado.st_size));
    if (!ler_tudo(d.fd(), limite, &bytes)) return recusar(texto_sistema(caminho, errno), erro);
    if (bytes.size() > limite) return recusar(texto_grande_demais(caminho, limite), erro);
    return bytes;
#else
    return ler_por_qfile(caminho, limite, erro);
#endif
}

}  // namespace korvan
