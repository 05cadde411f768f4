/*
 * Folders-only, read-only file-system model whose hasChildren avoids listing an unread folder. A
 * mount point keeps its arrow without being opened, and any other folder is checked for one
 * subfolder with tem_subpasta.
 */
#include "platform/modelo_arvore_pastas.h"

#include <QDirIterator>

namespace korvan {

modelo_arvore_pastas::modelo_arvore_pastas(QObject* pai) : QFileSystemModel(pai) {
    setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    setReadOnly(true);
}

void modelo_arvore_pastas::definir_pontos_montagem(const QStringList& pontos) {
    pontos_montagem_ = QSet<QString>(pontos.begin(), pontos.end());
}

bool modelo_arvore_pastas::hasChildren(const QModelIndex& pai) const {
    if (!pai.isValid() || !QFileSystemModel::hasChildren(pai))
        return QFileSystemModel::hasChildren(pai);
    // Once read, the model knows; before, the folder is looked at for a first subfolder.
    if (!canFetchMore(pai)) return rowCount(pai) > 0;
    // Mount points are tested first, so a volume that does not answer is never opened here.
    const QString pasta = filePath(pai);
    return pontos_montagem_.contains(pasta) || tem_subpasta(pasta);
}

bool tem_subpasta(const QString& pasta) {
    return QDirIterator(pasta, QDir::Dirs | QDir::NoDotAndDotDot).hasNext();
}

}  // namespace korvan
