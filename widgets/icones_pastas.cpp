#include "widgets/icones_pastas.h"

#include <QFileInfo>
#include <QMutexLocker>

namespace korvan {

QIcon icones_pastas::icon(const QFileInfo& info) const {
    // The root of a drive keeps its own icon; the trees show nothing but folders.
    if (info.isRoot()) return QAbstractFileIconProvider::icon(info);
    return info.isDir() ? icone_pasta(info) : QAbstractFileIconProvider::icon(File);
}

QString icones_pastas::type(const QFileInfo& info) const {
    return info.isFile() ? QString() : QAbstractFileIconProvider::type(info);
}

QIcon icones_pastas::icone_pasta(const QFileInfo& info) const {
    const QMutexLocker trava(&guarda_);
    // Without a theme the icon is null and is not asked for again.
    if (!pasta_lida_) pasta_ = QAbstractFileIconProvider::icon(info);
    pasta_lida_ = true;
    return pasta_;
}

icones_pastas* provedor_icones_pastas() {
    static auto* const provedor = new icones_pastas;
    return provedor;
}

}  // namespace korvan
