#include "copy/copia_arquivo.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "copy/disco.h"

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace korvan {

namespace {

// The few file primitives the copy needs, over the system's descriptors.
#ifdef Q_OS_WIN
using tamanho_es = int;
int abrir_fd(const QString& caminho, int modos) {
    return ::_wopen(reinterpret_cast<const wchar_t*>(caminho.utf16()), modos | _O_BINARY,
                    _S_IREAD | _S_IWRITE);
}
qint64 ler_fd(int fd, char* dados, qint64 tamanho) {
    return ::_read(fd, dados, static_cast<unsigned>(tamanho));
}
qint64 gravar_fd(int fd, const char* dados, qint64 tamanho) {
    return ::_write(fd, dados, static_cast<unsigned>(tamanho));
}
bool descarregar_fd(int fd) {
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
}
int fechar_fd(int fd) {
    return ::_close(fd);
}
qint64 tamanho_fd(int fd) {
    struct _stat64 info {};
    return ::_fstat64(fd, &info) == 0 ? info.st_size : -1;
}
constexpr int modo_leitura = _O_RDONLY;
constexpr int modo_escrita = _O_WRONLY | _O_CREAT | _O_TRUNC;
#else
int abrir_fd(const QString& caminho, int modos) {
    int fd;
    do {
        fd = ::open(QFile::encodeName(caminho).constData(), modos | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}
qint64 ler_fd(int fd, char* dados, qint64 tamanho) {
    ssize_t n;
    do {
        n = ::read(fd, dados, static_cast<size_t>(tamanho));
    } while (n < 0 && errno == EINTR);
    return n;
}
qint64 gravar_fd(int fd, const char* dados, qint64 tamanho) {
    ssize_t n;
    do {
        n = ::write(fd, dados, static_cast<size_t>(tamanho));
    } while (n < 0 && errno == EINTR);
    return n;
}
bool descarregar_fd(int fd) {
    return ::fsync(fd) == 0;
}
int fechar_fd(int fd) {
    return ::close(fd);
}
qint64 tamanho_fd(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? info.st_size : -1;
}
// Without blocking: a pipe given as a source must not hang the copy before it is refused.
constexpr int modo_leitura = O_RDONLY | O_NONBLOCK | O_NOCTTY;
constexpr int modo_escrita = O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY;
#endif

// Closes the descriptor at the end of its scope, whatever path leaves it.
class descritor {
  public:
    explicit descritor(int fd) : fd_(fd) {}
    ~descritor() {
        if (fd_ >= 0) fechar_fd(fd_);
    }
    descritor(const descritor&) = delete;
    descritor& operator=(const descritor&) = delete;
    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now, reporting the error a late write-back may only give here.
    bool fechar() {
        const int fd = fd_;
        fd_ = -1;
        return fechar_fd(fd) == 0;
    }

  private:
    int fd_;
};

// A buffer aligned for reads that bypass the page cache.
struct bloco_alinhado {
    std::unique_ptr<char, void (*)(void*)> dados{nullptr, std::free};
    bloco_alinhado() {
        void* p = nullptr;
#ifdef Q_OS_WIN
        p = std::malloc(tamanho_bloco_copia);
#else
        if (::posix_memalign(&p, 4096, tamanho_bloco_copia) != 0) p = nullptr;
#endif
        if (!p) throw std::bad_alloc();
        dados.reset(static_cast<char*>(p));
    }
    char* get() const {
        return dados.get();
    }
};

// The source failed, not the medium: it ended early or grew (no error text), or a read failed.
struct falha_origem {
    QString erro;
};

constexpr QFile::Permissions escrita_de_alguem =
    QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

// True when both paths name one file, so that writing the destination would destroy the source.
bool mesmo_arquivo(const QString& a, const QString& b) {
    std::error_code erro;
    return std::filesystem::equivalent(QFileInfo(a).filesystemFilePath(),
                                       QFileInfo(b).filesystemFilePath(), erro);
}

QString erro_atual() {
    return texto_erro_sistema(errno);
}

// Writes all of the bytes; a write that stores nothing is a full medium.
void gravar_tudo(int fd, const char* dados, qint64 tamanho, const QString& origem,
                 const QString& destino) {
    while (tamanho > 0) {
        const qint64 n = gravar_fd(fd, dados, tamanho);
        if (n <= 0)
            throw erro_copia(origem, destino, n < 0 ? erro_atual() : texto_erro_sistema(ENOSPC));
        dados += n;
        tamanho -= n;
    }
}

// Reads "tamanho" bytes at the current position; fewer only at the end of the file.
qint64 ler_tudo(int fd, char* dados, qint64 tamanho) {
    qint64 lidos = 0;
    while (lidos < tamanho) {
        const qint64 n = ler_fd(fd, dados + lidos, tamanho - lidos);
        if (n < 0) return -1;
        if (n == 0) break;
        lidos += n;
    }
    return lidos;
}

// Starts writing a block to the medium at once instead of leaving it in memory until the flush,
// so that the medium works while the next block is read. Only a hint: errors surface at the
// flush.
void iniciar_gravacao([[maybe_unused]] int fd, [[maybe_unused]] qint64 posicao,
                      [[maybe_unused]] qint64 tamanho) {
#ifdef Q_OS_LINUX
    ::sync_file_range(fd, posicao, tamanho, SYNC_FILE_RANGE_WRITE);
#endif
}

// Moves one block inside the kernel when the two files allow it: no copy through this program's
// memory. -1 when they do not (different file systems, an old kernel); the caller then reads and
// writes, which also tells a failing source from a failing medium.
qint64 copiar_no_kernel([[maybe_unused]] int fonte, [[maybe_unused]] int alvo,
                        [[maybe_unused]] qint64 tamanho) {
#ifdef Q_OS_LINUX
    ssize_t n;
    do {
        n = ::copy_file_range(fonte, nullptr, alvo, nullptr, static_cast<size_t>(tamanho), 0);
    } while (n < 0 && errno == EINTR);
    return n;
#else
    return -1;
#endif
}

void transferir(int fonte, int alvo, qint64 tamanho, const QString& origem,
                const QString& destino) {
    std::unique_ptr<char[]> bloco;
    bool no_kernel = true;
    qint64 copiados = 0;
    while (copiados < tamanho) {
        const qint64 pedido = std::min(tamanho_bloco_copia, tamanho - copiados);
        qint64 n = no_kernel ? copiar_no_kernel(fonte, alvo, pedido) : -1;
        if (n < 0) {
            no_kernel = false;
            if (!bloco) bloco.reset(new char[static_cast<size_t>(tamanho_bloco_copia)]);
            n = ler_fd(fonte, bloco.get(), pedido);
            if (n < 0) throw falha_origem{erro_atual()};
            if (n > 0) gravar_tudo(alvo, bloco.get(), n, origem, destino);
        }
        // The source holds fewer bytes than when it was opened.
        if (n == 0) throw falha_origem{QString()};
        iniciar_gravacao(alvo, copiados, n);
        copiados += n;
    }
    // Bytes added while the copy ran would be missing from it.
    if (tamanho_fd(fonte) != tamanho) throw falha_origem{QString()};
}

#ifndef Q_OS_WIN

// True when some of the file's pages are still in memory, so that reading it would not ask the
// medium. A file that cannot be mapped is taken as read from the medium.
bool paginas_em_memoria(int fd, qint64 tamanho) {
    if (tamanho <= 0) return false;
    void* mapa = ::mmap(nullptr, static_cast<size_t>(tamanho), PROT_READ, MAP_SHARED, fd, 0);
    if (mapa == MAP_FAILED) return false;
    const long pagina = ::sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> presentes(static_cast<size_t>((tamanho + pagina - 1) / pagina));
    const bool alguma = ::mincore(mapa, static_cast<size_t>(tamanho), presentes.data()) == 0 &&
                        std::any_of(presentes.begin(), presentes.end(),
                                    [](unsigned char p) { return (p & 1) != 0; });
    ::munmap(mapa, static_cast<size_t>(tamanho));
    return alguma;
}

#endif

// Opens the written file for reading from the medium itself: its pages are dropped from memory,
// and where they cannot be the file is read past the page cache.
int abrir_do_meio(const QString& destino, qint64 tamanho) {
    const int leitura = abrir_fd(destino, O_RDONLY);
#ifndef Q_OS_WIN
    if (leitura < 0) return leitura;
    ::posix_fadvise(leitura, 0, 0, POSIX_FADV_DONTNEED);
    if (paginas_em_memoria(leitura, tamanho)) {
        const int direto = abrir_fd(destino, O_RDONLY | O_DIRECT);
        if (direto >= 0) {
            fechar_fd(leitura);
            return direto;
        }
    }
#else
    Q_UNUSED(tamanho);
#endif
    return leitura;
}

// Reads the file back from the medium and compares it with the source. False when they differ.
bool conferir(int fonte, const QString& origem, const QString& destino, qint64 tamanho) {
    const descritor lido(abrir_do_meio(destino, tamanho));
    if (!lido) throw erro_copia(origem, destino, erro_atual());
    if (tamanho_fd(lido.fd()) != tamanho) return false;
#ifdef Q_OS_WIN
    if (::_lseeki64(fonte, 0, SEEK_SET) != 0) throw falha_origem{erro_atual()};
#else
    if (::lseek(fonte, 0, SEEK_SET) != 0) throw falha_origem{erro_atual()};
#endif
    const bloco_alinhado do_meio;
    const std::unique_ptr<char[]> da_origem(new char[static_cast<size_t>(tamanho_bloco_copia)]);
    for (qint64 conferidos = 0; conferidos < tamanho;) {
        const qint64 pedido = std::min(tamanho_bloco_copia, tamanho - conferidos);
        // Reads past the cache want whole blocks; the end of the file shortens the last one.
        const qint64 n = ler_tudo(lido.fd(), do_meio.get(), tamanho_bloco_copia);
        if (n < 0) throw erro_copia(origem, destino, erro_atual());
        if (n != pedido) return false;
        const qint64 m = ler_tudo(fonte, da_origem.get(), pedido);
        if (m < 0) throw falha_origem{erro_atual()};
        if (m != pedido) throw falha_origem{QString()};
        if (std::memcmp(do_meio.get(), da_origem.get(), static_cast<size_t>(n)) != 0) return false;
        conferidos += n;
    }
    return true;
}

// The new name must reach the medium too. The file's own flush has already reported any trouble
// with the medium, so a folder that cannot be flushed (some file systems refuse) is let pass.
void gravar_pasta_no_meio([[maybe_unused]] const QString& destino) {
#ifndef Q_OS_WIN
    const descritor pasta(abrir_fd(QFileInfo(destino).absolutePath(), O_RDONLY | O_DIRECTORY));
    if (pasta) ::fsync(pasta.fd());
#endif
}

// A regular file, looked at through the descriptor opened: a pipe put in its place after the check
// is still refused.
bool fonte_comum(int fd) {
#ifdef Q_OS_WIN
    struct _stat64 info {};
    return ::_fstat64(fd, &info) == 0 && (info.st_mode & _S_IFREG);
#else
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
#endif
}

// Removes a destination that must not stay on the medium; false when it is still there.
bool remover(const QString& destino) {
    return QFile::remove(destino) || !QFileInfo::exists(destino);
}

}  // namespace

erro_copia::erro_copia(const QString& origem, const QString& destino, const QString& erro_sistema,
                       bool removido)
    : erro_korvan(destino + QStringLiteral(": ") + erro_sistema),
      origem_(origem),
      destino_(destino),
      erro_sistema_(erro_sistema),
      removido_(removido) {}

QString texto_erro_sistema(int numero) {
    return QString::fromStdString(std::generic_category().message(numero));
}

bool destino_pode_ficar(const QString& origem, const QString& destino) {
    const QFileInfo existente(destino);
    return existente.isFile() && existente.size() == QFileInfo(origem).size();
}

resultado_copia copiar_arquivo(const QString& origem, const QString& destino, bool verificar,
                               const std::function<void()>& ao_verificar) {
    descritor fonte(abrir_fd(origem, modo_leitura));
    if (!fonte) return {situacao_copia::origem_indisponivel, erro_atual()};
    if (!fonte_comum(fonte.fd()) || !arquivo_comum(origem))
        return {situacao_copia::origem_nao_comum, texto_erro_sistema(EINVAL)};
#ifndef Q_OS_WIN
    ::fcntl(fonte.fd(), F_SETFL, ::fcntl(fonte.fd(), F_GETFL) & ~O_NONBLOCK);
    ::posix_fadvise(fonte.fd(), 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
    const qint64 tamanho = tamanho_fd(fonte.fd());
    // Where sharing is not enforced, opening the source itself for writing would empty it.
    if (mesmo_arquivo(origem, destino))
        return {situacao_copia::destino_indisponivel, texto_erro_sistema(EBUSY)};
    // A read-only file is left alone, also by an administrator.
    const QFileInfo existente(destino);
    if (existente.isFile() && !(existente.permissions() & escrita_de_alguem))
        return {situacao_copia::destino_indisponivel, texto_erro_sistema(EACCES)};
    descritor alvo(abrir_fd(destino, modo_escrita));
    if (!alvo) return {situacao_copia::destino_indisponivel, erro_atual()};

    resultado_copia resultado;
    try {
        transferir(fonte.fd(), alvo.fd(), tamanho, origem, destino);
        if (!descarregar_fd(alvo.fd())) throw erro_copia(origem, destino, erro_atual());
        if (!alvo.fechar()) throw erro_copia(origem, destino, erro_atual());
        gravar_pasta_no_meio(destino);
        if (verificar) {
            if (ao_verificar) ao_verificar();
            if (!conferir(fonte.fd(), origem, destino, tamanho)) {
                resultado.situacao = situacao_copia::difere_na_leitura;
                resultado.removido = remover(destino);
                return resultado;
            }
            resultado.verificado = true;
        }
    } catch (const falha_origem& f) {
        // A partial file must not stay on the medium looking like a finished track.
        if (alvo) alvo.fechar();
        return {situacao_copia::origem_falhou, f.erro, false, remover(destino)};
    } catch (const erro_copia& e) {
        if (alvo) alvo.fechar();
        throw erro_copia(e.origem(), e.destino(), e.erro_sistema(), remover(destino));
    }
    return resultado;
}

}  // namespace korvan
