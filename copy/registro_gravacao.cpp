#include "copy/registro_gravacao.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "copy/copia_arquivo.h"
#include "copy/trava_destino.h"
#include "platform/caminhos.h"
#include "platform/com_prazo.h"
#include "platform/meio.h"
#include "settings/entradas.h"

namespace korvan {

namespace {

QString arquivo_do_registro(const QString& pasta, const QString& destino) {
    const QByteArray nome =
        QCryptographicHash::hash(destino.toUtf8(), QCryptographicHash::Sha1).toHex();
    return com_separador(pasta) + QString::fromLatin1(nome) + QStringLiteral(".json");
}

// Big enough for an announcement of long paths (a character of a name takes at most six bytes of
// the record, escaped); a record is never larger.
constexpr qint64 maior_registro = qint64(1) << 20;
static_assert(caracteres_por_anuncio * 6 + arquivos_por_anuncio * 256 < maior_registro);

// Written and flushed before the destination's first byte: after a power cut the record must be
// there whenever the partial file is. It names the user's files: only this user may read it.
bool gravar_no_disco(const QString& arquivo, const QByteArray& dados) {
    const std::unique_ptr<arquivo_meio> f = meio_do_sistema().criar_destino(arquivo, nullptr, true);
    if (!f) return false;
    bool ok = f->gravar(dados.constData(), dados.size()) == dados.size();
    ok = f->descarregar() == 0 && ok;
    return f->fechar() == 0 && ok;
}

struct registro_lido {
    QString destino;
    qint64 tamanho = -1;
    // An announced file: what was at the destination before the run (nothing when empty).
    std::optional<ficha_arquivo> antes;
};

const QString chave_arquivos = QStringLiteral("arquivos");
const QString chave_antes = QStringLiteral("antes");
const QString chave_tamanho = QStringLiteral("tamanho");
const QString chave_modificado = QStringLiteral("modificado");

registro_lido de_json(const QJsonObject& o) {
    registro_lido r{o.value(QStringLiteral("destino")).toString(),
                    static_cast<qint64>(o.value(chave_tamanho).toDouble(-1)), std::nullopt};
    const QJsonObject antes = o.value(chave_antes).toObject();
    if (!antes.isEmpty()) {
        r.antes.emplace();
        r.antes->tamanho = static_cast<qint64>(antes.value(chave_tamanho).toDouble(-1));
        r.antes->modificado_ns = antes.value(chave_modificado).toString().toLongLong();
    }
    return r;
}

// The files of a record: one, or the files announced together.
QVector<registro_lido> ler_registro(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QJsonObject o = QJsonDocument::fromJson(f.read(maior_registro)).object();
    if (!o.contains(chave_arquivos)) return {de_json(o)};
    QVector<registro_lido> lidos;
    for (const QJsonValue& v : o.value(chave_arquivos).toArray()) lidos << de_json(v.toObject());
    return lidos;
}

// An announced file the run never reached is as it was before: it is not the run's.
bool como_antes(const registro_lido& r) {
    if (!r.antes) return false;
    const std::optional<ficha_arquivo> agora = meio_do_sistema().ficha(r.destino, nullptr);
    return agora && agora->tamanho == r.antes->tamanho &&
           agora->modificado_ns == r.antes->modificado_ns;
}

enum class destino_achado { ausente, inteiro, incompleto, desconhecido };

destino_achado examinar(const registro_lido& r) {
    const QFileInfo info(r.destino);
    if (info.isFile())
        return info.size() < r.tamanho && !como_antes(r) ? destino_achado::incompleto
                                                         : destino_achado::inteiro;
    if (info.exists()) return destino_achado::inteiro;  // not a file of ours any more
    // A folder that is not there: the medium is not plugged in now.
    return QFileInfo(info.absolutePath()).isDir() ? destino_achado::ausente
                                                  : destino_achado::desconhecido;
}

// One file of a record left by a run: a short file is removed and told. "resolvido" is cleared
// when the record must stay for later.
std::optional<gravacao_interrompida> tratar_registro(const registro_lido& r,
                                                     const QString& pasta_estado, bool& resolvido) {
    if (r.destino.isEmpty() || r.tamanho < 0) return std::nullopt;
    // A copy running now writes this file: it is not left over.
    const std::shared_ptr<trava_arquivo> trava =
        travar_pasta_destino(QFileInfo(r.destino).absolutePath(), pasta_estado);
    const destino_achado achado = trava ? examinar(r) : destino_achado::desconhecido;
    if (achado == destino_achado::desconhecido) resolvido = false;
    if (achado != destino_achado::incompleto) return std::nullopt;
    const bool removida = remover_destino(r.destino);
    if (!removida) resolvido = false;
    return gravacao_interrompida{r.destino, removida};
}

}  // namespace

registro_gravacao::registro_gravacao(const QString& pasta, const QString& origem,
                                     const QString& destino, qint64 tamanho) {
    if (pasta.isEmpty()) return;
    if (!QFileInfo(pasta).isDir()) QDir().mkpath(pasta);
    const QJsonObject o{{QStringLiteral("destino"), destino},
                        {QStringLiteral("origem"), origem},
                        {QStringLiteral("tamanho"), static_cast<double>(tamanho)}};
    const QString arquivo = arquivo_do_registro(pasta, destino);
    // A record that cannot be written takes nothing from the copy itself.
    if (gravar_no_disco(arquivo, QJsonDocument(o).toJson(QJsonDocument::Compact)))
        arquivo_ = arquivo;
}

// The one record of the files announced together; it goes when the last of them needs it no more.
class lote_registros {
  public:
    lote_registros(QString arquivo, QJsonArray entradas)
        : arquivo_(std::move(arquivo)),
          entradas_(std::move(entradas)),
          pendentes_(static_cast<int>(entradas_.size())) {}

    void concluir_um() {
        QString ultimo;
        {
            const std::lock_guard<std::mutex> trava(mutex_);
            if (--pendentes_ == 0) ultimo = arquivo_;
        }
        if (!ultimo.isEmpty()) QFile::remove(ultimo);
    }

    // The file will have another size than announced (its source changed since): the record is
    // made again under "novo", on the disk, and only then is the old one removed, the removal on
    // the disk too, so that no record ever promises the old size for the file written.
    void corrigir(const QString& destino, qint64 tamanho, const QString& novo) {
        const std::lock_guard<std::mutex> trava(mutex_);
        for (int i = 0; i < entradas_.size(); ++i) {
            QJsonObject o = entradas_.at(i).toObject();
            if (o.value(QStringLiteral("destino")).toString() != destino) continue;
            o.insert(chave_tamanho, static_cast<double>(tamanho));
            entradas_.replace(i, o);
        }
        const QByteArray dados =
            QJsonDocument(QJsonObject{{chave_arquivos, entradas_}}).toJson(QJsonDocument::Compact);
        if (!gravar_no_disco(novo, dados)) return;
        QFile::remove(std::exchange(arquivo_, novo));
        meio_do_sistema().abrir_pasta(QFileInfo(novo).absolutePath())->descarregar_entradas();
    }

  private:
    std::mutex mutex_;
    QString arquivo_;
    QJsonArray entradas_;
    int pendentes_;
};

registro_gravacao::registro_gravacao(std::shared_ptr<lote_registros> lote)
    : lote_(std::move(lote)) {}

registro_gravacao::registro_gravacao(registro_gravacao&& outro) noexcept
    : arquivo_(std::exchange(outro.arquivo_, QString())), lote_(std::move(outro.lote_)) {}

registro_gravacao& registro_gravacao::operator=(registro_gravacao&& outro) noexcept {
    arquivo_ = std::exchange(outro.arquivo_, QString());
    lote_ = std::move(outro.lote_);
    return *this;
}

void registro_gravacao::concluir() {
    if (lote_) std::exchange(lote_, nullptr)->concluir_um();
    if (!arquivo_.isEmpty()) QFile::remove(std::exchange(arquivo_, QString()));
}

diario_gravacoes::diario_gravacoes(QString pasta) : pasta_(std::move(pasta)) {}

diario_gravacoes::~diario_gravacoes() {
    largar_nao_iniciadas();
}

void diario_gravacoes::largar_nao_iniciadas() {
    for (int i = 0; i < nao_iniciadas_.size(); ++i) lote_->concluir_um();
    nao_iniciadas_.clear();
    lote_.reset();
}

QString diario_gravacoes::novo_arquivo() {
    const QByteArray nome = QCryptographicHash::hash(
        (pasta_ + QString::number(QCoreApplication::applicationPid()) + QLatin1Char(':') +
         QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char(':') +
         QString::number(++lotes_))
            .toUtf8(),
        QCryptographicHash::Sha1);
    return com_separador(pasta_) + QStringLiteral("lote_") + QString::fromLatin1(nome.toHex()) +
           QStringLiteral(".json");
}

void diario_gravacoes::anunciar(const std::vector<gravacao_prevista>& previstas) {
    largar_nao_iniciadas();
    if (pasta_.isEmpty() || previstas.empty()) return;
    if (!pasta_feita_) pasta_feita_ = QDir().mkpath(pasta_);
    QJsonArray entradas;
    QHash<QString, qint64> anunciadas;
    qint64 caracteres = 0;
    for (const gravacao_prevista& p : previstas) {
        caracteres += p.origem.size() + p.destino.size();
        if (entradas.size() == arquivos_por_anuncio || caracteres > caracteres_por_anuncio) break;
        // A name twice in one plan: its second file gets a record of its own.
        if (anunciadas.contains(p.destino)) continue;
        QJsonObject o{{QStringLiteral("destino"), p.destino},
                      {QStringLiteral("origem"), p.origem},
                      {chave_tamanho, static_cast<double>(p.tamanho)}};
        // A name not there before the run is nobody else's file.
        const std::optional<ficha_arquivo> antes =
            existia_antes(p.destino) ? meio_do_sistema().ficha(p.destino, nullptr) : std::nullopt;
        if (antes)
            o.insert(chave_antes,
                     QJsonObject{{chave_tamanho, static_cast<double>(antes->tamanho)},
                                 {chave_modificado, QString::number(antes->modificado_ns)}});
        entradas.append(o);
        anunciadas.insert(p.destino, p.tamanho);
    }
    const QString arquivo = novo_arquivo();
    // Not recorded together: each file then gets a record of its own.
    if (!gravar_no_disco(
            arquivo,
            QJsonDocument(QJsonObject{{chave_arquivos, entradas}}).toJson(QJsonDocument::Compact)))
        return;
    lote_ = std::make_shared<lote_registros>(arquivo, entradas);
    nao_iniciadas_ = std::move(anunciadas);
}

// The folder is read once for the run, rather than every destination asked for (a round trip
// each on a FUSE medium); names are compared without case, which only costs a question more
// where the medium tells case apart.
bool diario_gravacoes::existia_antes(const QString& destino) {
    const QFileInfo info(destino);
    const QString pasta = info.absolutePath();
    auto achada = nomes_antes_.constFind(pasta);
    if (achada == nomes_antes_.constEnd()) {
        QSet<QString> nomes;
        for (const QString& nome : meio_do_sistema().listar(pasta, false))
            nomes.insert(nome.toCaseFolded());
        achada = nomes_antes_.insert(pasta, nomes);
    }
    return achada->contains(info.fileName().toCaseFolded());
}

registro_gravacao diario_gravacoes::registrar(const QString& origem, const QString& destino,
                                              qint64 tamanho) {
    const auto anunciada = nao_iniciadas_.constFind(destino);
    if (anunciada == nao_iniciadas_.constEnd()) {
        if (!pasta_feita_ && !pasta_.isEmpty()) pasta_feita_ = QDir().mkpath(pasta_);
        return registro_gravacao(pasta_, origem, destino, tamanho);
    }
    if (*anunciada != tamanho) lote_->corrigir(destino, tamanho, novo_arquivo());
    nao_iniciadas_.erase(anunciada);
    return registro_gravacao(lote_);
}

QString pasta_registros(const QString& pasta_estado) {
    return com_separador(pasta_estado) + QStringLiteral("gravando");
}

void descartar_registro(const QString& pasta, const QString& destino) {
    if (!pasta.isEmpty()) QFile::remove(arquivo_do_registro(pasta, destino));
}

qint64 tamanho_registrado(const QString& pasta, const QString& destino) {
    if (pasta.isEmpty()) return -1;
    for (const registro_lido& r : ler_registro(arquivo_do_registro(pasta, destino)))
        if (r.destino == destino) return r.tamanho;
    for (const QString& nome :
         QDir(pasta).entryList({QStringLiteral("lote_*.json")}, QDir::Files, QDir::Name))
        for (const registro_lido& r : ler_registro(com_separador(pasta) + nome))
            if (r.destino == destino) return r.tamanho;
    return -1;
}

QVector<gravacao_interrompida> tratar_gravacoes_interrompidas(const QString& pasta_estado,
                                                              std::chrono::milliseconds prazo) {
    const QString pasta = pasta_registros(pasta_estado);
    const QStringList registros =
        QDir(pasta).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    if (registros.isEmpty()) return {};
    struct resultado {
        std::mutex mutex;
        QVector<gravacao_interrompida> achadas;
    };
    const auto compartilhado = std::make_shared<resultado>();
    executar_com_prazo(
        [compartilhado, pasta, pasta_estado, registros] {
            for (const QString& nome : registros) {
                const QString arquivo = com_separador(pasta) + nome;
                // The record goes once every file it names is dealt with.
                bool resolvido = true;
                for (const registro_lido& r : ler_registro(arquivo)) {
                    const std::optional<gravacao_interrompida> achada =
                        tratar_registro(r, pasta_estado, resolvido);
                    if (!achada) continue;
                    const std::lock_guard<std::mutex> guarda(compartilhado->mutex);
                    compartilhado->achadas.append(*achada);
                }
                if (resolvido) QFile::remove(arquivo);
            }
        },
        prazo);
    const std::lock_guard<std::mutex> guarda(compartilhado->mutex);
    return compartilhado->achadas;
}

QStringList avisos_gravacoes_interrompidas(const QString& pasta_estado,
                                           const tabela_traducao& lerid) {
    QStringList avisos;
    for (const gravacao_interrompida& g : tratar_gravacoes_interrompidas(pasta_estado))
        avisos << lerid.formatar_ou_juntar(
            g.removida ? entrada::incompleto_anterior_removido : entrada::incompleto_anterior_ficou,
            {QDir::toNativeSeparators(g.destino)});
    return avisos;
}

}  // namespace korvan
