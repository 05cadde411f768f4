#pragma once
// The file-system model of the folder trees: folders only, and an expand arrow only on a folder
// that holds a folder. The plain model shows the arrow on every folder it has not read yet, so a
// folder of songs without subfolders offers an arrow that opens onto nothing. Whether a folder not
// read yet holds one is found out in the background: until it is known the folder keeps its arrow,
// so that a volume that stops answering never holds up the tree.

#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QHash>
#include <QSet>
#include <QStringList>

namespace korvan {

class sondagem_subpastas;

class modelo_arvore_pastas : public QFileSystemModel {
  public:
    explicit modelo_arvore_pastas(QObject* pai = nullptr);

    // The folders where volumes are mounted. Such a folder keeps its arrow without being read, so
    // that a volume that does not answer never holds up the tree.
    void definir_pontos_montagem(const QStringList& pontos);

    bool hasChildren(const QModelIndex& pai = QModelIndex()) const override;
    void fetchMore(const QModelIndex& pai) override;

    // True while a folder opened in the tree is still being read by the model.
    bool leitura_pendente() const { return !lendo_.isEmpty(); }

  private:
    struct resposta {
        bool tem_subpasta = true;
        QElapsedTimer idade;
    };
    void respondida(const QString& pasta, bool tem);

    QSet<QString> pontos_montagem_;
    sondagem_subpastas* sondagem_;
    QHash<QString, resposta> respostas_;
    QSet<QString> lendo_;
    bool redesenho_agendado_ = false;
};

// Deletes the model, unless a folder opened in it is still being read: the model waits for its
// reading thread when deleted, which on a volume that stopped answering is forever. Such a model
// is let go instead; the thread ends when the volume answers or the process ends.
void descartar_modelo(modelo_arvore_pastas* modelo);

}  // namespace korvan
