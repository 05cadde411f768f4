#include "copy/sistema_arquivos.h"

#include "platform/meio.h"

namespace korvan {

sistema_midia identificar_sistema(const QString& caminho) {
    return meio_do_sistema().identificar_sistema(caminho);
}

bool ignora_caixa(sistema_midia sistema) {
    return sistema != sistema_midia::diferencia_caixa;
}

bool ordem_do_disco_legivel(const QString& caminho) {
    switch (identificar_sistema(caminho)) {
        case sistema_midia::fat:
            return true;
        // A FUSE file system passing through to a disk of the computer, a phone over MTP, a
        // network share: their listing follows the order of whatever lies behind them.
        case sistema_midia::desconhecido:
            return false;
        case sistema_midia::exfat:
            return meio_do_sistema().driver_do_sistema(caminho);
        case sistema_midia::ntfs:
        case sistema_midia::diferencia_caixa:
            return false;
    }
    return false;
}

}  // namespace korvan
