#include "copy/volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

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

namespace {

// One question to one volume: the details of the volume at a path. Every query that asks it while
// it waits shares it, so a volume that does not answer holds one thread however often it is asked.
struct pergunta_volume {
    QString caminho;
    std::optional<montagem> da_tabela;  // the mount, when the path is a mount point of the table
    resposta_volume resposta = resposta_volume::pendente;
    volume_destino volume;
    // The queries to tell when it is answered.
    std::vector<std::weak_ptr<consulta_volumes::estado>> interessadas;
};

// The questions still waiting for their volume, by path. Never destroyed: a thread stuck on a
// volume may still answer while the program ends.
struct perguntas_em_espera {
    std::mutex trava;
    std::condition_variable respondeu;
    std::map<QString, std::shared_ptr<pergunta_volume>> por_caminho;
};

perguntas_em_espera& em_espera() {
    static auto* const perguntas = new perguntas_em_espera;
    return *perguntas;
}

// Runs on a thread of its own: this is where a volume that does not answer blocks.
std::pair<bool, volume_destino> responder(const pergunta_volume& p) {
    if (p.da_tabela) {
        const QStorageInfo info(p.da_tabela->raiz);
        if (!info.isValid() || !info.isReady()) return {false, {}};
        return {true, descrever(*p.da_tabela)};
    }
    const QStorageInfo proprio(p.caminho);
    if (!proprio.isValid()) return {false, {}};
    return {true, descrever({QString::fromLocal8Bit(proprio.device()), proprio.rootPath(),
                             QString::fromLatin1(proprio.fileSystemType()), proprio.isReadOnly()})};
}

}  // namespace

struct consulta_volumes::estado {
    // In mount order; the question of "obrigatorio" last, when given. Their answers are read
    // under em_espera().trava.
    std::vector<std::shared_ptr<pergunta_volume>> perguntas;
    bool tem_obrigatorio = false;
    // Told on its own thread when a question is answered; cleared when the query goes.
    QObject* receptor = nullptr;
    std::function<void()> aviso;

    bool e_obrigatorio(size_t i) const { return tem_obrigatorio && i + 1 == perguntas.size(); }
    bool completa() const {
        return std::none_of(perguntas.begin(), perguntas.end(),
                            [](const auto& p) { return p->resposta == resposta_volume::pendente; });
    }
};

namespace {

void concluir(const std::shared_ptr<pergunta_volume>& p, std::pair<bool, volume_destino> r) {
    perguntas_em_espera& espera = em_espera();
    const std::lock_guard<std::mutex> guarda(espera.trava);
    p->resposta = r.first ? resposta_volume::aceito : resposta_volume::recusado;
    p->volume = std::move(r.second);
    espera.por_caminho.erase(p->caminho);
    for (const auto& fraca : p->interessadas)
        if (const auto consulta = fraca.lock(); consulta && consulta->receptor)
            QMetaObject::invokeMethod(consulta->receptor, consulta->aviso, Qt::QueuedConnection);
    p->interessadas.clear();
    espera.respondeu.notify_all();
}

// The question waiting for the path, or a new one with a thread of its own. The lock is held.
std::shared_ptr<pergunta_volume> perguntar(const QString& caminho,
                                           const std::optional<montagem>& da_tabela,
                                           const std::shared_ptr<consulta_volumes::estado>& quem) {
    auto& por_caminho = em_espera().por_caminho;
    std::shared_ptr<pergunta_volume>& p = por_caminho[caminho];
    if (!p) {
        p = std::make_shared<pergunta_volume>();
        p->caminho = caminho;
        p->da_tabela = da_tabela;
        try {
            std::thread([p] { concluir(p, responder(*p)); }).detach();
        } catch (const std::system_error&) {
            // No thread to ask it on: the volume counts as not answering, which is what the
            // user sees of it either way.
            por_caminho.erase(caminho);
            auto sem_thread = std::make_shared<pergunta_volume>();
            sem_thread->caminho = caminho;
            return sem_thread;
        }
    }
    p->interessadas.push_back(quem);
    return p;
}

}  // namespace

consulta_volumes::consulta_volumes(const QString& obrigatorio)
    : estado_(std::make_shared<estado>()) {
    QVector<montagem> aceitas;
    for (const montagem& m : montagens_do_sistema()) {
        const bool repetida = std::any_of(aceitas.begin(), aceitas.end(),
                                          [&](const montagem& a) { return a.raiz == m.raiz; });
        if (!repetida && volume_aceito(m.tipo, m.raiz, m.somente_leitura)) aceitas.append(m);
    }
    const std::lock_guard<std::mutex> guarda(em_espera().trava);
    for (const montagem& m : aceitas) estado_->perguntas.push_back(perguntar(m.raiz, m, estado_));
    if (!obrigatorio.isEmpty()) {
        estado_->perguntas.push_back(perguntar(obrigatorio, std::nullopt, estado_));
        estado_->tem_obrigatorio = true;
    }
}

consulta_volumes::consulta_volumes(const QString& caminho, so_o_caminho)
    : estado_(std::make_shared<estado>()) {
    const std::lock_guard<std::mutex> guarda(em_espera().trava);
    estado_->perguntas.push_back(perguntar(caminho, std::nullopt, estado_));
    estado_->tem_obrigatorio = true;
}

consulta_volumes::~consulta_volumes() {
    const std::lock_guard<std::mutex> guarda(em_espera().trava);
    estado_->receptor = nullptr;
}

void consulta_volumes::avisar(QObject* receptor, std::function<void()> aviso) {
    const std::lock_guard<std::mutex> guarda(em_espera().trava);
    estado_->receptor = receptor;
    estado_->aviso = std::move(aviso);
}

bool consulta_volumes::esperar(std::chrono::milliseconds limite) const {
    perguntas_em_espera& espera = em_espera();
    std::unique_lock<std::mutex> trava(espera.trava);
    return espera.respondeu.wait_for(trava, limite, [this] { return estado_->completa(); });
}

bool consulta_volumes::completa() const {
    const std::lock_guard<std::mutex> guarda(em_espera().trava);
    return estado_->completa();
}

QVector<volume_destino> consulta_volumes::volumes() const {
    const std::lock_guard<std::mutex> guarda(em_espera().trava);
    QVector<volume_destino> lista;
    for (const auto& p : estado_->perguntas) {
        if (p->resposta != resposta_volume::aceito) continue;
        const QString& raiz = p->volume.raiz;
        const bool listado = std::any_of(lista.begin(), lista.end(),
                                         [&](const volume_destino& v) { return v.raiz == raiz; });
        if (!listado) lista.append(p->volume);
    }
    std::stable_partition(lista.begin(), lista.end(),
                          [](const volume_destino& v) { return v.removivel; });
    return lista;
}

QStringList consulta_volumes::sem_resposta() const {
    const std::lock_guard<std::mutex> guarda(em_espera().trava);
    QStringList raizes;
    for (size_t i = 0; i < estado_->perguntas.size(); ++i) {
        const pergunta_volume& p = *estado_->perguntas[i];
        if (p.resposta == resposta_volume::pendente && !estado_->e_obrigatorio(i))
            raizes << p.caminho;
    }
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
    return texto_espaco_livre(tamanho_informado(caminho) ? espaco_livre(caminho) : -1);
}

QString texto_espaco_livre(qint64 livre) {
    return livre < 0 ? QStringLiteral("\u2014") : formatar_tamanho(livre);
}

}  // namespace korvan
