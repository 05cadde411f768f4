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
#include "platform/montagens.h"
#include "platform/tabela_sistemas.h"
#include "tracklist/funcoes.h"

namespace korvan {

namespace {

// Folders of the system's own run-time mounts; removable media mounted under /run/media count.
const QStringList pastas_do_sistema{"/proc", "/sys", "/dev", "/run", "/var/run", "/var/lock"};

bool pasta_do_sistema(const QString& raiz) {
    if (dentro_de(raiz, QStringLiteral("/run/media"))) return false;
    return std::any_of(pastas_do_sistema.begin(), pastas_do_sistema.end(),
                       [&](const QString& pasta) { return dentro_de(raiz, pasta); });
}

volume_destino descrever(const montagem& m) {
    const QStorageInfo info(m.raiz);
    const qint64 livre = tamanho_informado(m.raiz) ? espaco_livre(m.raiz) : -1;
    return {m.raiz, info.name(), montagem_removivel(m), QString::fromLatin1(info.fileSystemType()),
            livre};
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
    // Windows roots ("C:/") never lie in the folders of the system's run-time mounts.
    return !somente_leitura && tipo_aceita_copia(tipo) && !pasta_do_sistema(raiz);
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
    for (const montagem& m : montagens_do_sistema()) {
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
    for (const montagem& m : montagens_do_sistema()) raizes << m.raiz;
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

}  // namespace korvan
