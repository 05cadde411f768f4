#include "copy/registro_gravacao.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>
#include <mutex>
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
};

registro_lido ler_registro(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QJsonObject o = QJsonDocument::fromJson(f.read(1 << 16)).object();
    return {o.value(QStringLiteral("destino")).toString(),
            static_cast<qint64>(o.value(QStringLiteral("tamanho")).toDouble(-1))};
}

enum class destino_achado { ausente, inteiro, incompleto, desconhecido };

destino_achado examinar(const registro_lido& r) {
    const QFileInfo info(r.destino);
    if (info.isFile())
        return info.size() < r.tamanho ? destino_achado::incompleto : destino_achado::inteiro;
    if (info.exists()) return destino_achado::inteiro;  // not a file of ours any more
    // A folder that is not there: the medium is not plugged in now.
    return QFileInfo(info.absolutePath()).isDir() ? destino_achado::ausente
                                                  : destino_achado::desconhecido;
}

}  // namespace

registro_gravacao::registro_gravacao(const QString& pasta, const QString& origem,
                                     const QString& destino, qint64 tamanho) {
    if (pasta.isEmpty()) return;
    QDir().mkpath(pasta);
    const QJsonObject o{{QStringLiteral("destino"), destino},
                        {QStringLiteral("origem"), origem},
                        {QStringLiteral("tamanho"), static_cast<double>(tamanho)}};
    const QString arquivo = arquivo_do_registro(pasta, destino);
    // A record that cannot be written takes nothing from the copy itself.
    if (gravar_no_disco(arquivo, QJsonDocument(o).toJson(QJsonDocument::Compact)))
        arquivo_ = arquivo;
}

registro_gravacao::registro_gravacao(registro_gravacao&& outro) noexcept
    : arquivo_(std::exchange(outro.arquivo_, QString())) {}

registro_gravacao& registro_gravacao::operator=(registro_gravacao&& outro) noexcept {
    arquivo_ = std::exchange(outro.arquivo_, QString());
    return *this;
}

void registro_gravacao::concluir() {
    if (!arquivo_.isEmpty()) QFile::remove(std::exchange(arquivo_, QString()));
}

QString pasta_registros(const QString& pasta_estado) {
    return com_separador(pasta_estado) + QStringLiteral("gravando");
}

void descartar_registro(const QString& pasta, const QString& destino) {
    if (!pasta.isEmpty()) QFile::remove(arquivo_do_registro(pasta, destino));
}

qint64 tamanho_registrado(const QString& pasta, const QString& destino) {
    if (pasta.isEmpty()) return -1;
    const registro_lido r = ler_registro(arquivo_do_registro(pasta, destino));
    return r.destino == destino ? r.tamanho : -1;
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
                const registro_lido r = ler_registro(arquivo);
                if (r.destino.isEmpty() || r.tamanho < 0) {
                    QFile::remove(arquivo);
                    continue;
                }
                // A copy running now writes this file: it is not left over.
                const std::shared_ptr<trava_arquivo> trava =
                    travar_pasta_destino(QFileInfo(r.destino).absolutePath(), pasta_estado);
                if (!trava) continue;
                const destino_achado achado = examinar(r);
                if (achado == destino_achado::desconhecido) continue;
                if (achado == destino_achado::incompleto) {
                    const bool removida = remover_destino(r.destino);
                    const std::lock_guard<std::mutex> guarda(compartilhado->mutex);
                    compartilhado->achadas.append({r.destino, removida});
                    if (!removida) continue;
                }
                QFile::remove(arquivo);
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
