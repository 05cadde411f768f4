#include "copy/copia_arquivo.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>

#include "copy/disco.h"
#include "platform/caminhos.h"
#include "platform/volume_windows.h"

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <filesystem>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/utsname.h>
#include <sys/vfs.h>

#include <cstdio>
#endif

namespace korvan {

namespace {

// The few file primitives the copy needs, over the system's descriptors.
#ifdef Q_OS_WIN
int abrir_fd(const QString& caminho, int modos) {
    return ::_wopen(reinterpret_cast<const wchar_t*>(caminho_sistema(caminho).utf16()),
                    modos | _O_BINARY, _S_IREAD | _S_IWRITE);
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
bool voltar_ao_inicio(int fd) {
    return ::_lseeki64(fd, 0, SEEK_SET) == 0;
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
bool voltar_ao_inicio(int fd) {
    return ::lseek(fd, 0, SEEK_SET) == 0;
}
// Without blocking: a pipe given as a source must not hang the copy before it is refused.
constexpr int modo_leitura = O_RDONLY | O_NONBLOCK | O_NOCTTY;
constexpr int modo_escrita = O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY;
#endif

// Closes the descriptor at the end of its scope, whatever path leaves it, unless it was taken.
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
    bool fechar() { return fechar_fd(std::exchange(fd_, -1)) == 0; }
    int tomar() { return std::exchange(fd_, -1); }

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
    bool cresceu = false;
};

// The caller gave the file up between two blocks.
struct desistencia {};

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

// Reads at the current position until "esperados" bytes are there or the file ends; fewer only
// at the end of the file. Every read asks for the rest of "capacidade" bytes: reading the medium
// past the cache wants whole blocks, and such a read usually comes back whole at once.
qint64 ler_ate(int fd, char* dados, qint64 esperados, qint64 capacidade) {
    qint64 lidos = 0;
    while (lidos < esperados) {
        const qint64 n = ler_fd(fd, dados + lidos, capacidade - lidos);
        if (n < 0) return -1;
        if (n == 0) break;
        lidos += n;
    }
    return lidos;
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

void transferir(int fonte, int alvo, qint64 tamanho, const QString& origem, const QString& destino,
                const std::function<bool()>& desistir) {
    std::unique_ptr<char[]> bloco;
    bool no_kernel = true;
    qint64 copiados = 0;
    while (copiados < tamanho) {
        if (desistir && desistir()) throw desistencia{};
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
        copiados += n;
    }
    // Bytes added while the copy ran would be missing from it.
    const qint64 final = tamanho_fd(fonte);
    if (final != tamanho) throw falha_origem{QString(), final > tamanho};
}

// File systems of the kernel's own on a disk, whose behaviour the copy relies on: reads past the
// page cache, and one flush of the whole file system that reports every failure. A FUSE driver
// may handle either as it likes.
[[maybe_unused]] bool sistema_de_disco_do_nucleo([[maybe_unused]] int fd) {
#ifdef Q_OS_LINUX
    struct statfs info {};
    if (::fstatfs(fd, &info) != 0) return false;
    switch (static_cast<unsigned long>(info.f_type)) {
        case 0xEF53UL:      // ext2, ext3, ext4
        case 0x4d44UL:      // vfat
        case 0x2011BAB0UL:  // exfat
        case 0x7366746eUL:  // ntfs3
        case 0x9123683EUL:  // btrfs
        case 0x58465342UL:  // xfs
        case 0xF2F52010UL:  // f2fs
            return true;
        default:
            return false;
    }
#else
    return false;
#endif
}

enum class leitura_de_volta { igual, diferente, direta_recusada };

// Reads the file back through "lido" and compares it with the source from its start. A read past
// the cache that the file system refuses (EINVAL) is told apart, so that the caller can read
// through the cache instead.
leitura_de_volta comparar_com_a_origem(int lido, bool direto, int fonte, const QString& origem,
                                       const QString& destino, qint64 tamanho) {
    if (tamanho_fd(lido) != tamanho) return leitura_de_volta::diferente;
    if (!voltar_ao_inicio(fonte)) throw falha_origem{erro_atual()};
    const bloco_alinhado do_meio;
    const std::unique_ptr<char[]> da_origem(new char[static_cast<size_t>(tamanho_bloco_copia)]);
    for (qint64 conferidos = 0; conferidos < tamanho;) {
        const qint64 pedido = std::min(tamanho_bloco_copia, tamanho - conferidos);
        // Reads past the cache want whole blocks at whole offsets; the end of the file shortens
        // the last one.
        const qint64 n = ler_ate(lido, do_meio.get(), pedido, tamanho_bloco_copia);
        if (n < 0 && direto && errno == EINVAL && conferidos == 0)
            return leitura_de_volta::direta_recusada;
        if (n < 0) throw erro_copia(origem, destino, erro_atual());
        if (n != pedido) return leitura_de_volta::diferente;
        const qint64 m = ler_ate(fonte, da_origem.get(), pedido, pedido);
        if (m < 0) throw falha_origem{erro_atual()};
        if (m != pedido) throw falha_origem{QString()};
        if (std::memcmp(do_meio.get(), da_origem.get(), static_cast<size_t>(n)) != 0)
            return leitura_de_volta::diferente;
        conferidos += n;
    }
    return leitura_de_volta::igual;
}

// Reads the file back from the medium itself and compares it with the source. False when they
// differ. Its pages are dropped from memory first (they are not needed any more), so that reading
// through the cache asks the medium; where the kernel's own file system allows it, the file is
// read past the cache, which also spares copying every byte through it.
bool conferir_bytes(int fonte, const QString& origem, const QString& destino, qint64 tamanho) {
    const descritor lido(abrir_fd(destino, O_RDONLY));
    if (!lido) throw erro_copia(origem, destino, erro_atual());
#ifndef Q_OS_WIN
    ::posix_fadvise(lido.fd(), 0, 0, POSIX_FADV_DONTNEED);
    if (sistema_de_disco_do_nucleo(lido.fd())) {
        const descritor direto(abrir_fd(destino, O_RDONLY | O_DIRECT));
        if (direto) {
            const leitura_de_volta r =
                comparar_com_a_origem(direto.fd(), true, fonte, origem, destino, tamanho);
            if (r != leitura_de_volta::direta_recusada) return r == leitura_de_volta::igual;
        }
    }
#endif
    return comparar_com_a_origem(lido.fd(), false, fonte, origem, destino, tamanho) ==
           leitura_de_volta::igual;
}

// The source as the descriptor opened sees it.
struct fonte_aberta {
    qint64 tamanho = -1;  // -1: not a regular file with contents of its own
    quint64 dispositivo = 0;
    quint64 inode = 0;
};

// A pipe put in the source's place after the check is still refused, and so is a device or a file
// of the kernel's pseudo file systems, whose size says nothing of its bytes.
fonte_aberta examinar_fonte(int fd) {
    fonte_aberta f;
#ifdef Q_OS_WIN
    struct _stat64 info {};
    if (::_fstat64(fd, &info) == 0 && (info.st_mode & _S_IFREG)) f.tamanho = info.st_size;
#else
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || descritor_em_sistema_pseudo(fd))
        return f;
    f.tamanho = info.st_size;
    f.dispositivo = static_cast<quint64>(info.st_dev);
    f.inode = static_cast<quint64>(info.st_ino);
#endif
    return f;
}

// Why the destination must not be opened for writing, as an error number; 0 when it may. Writing
// the source itself (the same file under another name) would destroy it, and a read-only file is
// left alone, also by an administrator. One question to the file system.
int destino_recusado([[maybe_unused]] const fonte_aberta& fonte,
                     [[maybe_unused]] const QString& origem, const QString& destino) {
#ifdef Q_OS_WIN
    const QFileInfo existente(destino);
    if (!existente.exists()) return 0;
    std::error_code erro;
    if (std::filesystem::equivalent(QFileInfo(origem).filesystemFilePath(),
                                    existente.filesystemFilePath(), erro))
        return EBUSY;
    constexpr QFile::Permissions escrita_de_alguem =
        QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (existente.isFile() && !(existente.permissions() & escrita_de_alguem)) return EACCES;
    return 0;
#else
    struct stat alvo {};
    if (::stat(QFile::encodeName(destino).constData(), &alvo) != 0) return 0;
    if (static_cast<quint64>(alvo.st_dev) == fonte.dispositivo &&
        static_cast<quint64>(alvo.st_ino) == fonte.inode)
        return EBUSY;
    if (S_ISREG(alvo.st_mode) && !(alvo.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) return EACCES;
    return 0;
#endif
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

bool remover_destino(const QString& destino) {
    // Only "no such file" proves the file gone: a medium whose driver died answers every question
    // with an error, and a failed look at it must not pass for a removal.
#ifdef Q_OS_WIN
    if (::_wunlink(reinterpret_cast<const wchar_t*>(destino.utf16())) == 0) return true;
#else
    if (::unlink(QFile::encodeName(destino).constData()) == 0) return true;
#endif
    return errno == ENOENT;
}

bool destino_ausente(const QString& destino) {
#ifdef Q_OS_WIN
    struct _stat64 info {};
    if (::_wstat64(reinterpret_cast<const wchar_t*>(destino.utf16()), &info) == 0) return false;
#else
    struct stat info {};
    if (::stat(QFile::encodeName(destino).constData(), &info) == 0) return false;
#endif
    return errno == ENOENT || errno == ENOTDIR;
}

bool destino_pode_ficar(const QString& origem, const QString& destino) {
    const QFileInfo existente(destino);
    return existente.isFile() && existente.size() == QFileInfo(origem).size();
}

arquivo_gravado::arquivo_gravado(QString origem, QString destino, qint64 tamanho, int fonte,
                                 int alvo, registro_gravacao registro)
    : origem_(std::move(origem)),
      destino_(std::move(destino)),
      tamanho_(tamanho),
      fonte_(fonte),
      alvo_(alvo),
      registro_(std::move(registro)) {
    if (alvo_ >= 0) escrito_ = identidade_do_descritor(alvo_);
}

bool arquivo_gravado::alterado_desde_a_gravacao() const {
    if (!escrito_.conhecida()) return false;
    const identidade_arquivo agora = identidade_do_caminho(destino_);
    return agora.conhecida() && !(agora == escrito_);
}

arquivo_gravado::arquivo_gravado(arquivo_gravado&& outro) noexcept
    : origem_(std::move(outro.origem_)),
      destino_(std::move(outro.destino_)),
      tamanho_(outro.tamanho_),
      fonte_(std::exchange(outro.fonte_, -1)),
      alvo_(std::exchange(outro.alvo_, -1)),
      escrito_(outro.escrito_),
      registro_(std::move(outro.registro_)) {}

arquivo_gravado::~arquivo_gravado() {
    if (fonte_ >= 0) fechar_fd(fonte_);
    if (alvo_ >= 0) fechar_fd(alvo_);
}

bool arquivo_gravado::remover() {
    if (alvo_ >= 0) fechar_fd(std::exchange(alvo_, -1));
    const bool removido = remover_destino(destino_);
    if (removido) registro_.concluir();
    return removido;
}

void arquivo_gravado::descarregar() {
    if (alvo_ < 0) return;
    QString erro;
    if (!descarregar_fd(alvo_)) erro = erro_atual();
    // The close may report a late write-back of its own.
    if (fechar_fd(std::exchange(alvo_, -1)) != 0 && erro.isEmpty()) erro = erro_atual();
    if (!erro.isEmpty()) throw erro_copia(origem_, destino_, erro, remover());
    fechado();
}

void arquivo_gravado::fechar() {
    if (alvo_ < 0) return;
    if (fechar_fd(std::exchange(alvo_, -1)) != 0) {
        const QString erro = erro_atual();
        throw erro_copia(origem_, destino_, erro, remover());
    }
    fechado();
}

void arquivo_gravado::fechado() {
    // Some file systems stamp the last write only when the file is closed (NTFS, FUSE drivers
    // that write on release): the file as written is the closed one.
    const identidade_arquivo fechada = identidade_do_caminho(destino_);
    if (fechada.conhecida()) escrito_ = fechada;
    registro_.concluir();
}

resultado_copia arquivo_gravado::conferir() {
    resultado_copia resultado;
    try {
        if (fonte_ < 0) throw falha_origem{texto_erro_sistema(EBADF)};
        if (conferir_bytes(fonte_, origem_, destino_, tamanho_)) {
            resultado.verificado = true;
            registro_.concluir();
            return resultado;
        }
        resultado.situacao = alterado_desde_a_gravacao() ? situacao_copia::alterado_por_outro
                                                         : situacao_copia::difere_na_leitura;
    } catch (const falha_origem& f) {
        resultado.situacao = situacao_copia::origem_falhou;
        resultado.erro = f.erro;
    } catch (const erro_copia& e) {
        throw erro_copia(e.origem(), e.destino(), e.erro_sistema(), remover());
    }
    resultado.removido = remover();
    return resultado;
}

gravacao gravar_arquivo(const QString& origem, const QString& destino, bool manter_origem,
                        const std::function<bool()>& desistir, const QString& pasta_registros) {
    gravacao g;
    descritor fonte(abrir_fd(origem, modo_leitura));
    if (!fonte) {
        g.resultado = {situacao_copia::origem_indisponivel, erro_atual()};
        return g;
    }
    const fonte_aberta examinada = examinar_fonte(fonte.fd());
    const qint64 tamanho = examinada.tamanho;
    if (tamanho < 0) {
        g.resultado = {situacao_copia::origem_nao_comum, texto_erro_sistema(EINVAL)};
        return g;
    }
#ifndef Q_OS_WIN
    // Only the non-blocking flag was set when opening; a regular file reads as usual without it.
    ::fcntl(fonte.fd(), F_SETFL, 0);
    if (tamanho > tamanho_bloco_copia) ::posix_fadvise(fonte.fd(), 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
    if (const int recusa = destino_recusado(examinada, origem, destino)) {
        g.resultado = {situacao_copia::destino_indisponivel, texto_erro_sistema(recusa)};
        return g;
    }
    // Given up before the destination is touched: a file of that name already there stays.
    if (desistir && desistir()) {
        g.resultado = {situacao_copia::removido_na_parada, QString()};
        return g;
    }
    registro_gravacao registro(pasta_registros, origem, destino, tamanho);
    descritor alvo(abrir_fd(destino, modo_escrita));
    if (!alvo) {
        g.resultado = {situacao_copia::destino_indisponivel, erro_atual()};
        registro.concluir();
        return g;
    }
    // Closed before the removal: a file removed while still open is only hidden by some FUSE
    // drivers (fusefat renames it ".fuse_hidden..."), which damages the directory of a FAT medium.
    const auto remover_parcial = [&] {
        alvo.fechar();
        const bool removido = remover_destino(destino);
        if (removido) registro.concluir();
        return removido;
    };
    try {
        transferir(fonte.fd(), alvo.fd(), tamanho, origem, destino, desistir);
    } catch (const falha_origem& f) {
        // A partial file must not stay on the medium looking like a finished track.
        g.resultado = {situacao_copia::origem_falhou, f.erro, false, remover_parcial(), f.cresceu};
        return g;
    } catch (const desistencia&) {
        g.resultado = {situacao_copia::removido_na_parada, QString(), false, remover_parcial()};
        return g;
    } catch (const erro_copia& e) {
        throw erro_copia(e.origem(), e.destino(), e.erro_sistema(), remover_parcial());
    }
    if (!manter_origem) fonte.fechar();
    g.arquivo.emplace(origem, destino, tamanho, fonte.tomar(), alvo.tomar(), std::move(registro));
    return g;
}

resultado_copia copiar_arquivo(const QString& origem, const QString& destino, bool verificar,
                               const std::function<void()>& ao_verificar) {
    gravacao g = gravar_arquivo(origem, destino, verificar);
    if (!g.arquivo) return g.resultado;
    g.arquivo->descarregar();
    const int pasta = abrir_pasta(QFileInfo(destino).absolutePath());
    gravar_pasta_no_meio(pasta);
    fechar_pasta(pasta);
    if (!verificar) return g.resultado;
    if (ao_verificar) ao_verificar();
    return g.arquivo->conferir();
}

int abrir_pasta(const QString& pasta) {
#ifdef Q_OS_WIN
    return abrir_pasta_windows(pasta);
#else
    return abrir_fd(pasta, O_RDONLY | O_DIRECTORY);
#endif
}

void fechar_pasta(int pasta) {
    if (pasta >= 0) fechar_fd(pasta);
}

bool descarga_do_sistema_confiavel([[maybe_unused]] int pasta) {
#ifdef Q_OS_LINUX
    struct utsname sistema {};
    int versao = 0;
    int revisao = 0;
    return pasta >= 0 && ::uname(&sistema) == 0 &&
           std::sscanf(sistema.release, "%d.%d", &versao, &revisao) == 2 &&
           versao * 1000 + revisao >= 5008 && sistema_de_disco_do_nucleo(pasta);
#else
    return false;
#endif
}

bool descarregar_sistema([[maybe_unused]] int pasta) {
#ifdef Q_OS_LINUX
    return pasta >= 0 && ::syncfs(pasta) == 0;
#else
    return false;
#endif
}

void gravar_pasta_no_meio(int pasta) {
    if (pasta < 0) return;
#ifdef Q_OS_WIN
    descarregar_volume_da_pasta(pasta);
#else
    ::fsync(pasta);
#endif
}

}  // namespace korvan
