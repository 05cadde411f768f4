#pragma once
// The volumes a copy can be written to: the mounted volumes less the pseudo file systems, the
// optical media and whatever is mounted read-only, removable ones first. File systems mounted
// through FUSE (exFAT, NTFS, FAT) count like any other.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <chrono>
#include <functional>
#include <memory>

namespace korvan {

struct volume_destino {
    QString raiz;  // root path of the volume
    QString nome;  // label, or empty
    bool removivel = false;
    QString sistema_arquivos;  // as the system names it ("vfat", "exfat", "NTFS")
    qint64 livre = -1;         // bytes this user may still fill; -1 when the volume gives no sizes

    // The volume's path with its label: what the copy window's volume list shows first.
    QString texto() const;
};

// The volume the copy window opens on: the one written to last time when it is listed, else the
// first removable one, else none (empty): the system's own disk is never chosen for the user.
QString volume_inicial(const QVector<volume_destino>& volumes, const QString& ultimo);

// True when the existing path lies on the volume the system or the user's home folder is on: a
// copy there fills the computer's own disk, not a medium.
bool no_disco_do_sistema(const QString& caminho);

// Whether a mounted volume of this type, root and access can take a copy.
bool volume_aceito(const QString& tipo, const QString& raiz, bool somente_leitura);

// Asks every mounted volume that may take a copy for its details, each on a thread of its own, so
// that a volume that does not answer (a FUSE daemon that hangs, a stale network share) holds up
// nobody: the caller takes the volumes that have answered and lists the others as not answering.
// A volume is never asked twice at once: a query made while an earlier question to the same
// volume still waits shares that question and its thread, so queries made again and again leave
// at most one stuck thread per volume that does not answer. Such a thread ends when the volume
// answers or the program ends; the query itself can go at any time and waits for nothing.
class consulta_volumes {
  public:
    struct so_o_caminho {};

    // Starts the questions. The volume that holds "obrigatorio", when given, is asked too and
    // always listed, so the copy window can open on it.
    explicit consulta_volumes(const QString& obrigatorio = QString());
    // Asks only the volume that holds "caminho" (its free space, once chosen).
    consulta_volumes(const QString& caminho, so_o_caminho);
    ~consulta_volumes();
    consulta_volumes(const consulta_volumes&) = delete;
    consulta_volumes& operator=(const consulta_volumes&) = delete;

    // From now on, each answer posts "aviso" to the receiver's thread, until the query goes.
    void avisar(QObject* receptor, std::function<void()> aviso);
    // Waits until every volume has answered or the time is up; true when every one has.
    bool esperar(std::chrono::milliseconds limite) const;
    bool completa() const;
    // The volumes that answered and can take a copy: removable ones first, then the others, each
    // group in mount order.
    QVector<volume_destino> volumes() const;
    // The roots of the volumes that have not answered yet, in mount order.
    QStringList sem_resposta() const;

    // Shared with the threads that answer its questions.
    struct estado;

  private:
    std::shared_ptr<estado> estado_;
};

// How long the volume list waits for a volume before it counts as not answering.
inline constexpr std::chrono::milliseconds espera_volumes{1500};

// The volumes that can take a copy and answered within the time, as consulta_volumes lists them.
QVector<volume_destino> listar_volumes(const QString& obrigatorio = QString(),
                                       std::chrono::milliseconds limite = espera_volumes);

// The folders where volumes are mounted, every mount of the system included (also those that
// cannot take a copy).
QStringList pontos_montagem();

// The root path of the volume that holds the path; empty when none does.
QString raiz_volume(const QString& caminho);

// The free space of the volume as the copy window shows it; a dash when the volume gives no sizes
// (its free space is unknown, not zero).
QString texto_espaco_livre(const QString& caminho);
// The same for a number of free bytes already read; -1: the volume gives no sizes.
QString texto_espaco_livre(qint64 livre);

}  // namespace korvan
