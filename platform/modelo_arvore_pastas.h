#pragma once
// The file-system model of the folder trees: folders only, and an expand arrow only on a folder
// that holds a folder. The plain model shows the arrow on every folder it has not read yet, so a
// folder of songs without subfolders offers an arrow that opens onto nothing.

#include <QFileSystemModel>
#include <QSet>
#include <QStringList>

namespace korvan {

class modelo_arvore_pastas : public QFileSystemModel {
  public:
    explicit modelo_arvore_pastas(QObject* pai = nullptr);

    // The folders where volumes are mounted. Such a folder keeps its arrow without being read, so
    // that a volume that does not answer never holds up the tree.
    void definir_pontos_montagem(const QStringList& pontos);

    bool hasChildren(const QModelIndex& pai = QModelIndex()) const override;

  private:
    QSet<QString> pontos_montagem_;
};

// True when the folder holds a folder that the trees show (not hidden, not "." or "..").
bool tem_subpasta(const QString& pasta);

}  // namespace korvan
