// The system's files on Windows.

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>
#include <cerrno>

#include "platform/caminhos.h"
#include "platform/descritor.h"
#include "platform/meio.h"
#include "platform/volume_windows.h"

namespace korvan {

namespace {

const wchar_t* largo(const QString& caminho) {
    // Qt's UTF-16 buffer is passed as wchar_t, which is 16 bits on Windows. The pointer is good
    // only while that QString lives; in these calls it is a temporary that lasts until the end of
    // the full expression.
    return reinterpret_cast<const wchar_t*>(caminho.utf16());
}

int abrir(const QString& caminho, int modos) {
    // _O_BINARY stops the runtime from translating line ends. The permissions apply only when
    // _O_CREAT makes the file, and they make it writable. Unlike the POSIX side, there is no retry
    // loop and no close-on-exec flag.
    return ::_wopen(largo(caminho_sistema(caminho)), modos | _O_BINARY, _S_IREAD | _S_IWRITE);
}

qint64 resposta(qint64 n) {
    return n < 0 ? -qint64(errno) : n;
}

qint64 nanossegundos(const FILETIME& t) {
    // FILETIME counts 100-nanosecond ticks, so 3 ticks give 300 ns. The values compare only with
    // others of the same kind.
    return ((qint64(t.dwHighDateTime) << 32) | t.dwLowDateTime) * 100;
}

// The identity of an open file: its volume and its number there.
void identificar(HANDLE alca, ficha_arquivo& f) {
    // On failure the fields keep what they had, so "identidade" stays 0 and mesmo_arquivo is
    // false. "comum" must already be set, because "gravavel" depends on it.
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(alca, &info)) return;
    f.dispositivo = info.dwVolumeSerialNumber;
    f.identidade = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    f.modificado_ns = nanossegundos(info.ftLastWriteTime);
    f.gravavel = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) == 0 || !f.comum;
}

// The drive of the path: its first character is taken as the drive letter.
QStorageInfo volume_do_caminho(const QString& caminho) {
    // "D:/x" gives the volume "D:\". A path that starts with a backslash (UNC and similar) gives
    // an invalid volume, which callers treat as unknown.
    if (caminho.isEmpty() || caminho.startsWith(QLatin1Char('\\'))) return QStorageInfo();
    return QStorageInfo(caminho.left(1) + QStringLiteral(":\\"));
}

class arquivo_windows : public arquivo_meio {
  public:
    explicit arquivo_windows(int fd) : fd_(fd) {}
    qint64 ler(char* dados, qint64 tamanho) override {
        return resposta(::_read(fd_.fd(), dados, static_cast<unsigned>(tamanho)));
    }
    qint64 gravar(const char* dados, qint64 tamanho) override {
        return resposta(::_write(fd_.fd(), dados, static_cast<unsigned>(tamanho)));
    }
    int descarregar() override {
        // Flushes the system handle behind the runtime descriptor. Any failure is reported as EIO,
        // without the system's own error.
        return FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(fd_.fd()))) ? 0 : EIO;
    }
    int fechar() override { return fd_.fechar(); }
    // The size comes from the runtime's stat; the identity, time and read-only attribute come from
    // the handle. "comum" is set first because identificar reads it.
    std::optional<ficha_arquivo> ficha() override {
        struct _stat64 info {};
        if (::_fstat64(fd_.fd(), &info) != 0) return std::nullopt;
        ficha_arquivo f;
        f.comum = (info.st_mode & _S_IFREG) != 0;
        f.tamanho = info.st_size;
        identificar(reinterpret_cast<HANDLE>(::_get_osfhandle(fd_.fd())), f);
        return f;
    }
    bool voltar_ao_inicio() override { return ::_lseeki64(fd_.fd(), 0, SEEK_SET) == 0; }

  private:
    descritor fd_;
};

// Windows has no flush of a folder: the folder's volume is flushed instead, which the system
// allows only to an administrator. A refusal is let pass, as the files' own flushes stand.
class pasta_windows : public pasta_meio {
  public:
    explicit pasta_windows(const QString& pasta) : fd_(abrir_pasta_windows(pasta)) {}
    void descarregar_entradas() override {
        if (fd_.fd() >= 0) descarregar_volume_da_pasta(fd_.fd());
    }
    // With both false, the copy flushes each file on its own and never relies on one flush of the
    // volume.
    bool descarga_unica_confiavel() override { return false; }
    bool descarregar_sistema() override { return false; }

  private:
    descritor fd_;
};

class meio_windows : public meio {
  public:
    std::unique_ptr<arquivo_meio> abrir_origem(const QString& caminho, int* erro) override {
        // Plain read-only open, with no non-blocking mode.
        return aberto(abrir(caminho, _O_RDONLY), erro);
    }
    // "privado" is ignored: a new file gets the same permissions either way.
    std::unique_ptr<arquivo_meio> criar_destino(const QString& caminho, int* erro, bool) override {
        return aberto(abrir(caminho, _O_WRONLY | _O_CREAT | _O_TRUNC), erro);
    }
    // Windows offers no way to drop a file's pages that works on every medium: the file is read
    // through the cache.
    std::unique_ptr<arquivo_meio> abrir_conferencia(const QString& caminho, int* erro) override {
        return aberto(abrir(caminho, _O_RDONLY), erro);
    }
    std::unique_ptr<pasta_meio> abrir_pasta(const QString& pasta) override {
        return std::make_unique<pasta_windows>(pasta);
    }

    std::optional<ficha_arquivo> ficha(const QString& caminho, int* erro) override {
        const QString nome = caminho_sistema(caminho);
        struct _stat64 info {};
        if (::_wstat64(largo(nome), &info) != 0) {
            if (erro) *erro = errno;
            return std::nullopt;
        }
        ficha_arquivo f;
        f.comum = (info.st_mode & _S_IFREG) != 0;
        f.tamanho = info.st_size;
        // Opens only for attributes, with full sharing so that files others hold open can still be
        // identified. FILE_FLAG_BACKUP_SEMANTICS lets the same call open a folder. If the open
        // fails, the stat's size stands while "identidade" stays 0.
        const HANDLE alca =
            CreateFileW(largo(nome), FILE_READ_ATTRIBUTES,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (alca != INVALID_HANDLE_VALUE) {
            identificar(alca, f);
            CloseHandle(alca);
        }
        return f;
    }
    int remover(const QString& caminho) override {
        return ::_wunlink(largo(caminho_sistema(caminho))) == 0 ? 0 : errno;
    }

    sistema_midia identificar_sistema(const QString& caminho) override {
        // Relies only on the file system name Qt reports for the volume.
        return sistema_pelo_nome(QString::fromLatin1(QStorageInfo(caminho).fileSystemType()));
    }
    bool driver_do_sistema(const QString&) override { return true; }
    qint64 unidade_alocacao(const QString& caminho) override {
        DWORD setores = 0, bytes = 0, livres = 0, total = 0;
        const QString raiz = QStorageInfo(caminho).rootPath();
        if (!GetDiskFreeSpaceW(largo(raiz), &setores, &bytes, &livres, &total)) return 0;
        // Sectors per cluster times bytes per sector: 8 × 512 gives 4096. A failed query gives 0.
        return qint64(setores) * bytes;
    }
    qint64 espaco_livre(const QString& caminho) override {
        const QStorageInfo volume = volume_do_caminho(caminho);
        if (!volume.isValid() || !volume.isReady()) return -1;
        return volume.bytesAvailable();
    }
    bool tamanho_informado(const QString& caminho) override {
        const QStorageInfo volume = volume_do_caminho(caminho);
        if (!volume.isValid() || !volume.isReady()) return true;
        return volume.bytesTotal() > 0;
    }
    std::optional<quint64> dispositivo_de(const QString& caminho) override {
        const QStorageInfo volume(caminho);
        // Only existing folders get an answer. The number is a hash of the volume's device name,
        // unlike the serial number in ficha_arquivo, so it compares only with other answers of
        // this method.
        if (!volume.isValid() || !QFileInfo(caminho).isDir()) return std::nullopt;
        return qHash(volume.device());
    }
    // Windows refuses to remove a file that is open.
    bool remocao_de_aberto_sem_rastro(const QString&) override { return false; }

    // One that cannot be opened without sharing.
    bool em_uso(const QString& caminho) override {
        const QFileInfo info(caminho);
        if (!info.exists() || info.isDir()) return false;
        // A share mode of 0 asks for the file alone. The open fails while any other program holds
        // it, readers too, and every failure, a refused access included, counts as in use.
        const HANDLE alca = CreateFileW(largo(caminho_sistema(caminho)), GENERIC_READ, 0, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (alca == INVALID_HANDLE_VALUE) return true;
        CloseHandle(alca);
        return false;
    }
    // Always true here, so an unreadable source shows up only when opening it fails.
    bool legivel(const QString&) override { return true; }

  private:
    // Wraps a successful descriptor, or stores errno when one was asked for and returns nullptr.
    static std::unique_ptr<arquivo_meio> aberto(int fd, int* erro) {
        if (fd < 0) {
            if (erro) *erro = errno;
            return nullptr;
        }
        return std::make_unique<arquivo_windows>(fd);
    }
};

}  // namespace

meio& meio_do_sistema() {
    // Windows keeps nothing per device, so the shared medium and a new one behave alike.
    static meio_windows sistema;
    return sistema;
}

std::unique_ptr<meio> novo_meio_do_sistema() {
    return std::make_unique<meio_windows>();
}

}  // namespace korvan
