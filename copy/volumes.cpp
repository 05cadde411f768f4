#include "copy/volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "copy/disco.h"
#include "platform/caminhos.h"
#include "tracklist/funcoes.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace korvan {

namespace {

struct montagem {
    QString dispositivo;
    QString raiz;
    QString tipo;
    bool somente_leitura = false;
};

const QStringList sistemas_pseudo{
    "proc",    "sysfs",   "devtmpfs",    "devpts",   "cgroup",     "cgroup2",   "securityfs",
    "debugfs", "tracefs", "pstore",      "bpf",      "mqueue",     "hugetlbfs", "configfs",
    "fusectl", "autofs",  "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs",      "squashfs"};
const QStringList midias_oticas{"iso9660", "udf", "CDFS"};

// Folders of the system's own run-time mounts; removable media mounted under /run/media count.
const QStringList pastas_do_sistema{"/proc", "/sys", "/dev", "/run", "/var/run", "/var/lock"};

[[maybe_unused]] bool pasta_do_sistema(const QString& raiz) {
    if (dentro_de(raiz, QStringLiteral("/run/media"))) return false;
    return std::any_of(pastas_do_sistema.begin(), pastas_do_sistema.end(),
                       [&](const QString& pasta) { return dentro_de(raiz, pasta); });
}

#ifdef Q_OS_WIN

bool removivel(const montagem& m) {
    return GetDriveTypeW(reinterpret_cast<const wchar_t*>(
               QDir::toNativeSeparators(m.raiz).utf16())) == DRIVE_REMOVABLE;
}

QVector<montagem> montagens() {
    QVector<montagem> lista;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        lista.append({QString::fromLocal8Bit(v.device()), v.rootPath(),
                      QString::fromLatin1(v.fileSystemType()), v.isReadOnly()});
    return lista;
}

#else

// A block device is removable when the kernel says so, or when it hangs off a USB bus (USB
// sticks often say they are fixed disks). A partition asks its disk.
bool removivel(const montagem& m) {
    const QString& dispositivo = m.dispositivo;
    if (!dispositivo.startsWith(QStringLiteral("/dev/"))) return false;
    const QString nome = QFileInfo(QFileInfo(dispositivo).canonicalFilePath()).fileName();
    QString bloco = QFileInfo(QStringLiteral("/sys/class/block/") + nome).canonicalFilePath();
    if (bloco.isEmpty()) return false;
    if (QFileInfo::exists(bloco + QStringLiteral("/partition"))) bloco = QFileInfo(bloco).path();
    QFile marca(bloco + QStringLiteral("/removable"));
    const bool marcado = marca.open(QIODevice::ReadOnly) && marca.readAll().trimmed() == "1";
    return marcado || bloco.contains(QStringLiteral("/usb"));
}

// "\040" and the like, as the kernel writes blanks and other characters of a mount point.
QString sem_escapes(const QByteArray& campo) {
    QByteArray texto;
    for (int i = 0; i < campo.size(); ++i) {
        if (campo[i] == '\\' && i + 3 < campo.size()) {
            bool ok = false;
            const int codigo = campo.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                texto.append(char(codigo));
                i += 3;
                continue;
            }
        }
        texto.append(campo[i]);
    }
    return QString::fromLocal8Bit(texto);
}

// Every mount, read from the kernel's table: QStorageInfo::mountedVolumes() keeps one mount per
// device name, and every fusefat mount has the same one.
QVector<montagem> montagens() {
    QVector<montagem> lista;
    QFile tabela(QStringLiteral("/proc/self/mounts"));
    if (!tabela.open(QIODevice::ReadOnly)) return lista;
    for (const QByteArray& linha : tabela.readAll().split('\n')) {
        const QList<QByteArray> campos = linha.split(' ');
        if (campos.size() < 4) continue;
        const bool ro = campos[3].split(',').contains("ro");
        lista.append(
            {sem_escapes(campos[0]), sem_escapes(campos[1]), QString::fromLatin1(campos[2]), ro});
    }
    return lista;
}

#endif

volume_destino descrever(const montagem& m) {
    const QStorageInfo info(m.raiz);
    const qint64 livre = tamanho_informado(m.raiz) ? espaco_livre(m.raiz) : -1;
    return {m.raiz, info.name(), removivel(m), QString::fromLatin1(info.fileSystemType()), livre};
}

}  // namespace

QString volume_destino::texto() const {
    const QString raiz_nativa = QDir::toNativeSeparators(raiz);
    // A label that is already the folder the volume is mounted on says nothing new.
    if (nome.isEmpty() || QFileInfo(raiz).fileName() == nome) return raiz_nativa;
    return raiz_nativa + QStringLiteral("  [") + nome + QLatin1Char(']');
}

QString volume_inicial(const QVector<volume_destino>& volumes, const QString& ultimo) {
    const auto listado = [&](const volume_destino& v) { return v.raiz == ultimo; };
    if (!ultimo.isEmpty() && std::any_of(volumes.begin(), volumes.end(), listado)) return ultimo;
    const auto removivel = std::find_if(volumes.begin(), volumes.end(),
                                        [](const volume_destino& v) { return v.removivel; });
    return removivel == volumes.end() ? QString() : removivel->raiz;
}

bool no_disco_do_sistema(const QString& caminho) {
    const std::optional<quint64> dispositivo = dispositivo_de(caminho);
    if (!dispositivo) return false;
    for (const QString& sistema : {QDir::rootPath(), QDir::homePath()})
        if (dispositivo_de(sistema) == dispositivo) return true;
    return false;
}

bool volume_aceito(const QString& tipo, const QString& raiz, bool somente_leitura) {
    if (somente_leitura || sistemas_pseudo.contains(tipo, Qt::CaseInsensitive) ||
        midias_oticas.contains(tipo, Qt::CaseInsensitive))
        return false;
#ifdef Q_OS_WIN
    Q_UNUSED(raiz);
    return true;
#else
    return !pasta_do_sistema(raiz);
#endif
}

enum class resposta_volume { pendente, aceito, recusado };

struct consulta_volumes::estado {
    mutable std::mutex trava;
    mutable std::condition_variable respondeu;
    QVector<montagem> montagens;  // in mount order; the volume of "obrigatorio" last, when given
    QString obrigatorio;
    QVector<resposta_volume> respostas;
    QVector<volume_destino> descritos;
    int pendentes = 0;

    bool e_obrigatorio(int i) const { return !obrigatorio.isEmpty() && i == montagens.size() - 1; }

    // Runs on a thread of its own: this is where a volume that does not answer blocks.
    void perguntar(int i) {
        volume_destino volume;
        bool aceito = false;
        if (e_obrigatorio(i)) {
            const QStorageInfo proprio(obrigatorio);
            aceito = proprio.isValid();
            if (aceito)
                volume = descrever({QString::fromLocal8Bit(proprio.device()), proprio.rootPath(),
                                    QString::fromLatin1(proprio.fileSystemType()),
                                    proprio.isReadOnly()});
        } else {
            const QStorageInfo info(montagens[i].raiz);
            aceito = info.isValid() && info.isReady();
            if (aceito) volume = descrever(montagens[i]);
        }
        const std::lock_guard<std::mutex> guarda(trava);
        respostas[i] = aceito ? resposta_volume::aceito : resposta_volume::recusado;
        descritos[i] = volume;
        --pendentes;
        respondeu.notify_all();
    }
};

consulta_volumes::consulta_volumes(const QString& obrigatorio)
    : estado_(std::make_shared<estado>()) {
    estado& e = *estado_;
    for (const montagem& m : montagens()) {
        const bool repetida =
            std::any_of(e.montagens.begin(), e.montagens.end(),
                        [&](const montagem& outra) { return outra.raiz == m.raiz; });
        if (!repetida && volume_aceito(m.tipo, m.raiz, m.somente_leitura)) e.montagens.append(m);
    }
    e.obrigatorio = obrigatorio;
    if (!obrigatorio.isEmpty()) e.montagens.append(montagem{});
    e.respostas.fill(resposta_volume::pendente, e.montagens.size());
    e.descritos.resize(e.montagens.size());
    e.pendentes = static_cast<int>(e.montagens.size());
    for (int i = 0; i < e.montagens.size(); ++i)
        std::thread([compartilhado = estado_, i] { compartilhado->perguntar(i); }).detach();
}

consulta_volumes::~consulta_volumes() = default;

bool consulta_volumes::esperar(std::chrono::milliseconds limite) const {
    std::unique_lock<std::mutex> trava(estado_->trava);
    return estado_->respondeu.wait_for(trava, limite, [this] { return estado_->pendentes == 0; });
}

bool consulta_volumes::completa() const {
    const std::lock_guard<std::mutex> guarda(estado_->trava);
    return estado_->pendentes == 0;
}

QVector<volume_destino> consulta_volumes::volumes() const {
    const std::lock_guard<std::mutex> guarda(estado_->trava);
    const estado& e = *estado_;
    QVector<volume_destino> lista;
    for (int i = 0; i < e.montagens.size(); ++i) {
        if (e.respostas[i] != resposta_volume::aceito) continue;
        const QString& raiz = e.descritos[i].raiz;
        const bool listado = std::any_of(lista.begin(), lista.end(),
                                         [&](const volume_destino& v) { return v.raiz == raiz; });
        if (!listado) lista.append(e.descritos[i]);
    }
    std::stable_partition(lista.begin(), lista.end(),
                          [](const volume_destino& v) { return v.removivel; });
    return lista;
}

QStringList consulta_volumes::sem_resposta() const {
    const std::lock_guard<std::mutex> guarda(estado_->trava);
    const estado& e = *estado_;
    QStringList raizes;
    for (int i = 0; i < e.montagens.size(); ++i)
        if (e.respostas[i] == resposta_volume::pendente && !e.e_obrigatorio(i))
            raizes << e.montagens[i].raiz;
    return raizes;
}

QVector<volume_destino> listar_volumes(const QString& obrigatorio,
                                       std::chrono::milliseconds limite) {
    const consulta_volumes consulta(obrigatorio);
    consulta.esperar(limite);
    return consulta.volumes();
}

QStringList pontos_montagem() {
    QStringList raizes;
    for (const montagem& m : montagens()) raizes << m.raiz;
    return raizes;
}

QString raiz_volume(const QString& caminho) {
    const QStorageInfo volume(caminho);
    return volume.isValid() ? volume.rootPath() : QString();
}

QString texto_espaco_livre(const QString& caminho) {
    if (!tamanho_informado(caminho)) return QStringLiteral("\u2014");
    return formatar_tamanho(espaco_livre(caminho));
}

montagem_volume montagem_do_caminho(const QString& caminho) {
    const QString alvo = QFileInfo(caminho).canonicalFilePath();
    montagem_volume achada;
    if (alvo.isEmpty()) return achada;
    // The last mount of the longest mount point that holds the path: a later mount on the same
    // folder hides the earlier ones.
    for (const montagem& m : montagens()) {
        const bool contem = alvo == m.raiz || m.raiz == QLatin1String("/") ||
                            alvo.startsWith(m.raiz + QLatin1Char('/'));
        if (contem && m.raiz.size() >= achada.raiz.size()) achada = {m.dispositivo, m.raiz, m.tipo};
    }
    return achada;
}

}  // namespace korvan
