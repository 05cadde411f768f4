// The system's files on Linux and other POSIX systems.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QFile>
#include <QStorageInfo>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <unordered_map>

#include "platform/descritor.h"
#include "platform/meio.h"
#include "platform/montagens.h"
#ifdef Q_OS_LINUX
#include <sys/utsname.h>
#include <sys/vfs.h>
#endif

namespace korvan {

namespace {

QByteArray nome_sistema(const QString& caminho) {
    return QFile::encodeName(caminho);
}

// Adds O_CLOEXEC to every open so that no descriptor leaks into a program this one starts, and
// repeats the call when a signal interrupts it. On failure it returns -1 with errno still set for
// the caller to read. The permissions apply only when O_CREAT makes a new file, and the umask
// narrows them further.
int abrir(const QString& caminho, int modos, mode_t permissoes = 0666) {
    int fd;
    do {
        fd = ::open(nome_sistema(caminho).constData(), modos | O_CLOEXEC, permissoes);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Turns the -1 of a failed call into minus its errno: a read failing with EIO (5) gives -5. It
// must run right after that call, before anything else can change errno.
qint64 resposta(qint64 n) {
    return n < 0 ? -qint64(errno) : n;
}

// Repeats the read when a signal interrupts it. On a descriptor opened with O_NONBLOCK, an empty
// pipe gives -EAGAIN rather than waiting.
qint64 ler_fd(int fd, char* dados, qint64 tamanho) {
    ssize_t n;
    do {
        n = ::read(fd, dados, static_cast<size_t>(tamanho));
    } while (n < 0 && errno == EINTR);
    return resposta(n);
}

// Any non-regular file counts as writable. A regular one counts as writable when any of its write
// bits is set, whoever the user is. The time folds seconds and nanoseconds into one number: 2 s
// and 5 ns give 2000000005.
ficha_arquivo ficha_de(const struct stat& info) {
    ficha_arquivo f;
    f.comum = S_ISREG(info.st_mode);
    f.gravavel = !S_ISREG(info.st_mode) || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH));
    f.tamanho = static_cast<qint64>(info.st_size);
    f.dispositivo = static_cast<quint64>(info.st_dev);
    f.identidade = static_cast<quint64>(info.st_ino);
    f.modificado_ns = static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return f;
}

#ifdef Q_OS_LINUX
// Returns the kernel's number for the file system, or 0 when fstatfs fails; the tables are then
// asked about 0.
unsigned long magico_de_fd(int fd) {
    struct statfs info {};
    return ::fstatfs(fd, &info) == 0 ? static_cast<unsigned long>(info.f_type) : 0;
}
unsigned long magico_de_caminho(const QString& caminho) {
    struct statfs info {};
    return ::statfs(nome_sistema(caminho).constData(), &info) == 0
               ? static_cast<unsigned long>(info.f_type)
               : 0;
}
// Linux reports the failures of every file's write-back to one flush of the file system only
// from 5.8 on.
bool nucleo_relata_falhas_na_descarga() {
    // Worked out once per process. "5.8.0" gives 5 and 8, so 5*1000+8 = 5008 passes; "4.19" gives
    // 4019 and fails. A failed uname, or a release that does not parse as two numbers, gives
    // false.
    static const bool relata = [] {
        struct utsname sistema {};
        int versao = 0;
        int revisao = 0;
        return ::uname(&sistema) == 0 &&
               std::sscanf(sistema.release, "%d.%d", &versao, &revisao) == 2 &&
               versao * 1000 + revisao >= 5008;
    }();
    return relata;
}
#else
unsigned long magico_de_fd(int) {
    return 0;
}
unsigned long magico_de_caminho(const QString&) {
    return 0;
}
bool nucleo_relata_falhas_na_descarga() {
    return false;
}
#endif

// False for a number the table does not know, including the 0 of a failed query.
bool com_papel(unsigned long magico, papel_sistema papel) {
    const tipo_sistema* tipo = tipo_pelo_magico(magico);
    return tipo && tipo->papel == papel;
}

// A FUSE driver of a block device (exfat-fuse, ntfs-3g) shows only "fuseblk"; the device's boot
// sector tells the file system.
sistema_midia pelo_setor_de_boot(const QString& dispositivo) {
    // Reading the device needs read rights on it; without them, or with a short read, the system
    // stays unknown. Each file system's name is checked at its own place in the boot sector:
    // offset 3 for exFAT and NTFS, 54 or 82 for FAT.
    QFile disco(dispositivo);
    if (!disco.open(QIODevice::ReadOnly)) return sistema_midia::desconhecido;
    const QByteArray setor = disco.read(512);
    if (setor.size() < 512) return sistema_midia::desconhecido;
    if (setor.mid(3, 8) == "EXFAT   ") return sistema_midia::exfat;
    if (setor.mid(3, 8) == "NTFS    ") return sistema_midia::ntfs;
    if (setor.mid(54, 3) == "FAT" || setor.mid(82, 5) == "FAT32") return sistema_midia::fat;
    return sistema_midia::desconhecido;
}

// What the medium learned of each device during a run: the kernel's number of its file system.
// Without it (the shared medium), every question goes to the system.
class memoria_dispositivos {
  public:
    explicit memoria_dispositivos(bool lembrar) : lembrar_(lembrar) {}
    template <typename Perguntar>
    unsigned long magico(quint64 dispositivo, Perguntar perguntar) {
        // The lock is not held while the system is asked, so two threads may ask about the same
        // device at once. Both return their own answer, and the map keeps the first one stored. A
        // failed query (0) is remembered like any other answer.
        if (!lembrar_) return perguntar();
        {
            const std::lock_guard<std::mutex> trava(mutex_);
            const auto achado = magicos_.find(dispositivo);
            if (achado != magicos_.end()) return achado->second;
        }
        const unsigned long m = perguntar();
        const std::lock_guard<std::mutex> trava(mutex_);
        magicos_.emplace(dispositivo, m);
        return m;
    }

  private:
    const bool lembrar_;
    std::mutex mutex_;
    std::unordered_map<quint64, unsigned long> magicos_;
};

class arquivo_posix : public arquivo_meio {
  public:
    // Takes ownership of the descriptor. The device memory is only referenced, so the medium that
    // made this file must outlive it.
    arquivo_posix(int fd, memoria_dispositivos& memoria) : fd_(fd), memoria_(memoria) {}
    int fd() const { return fd_.fd(); }

    qint64 ler(char* dados, qint64 tamanho) override { return ler_fd(fd_.fd(), dados, tamanho); }
    qint64 gravar(const char* dados, qint64 tamanho) override {
        ssize_t n;
        do {
            n = ::write(fd_.fd(), dados, static_cast<size_t>(tamanho));
        } while (n < 0 && errno == EINTR);
        return resposta(n);
    }
    // Works only between two files of this class. With null offsets, copy_file_range moves both
    // files' own positions forward and returns 0 at the source's end. A failure comes back as
    // minus errno, which makes the caller read and write instead.
    qint64 receber_de(arquivo_meio& fonte, qint64 tamanho) override {
#ifdef Q_OS_LINUX
        auto* de = dynamic_cast<arquivo_posix*>(&fonte);
        if (!de) return -1;
        ssize_t n;
        do {
            n = ::copy_file_range(de->fd(), nullptr, fd_.fd(), nullptr,
                                  static_cast<size_t>(tamanho), 0);
        } while (n < 0 && errno == EINTR);
        return resposta(n);
#else
        Q_UNUSED(fonte);
        Q_UNUSED(tamanho);
        return -1;
#endif
    }
    int descarregar() override {
        return ::fsync(fd_.fd()) == 0 ? 0 : errno;
    }
    int fechar() override {
        return fd_.fechar();
    }
    // The file system's number is looked up once per device in a remembering medium, so checking
    // many files on one volume calls fstatfs once.
    std::optional<ficha_arquivo> ficha() override {
        struct stat info {};
        if (::fstat(fd_.fd(), &info) != 0) return std::nullopt;
        ficha_arquivo f = ficha_de(info);
        // A file of the kernel's pseudo file systems claims a size that says nothing of its bytes.
        if (f.comum)
            f.comum = !com_papel(
                memoria_.magico(f.dispositivo, [this] { return magico_de_fd(fd_.fd()); }),
                papel_sistema::pseudo);
        return f;
    }
    // lseek returns the new offset, so success is exactly an answer of 0.
    bool voltar_ao_inicio() override {
        return ::lseek(fd_.fd(), 0, SEEK_SET) == 0;
    }
    void preparar_leitura(qint64 tamanho) override {
        // Opened without blocking for a pipe's sake; a regular file reads as usual without it.
        ::fcntl(fd_.fd(), F_SETFL, 0);
        // Sequential advice is given only above 1 MiB (1048576 bytes). Results of both calls are
        // ignored, since they only tune reading.
        if (tamanho > (qint64(1) << 20)) ::posix_fadvise(fd_.fd(), 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    bool em_uso() override {
#ifdef Q_OS_LINUX
        // The kernel refuses a read lease while any process has the file open for writing.
        // Other refusals (a file of another user, a file system without leases) say nothing
        // about writers.
        const bool escrito = ::fcntl(fd_.fd(), F_SETLEASE, F_RDLCK) != 0 && errno == EAGAIN;
        // A lease that was granted must be dropped at once, or the kernel would later hold back
        // other programs that open the file for writing. After another refusal, the unlock does no
        // harm.
        if (!escrito) ::fcntl(fd_.fd(), F_SETLEASE, F_UNLCK);
        return escrito;
#else
        return false;
#endif
    }

  private:
    descritor fd_;
    memoria_dispositivos& memoria_;
};

// Reads a file back from the medium: its pages are dropped from memory first, so that a read
// through the cache asks the medium; where the kernel's own file system allows it, the file is
// read past the cache, which also spares copying every byte through it. A read past the cache
// that the file system refuses at the start (EINVAL) goes on through the cache.
class conferencia_posix : public arquivo_posix {
  public:
    // "direto" is a second descriptor opened with O_DIRECT, or -1 when none could be had; the
    // descriptor then tests false.
    conferencia_posix(int fd, int direto, memoria_dispositivos& memoria)
        : arquivo_posix(fd, memoria), direto_(direto) {}
    qint64 ler(char* dados, qint64 tamanho) override {
        if (direto_) {
            const qint64 n = ler_fd(direto_.fd(), dados, tamanho);
            // EINVAL on the very first direct read (for example a file system that rejects the
            // buffer's alignment) falls back to the cached descriptor, whose position is still 0.
            // After bytes have been read, EINVAL is returned as it is, because the cached
            // descriptor has not moved with the direct one.
            if (!(n == -EINVAL && lidos_ == 0)) {
                if (n > 0) lidos_ += n;
                return n;
            }
            direto_.fechar();
        }
        return arquivo_posix::ler(dados, tamanho);
    }
    bool voltar_ao_inicio() override {
        // Resetting the count lets the EINVAL fallback apply again after a rewind, and both
        // descriptors must go back to 0 to stay in step.
        lidos_ = 0;
        return arquivo_posix::voltar_ao_inicio() &&
               (!direto_ || ::lseek(direto_.fd(), 0, SEEK_SET) == 0);
    }

  private:
    descritor direto_;
    qint64 lidos_ = 0;
};

class pasta_posix : public pasta_meio {
  public:
    // The descriptor may be -1 when the folder could not be opened; every flush then does nothing
    // or reports false.
    explicit pasta_posix(int fd) : fd_(fd) {}
    void descarregar_entradas() override {
        if (fd_) ::fsync(fd_.fd());
    }
    // Needs an open folder, a kernel that reports every write-back failure to one syncfs, and the
    // kernel's own disk file system.
    bool descarga_unica_confiavel() override {
        return fd_ && nucleo_relata_falhas_na_descarga() &&
               com_papel(magico_de_fd(fd_.fd()), papel_sistema::disco_do_nucleo);
    }
    bool descarregar_sistema() override {
#ifdef Q_OS_LINUX
        return fd_ && ::syncfs(fd_.fd()) == 0;
#else
        return false;
#endif
    }

  private:
    descritor fd_;
};

class meio_posix : public meio {
  public:
    explicit meio_posix(bool lembrar) : memoria_(lembrar) {}

    std::unique_ptr<arquivo_meio> abrir_origem(const QString& caminho, int* erro) override {
        // O_NONBLOCK keeps a FIFO with no writer from blocking the open. O_NOCTTY keeps a terminal
        // device from becoming this process's controlling terminal.
        return aberto(abrir(caminho, O_RDONLY | O_NONBLOCK | O_NOCTTY), erro);
    }
    std::unique_ptr<arquivo_meio> criar_destino(const QString& caminho, int* erro,
                                                bool privado) override {
        // O_TRUNC empties a file that exists, and that file keeps its own permissions. The 0600 of
        // "privado" applies only to a file this call creates.
        return aberto(
            abrir(caminho, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY, privado ? 0600 : 0666), erro);
    }
    std::unique_ptr<arquivo_meio> abrir_conferencia(const QString& caminho, int* erro) override {
        const int fd = abrir(caminho, O_RDONLY);
        if (fd < 0) {
            if (erro) *erro = errno;
            return nullptr;
        }
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        int direto = -1;
#ifdef Q_OS_LINUX
        struct stat info {};
        // O_DIRECT is tried only on the kernel's own disk file systems. If that second open fails,
        // "direto" stays -1 and every read goes through the cache. A failed fstat also leaves
        // reads in the cache.
        if (::fstat(fd, &info) == 0 && com_papel(memoria_.magico(static_cast<quint64>(info.st_dev),
                                                                 [fd] { return magico_de_fd(fd); }),
                                                 papel_sistema::disco_do_nucleo))
            direto = abrir(caminho, O_RDONLY | O_DIRECT);
#endif
        return std::make_unique<conferencia_posix>(fd, direto, memoria_);
    }
    std::unique_ptr<pasta_meio> abrir_pasta(const QString& pasta) override {
        return std::make_unique<pasta_posix>(abrir(pasta, O_RDONLY | O_DIRECTORY));
    }

    // stat follows links, so the answer describes the target; the pseudo check asks statfs by
    // path, once per device when remembering.
    std::optional<ficha_arquivo> ficha(const QString& caminho, int* erro) override {
        struct stat info {};
        if (::stat(nome_sistema(caminho).constData(), &info) != 0) {
            if (erro) *erro = errno;
            return std::nullopt;
        }
        ficha_arquivo f = ficha_de(info);
        if (f.comum)
            f.comum = !com_papel(
                memoria_.magico(f.dispositivo, [&] { return magico_de_caminho(caminho); }),
                papel_sistema::pseudo);
        return f;
    }
    int remover(const QString& caminho) override {
        // Returns errno, so ENOENT when the file was not there.
        return ::unlink(nome_sistema(caminho).constData()) == 0 ? 0 : errno;
    }

    // Tries three ways in order: the kernel's number, then the mount's type name, then, for a
    // "fuseblk" mount, the device's boot sector. Each step runs only when the one before it found
    // nothing.
    sistema_midia identificar_sistema(const QString& caminho) override {
        const tipo_sistema* tipo = tipo_pelo_magico(magico_de_caminho(caminho));
        if (tipo && tipo->familia != sistema_midia::desconhecido) return tipo->familia;
        const montagem m = montagem_do_caminho(caminho);
        const sistema_midia pelo_tipo = sistema_pelo_nome(m.tipo);
        if (pelo_tipo != sistema_midia::desconhecido) return pelo_tipo;
        if (m.tipo.startsWith(QLatin1String("fuseblk"))) return pelo_setor_de_boot(m.dispositivo);
        return sistema_midia::desconhecido;
    }
    bool driver_do_sistema(const QString& caminho) override {
        const tipo_sistema* tipo = tipo_pelo_magico(magico_de_caminho(caminho));
        // A failed statfs (0) or an unknown number gives false.
        return tipo && tipo->papel != papel_sistema::fuse;
    }
    qint64 unidade_alocacao(const QString& caminho) override {
        struct statvfs info {};
        if (::statvfs(nome_sistema(caminho).constData(), &info) != 0) return 0;
        // f_frsize is the fundamental block size; f_bsize stands in when a file system reports 0
        // there. A failed query gives 0.
        return static_cast<qint64>(info.f_frsize ? info.f_frsize : info.f_bsize);
    }
    qint64 espaco_livre(const QString& caminho) override {
        const QStorageInfo volume(caminho);
        if (caminho.isEmpty() || !volume.isValid() || !volume.isReady()) return -1;
        // bytesAvailable counts only what this user may use, leaving out any reserve kept for the
        // administrator.
        return volume.bytesAvailable();
    }
    bool tamanho_informado(const QString& caminho) override {
        const QStorageInfo volume(caminho);
        // A volume that cannot be queried counts as giving sizes, so only one that answers with a
        // total of 0 is treated as sizeless.
        if (caminho.isEmpty() || !volume.isValid() || !volume.isReady()) return true;
        return volume.bytesTotal() > 0;
    }
    std::optional<quint64> dispositivo_de(const QString& caminho) override {
        struct stat info {};
        if (::stat(nome_sistema(caminho).constData(), &info) != 0) return std::nullopt;
        return static_cast<quint64>(info.st_dev);
    }
    bool remocao_de_aberto_sem_rastro(const QString& pasta) override {
        // A failed statfs gives 0 and so false; builds without statfs always get 0 here.
        const unsigned long magico = magico_de_caminho(pasta);
        return magico != 0 && !com_papel(magico, papel_sistema::fuse);
    }

    origem_aberta abrir_origem_livre(const QString& caminho) override {
        origem_aberta o;
        // Non-blocking, so that a named pipe in the list cannot hang the test.
        o.arquivo = abrir_origem(caminho, &o.erro);
        // A missing file is not in use, nor one this user may not read (that is a reason of its
        // own, see legivel); one that cannot be opened otherwise is.
        o.em_uso = o.arquivo ? o.arquivo->em_uso()
                             : o.erro != ENOENT && o.erro != ENOTDIR && o.erro != EACCES &&
                                   o.erro != EPERM;
        return o;
    }
    bool em_uso(const QString& caminho) override {
        // The file opened for the test is closed again when the answer is returned.
        return abrir_origem_livre(caminho).em_uso;
    }
    bool legivel(const QString& caminho) override {
        const descritor fd(abrir(caminho, O_RDONLY | O_NONBLOCK | O_NOCTTY));
        // errno is read only when the open failed. A missing file gives ENOENT and so counts as
        // readable.
        return fd || (errno != EACCES && errno != EPERM);
    }

  private:
    // Wraps a successful descriptor, or stores errno in "erro" when one was asked for and returns
    // nullptr.
    std::unique_ptr<arquivo_meio> aberto(int fd, int* erro) {
        if (fd < 0) {
            if (erro) *erro = errno;
            return nullptr;
        }
        return std::make_unique<arquivo_posix>(fd, memoria_);
    }

    memoria_dispositivos memoria_;
};

}  // namespace

meio& meio_do_sistema() {
    // The shared medium remembers nothing, so it always asks the system and cannot hold a stale
    // answer between runs; the static is built once even under threads.
    static meio_posix sistema(false);
    return sistema;
}

// A fresh medium that remembers each device's file system for as long as it lives.
std::unique_ptr<meio> novo_meio_do_sistema() {
    return std::make_unique<meio_posix>(true);
}

}  // namespace korvan
