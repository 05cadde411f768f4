#include "widgets/modelo_arvore_pastas.h"

#include <QDirIterator>
#include <QTimer>

#include "platform/sondagem_subpastas.h"
#include "widgets/icones_pastas.h"

namespace korvan {

namespace {

// A folder can gain or lose subfolders while it is not read: an answer older than this is asked
// again, the arrow following the old answer meanwhile.
constexpr qint64 validade_resposta_ms = 10000;

}  // namespace

modelo_arvore_pastas::modelo_arvore_pastas(QObject* pai)
    : QFileSystemModel(pai), sondagem_(new sondagem_subpastas(std::chrono::seconds(2), this)) {
    setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    setReadOnly(true);
    setIconProvider(provedor_icones_pastas());
    connect(sondagem_, &sondagem_subpastas::respondida, this, &modelo_arvore_pastas::respondida);
    connect(this, &QFileSystemModel::directoryLoaded, this,
            [this](const QString& pasta) { lendo_.remove(pasta); });
}

void modelo_arvore_pastas::fetchMore(const QModelIndex& pai) {
    // Only a folder not read yet is handed to the reading thread, which reports it loaded; the
    // list of drives above the roots is not reported, and reads nothing that could hang.
    const bool sera_lida = canFetchMore(pai) && pai.isValid();
    QFileSystemModel::fetchMore(pai);
    if (sera_lida) lendo_.insert(filePath(pai));
}

void modelo_arvore_pastas::definir_pontos_montagem(const QStringList& pontos) {
    pontos_montagem_ = QSet<QString>(pontos.begin(), pontos.end());
}

bool modelo_arvore_pastas::hasChildren(const QModelIndex& pai) const {
    if (!pai.isValid() || !QFileSystemModel::hasChildren(pai))
        return QFileSystemModel::hasChildren(pai);
    // Once read, the model knows; before, the folder is looked at for a first subfolder.
    if (!canFetchMore(pai)) return rowCount(pai) > 0;
    const QString pasta = filePath(pai);
    if (pontos_montagem_.contains(pasta)) return true;
    const auto conhecida = respostas_.constFind(pasta);
    if (conhecida == respostas_.constEnd() || conhecida->idade.hasExpired(validade_resposta_ms))
        sondagem_->pedir(pasta);
    return conhecida == respostas_.constEnd() || conhecida->tem_subpasta;
}

void modelo_arvore_pastas::respondida(const QString& pasta, bool tem) {
    const auto anterior = respostas_.constFind(pasta);
    // Until its first answer a folder shows the arrow.
    const bool mostrava = anterior == respostas_.constEnd() || anterior->tem_subpasta;
    resposta& nova = respostas_[pasta];
    nova.tem_subpasta = tem;
    nova.idade.start();
    if (mostrava == tem || redesenho_agendado_) return;
    // The views keep the arrows they worked out when they laid their rows out; a new layout makes
    // them ask again. Answers that come together share one.
    redesenho_agendado_ = true;
    QTimer::singleShot(0, this, [this] {
        redesenho_agendado_ = false;
        Q_EMIT layoutAboutToBeChanged();
        Q_EMIT layoutChanged();
    });
}

void descartar_modelo(modelo_arvore_pastas* modelo) {
    if (!modelo->leitura_pendente()) {
        delete modelo;
        return;
    }
    // Deliberately left: deleting it would block until the stuck reading ends.
    modelo->setParent(nullptr);
}

}  // namespace korvan
