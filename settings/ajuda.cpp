#include "settings/ajuda.h"

#include <QFileInfo>

#include "platform/interacao.h"
#include "settings/configuracao.h"

namespace korvan {

QString arquivo_ajuda() {
    return pasta_recursos() + QStringLiteral("ajuda_korvan_mp3.html");
}

void abrir_ajuda(interacao& ui, const QString& caminho) {
    // Handing a missing file to the desktop would make it complain in a window of its own.
    if (!QFileInfo(caminho).isFile()) return;
    ui.abrir_documento(caminho);
}

}  // namespace korvan
