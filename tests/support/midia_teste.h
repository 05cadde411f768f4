#pragma once
// A real removable medium for tests: a file system image made with the system's tools and mounted
// through FUSE (the kernel here has no FAT driver of its own). FAT is mounted with fusefat; exFAT
// with exfat-fuse, which needs the image attached to a loop device. Everything is undone in the
// destructor: unmounted, loop device detached, image removed.
//
// After the writes, listar_em_ordem() reads a folder of the image in the order of its entries on
// the disk, which is the order a car radio or a player meets the files in.
//
// fusefat refuses to create names with characters outside ASCII ("Operation not permitted"); use
// exFAT for such names.
//
// In a test:
//     midia_teste midia(tipo_midia::fat32);
//     EXIGIR_MIDIA(midia);  // skips where the machine cannot mount, fails when the mount failed
//     ... write into midia.ponto_montagem() ...
//     EXPECT_EQ(midia.listar_em_ordem(), nomes);

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

enum class tipo_midia {
    fat16,  // at least 16 MiB; fusefat reports its real size and free space
    fat32,  // at least 33 MiB; fusefat reports a total size and free space of 0 (unknown)
    exfat,  // at least 1 MiB; exfat-fuse reports real sizes
};

// The name of a kind of medium, for the names of parameterised tests ("fat16", "fat32", "exfat").
const char* nome_tipo_midia(tipo_midia tipo);

enum class estado_midia {
    montada,
    sem_suporte,  // the machine cannot do it: no /dev/fuse, or no loop devices (exFAT)
    falhou,       // FUSE is there, but a tool is missing or making or mounting the medium failed
};

class midia_teste {
  public:
    // Makes an image of "tamanho" bytes (0: the smallest comfortable size of the type), formats it
    // and mounts it. Never throws: see estado() and motivo().
    explicit midia_teste(tipo_midia tipo, qint64 tamanho = 0);
    ~midia_teste();
    midia_teste(const midia_teste&) = delete;
    midia_teste& operator=(const midia_teste&) = delete;

    estado_midia estado() const { return estado_; }
    bool montada() const { return montada_; }
    // Why the medium is not mounted (the tool's own message where there is one).
    const QString& motivo() const { return motivo_; }
    tipo_midia tipo() const { return tipo_; }

    // The folder where the medium is mounted (also while it is unmounted: the same path).
    QString ponto_montagem() const;
    QString imagem() const;

    // The process of the FUSE daemon that serves a FAT medium (fusefat runs in the foreground);
    // 0 for exFAT, whose daemon detaches itself.
    qint64 pid_daemon() const;

    // Unmounts, waiting until every write has reached the image. True when it is unmounted.
    bool desmontar();
    // Mounts again after desmontar(). True when it is mounted.
    bool montar();

    // The entries of a folder of the image ("" or "/" for the root, else e.g. "Car"), in their
    // order on the disk, folders ending in "/". Unmounts first, so that everything written is on
    // the image; the medium stays unmounted. An empty list for a folder that does not exist.
    QStringList listar_em_ordem(const QString& pasta = QString());
    // The bytes of a file of the image (path relative to the root, e.g. "Car/001.Song.mp3"), read
    // from the image itself; nothing when it cannot be read. Leaves the medium unmounted.
    std::optional<QByteArray> ler_arquivo(const QString& caminho);

  private:
    bool preparar();
    bool formatar();
    bool anexar_loop();
    bool montar_fat();
    bool montar_exfat();
    bool desmontar_fat();
    bool desmontar_exfat();
    void falhar(estado_midia estado, const QString& motivo);

    QStringList listar_fat(const QString& pasta);
    QStringList listar_montada(const QString& pasta);
    std::optional<QByteArray> ler_fat(const QString& caminho);
    std::optional<QByteArray> ler_montada(const QString& caminho);

    tipo_midia tipo_;
    qint64 tamanho_;
    estado_midia estado_ = estado_midia::falhou;
    QString motivo_;
    QTemporaryDir dir_;
    QString loop_;                        // exFAT: the loop device the image is attached to
    std::unique_ptr<QProcess> processo_;  // FAT: fusefat, kept in the foreground
    bool montada_ = false;
};

// A daemon stopped (SIGSTOP) for the lifetime of the object, as a FUSE volume whose daemon hangs:
// every question to the volume waits until it is resumed (SIGCONT), at the latest on destruction,
// so the medium can be unmounted afterwards.
class daemon_parado {
  public:
    explicit daemon_parado(qint64 pid);
    ~daemon_parado() { retomar(); }
    daemon_parado(const daemon_parado&) = delete;
    daemon_parado& operator=(const daemon_parado&) = delete;

    bool parado() const { return parado_; }
    void retomar();

  private:
    qint64 pid_;
    bool parado_ = false;
};

// The threads this process has now, as the kernel lists them: a thread stuck on a volume that
// does not answer counts until it ends.
int threads_do_processo();

// Skips the test where the machine has no FUSE, and fails it wherever FUSE is there but the medium
// could not be made or mounted.
#define EXIGIR_MIDIA(midia)                                                       \
    do {                                                                          \
        if ((midia).estado() == estado_midia::sem_suporte)                        \
            GTEST_SKIP() << "no real medium: " << (midia).motivo().toStdString(); \
        ASSERT_TRUE((midia).montada()) << (midia).motivo().toStdString();         \
    } while (false)
