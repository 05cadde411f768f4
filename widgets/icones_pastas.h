#pragma once
// The icons of the folder trees. The plain provider asks the desktop theme about every entry the
// model reads, files included, each a walk through the theme's folders on the reading thread; on
// a home folder with many files that walk ran while the main window was being put on the screen.
// Every folder has the same type, so its icon is looked up once and shared.

#include <QAbstractFileIconProvider>
#include <QMutex>

namespace korvan {

class icones_pastas : public QAbstractFileIconProvider {
  public:
    using QAbstractFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    // A file's type is found by reading its first bytes; the trees show no files, so none is read.
    QString type(const QFileInfo& info) const override;

  private:
    QIcon icone_pasta(const QFileInfo& info) const;

    // The models' reading threads ask at the same time.
    mutable QMutex guarda_;
    mutable QIcon pasta_;
    mutable bool pasta_lida_ = false;
};

// The provider every folder tree uses. It is never deleted: a tree's reading thread let go on a
// volume that stopped answering may still ask it while the program ends.
icones_pastas* provedor_icones_pastas();

}  // namespace korvan
