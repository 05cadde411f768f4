#pragma once
// Reads folders for the file list on threads of their own, so that a volume that stops answering
// (a FUSE daemon that hangs, a stick pulled out under a lazy mount, a dead network share) holds
// up nobody: each listing is handed back on the owner's thread when it arrives. A folder is read
// once at a time, so a folder chosen again while its reading is stuck adds no thread; a thread
// stuck for good is left behind, never waited for.

#include <QObject>
#include <QSet>
#include <QString>
#include <memory>

#include "platform/canal_trabalhadores.h"
#include "tracklist/lista_arquivos.h"

namespace korvan {

class leitura_pastas : public QObject {
    Q_OBJECT

  public:
    explicit leitura_pastas(QObject* pai = nullptr);
    ~leitura_pastas() override;

    // Starts reading the folder unless it is being read already; lida() follows either way.
    void ler(const QString& pasta);
    bool lendo(const QString& pasta) const { return pendentes_.contains(pasta); }
    int quantas_pendentes() const { return static_cast<int>(pendentes_.size()); }

  Q_SIGNALS:
    void lida(const korvan::listagem_pasta& listagem);

  private:
    using canal = canal_trabalhadores<leitura_pastas>;
    void chegou(const listagem_pasta& listagem);

    std::shared_ptr<canal> canal_;
    QSet<QString> pendentes_;
};

}  // namespace korvan
