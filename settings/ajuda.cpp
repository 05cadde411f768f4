#include "settings/ajuda.h"

#include <QFileInfo>

#include "platform/arquivo_ini.h"
#include "platform/interacao.h"
#include "settings/configuracao.h"
#include "settings/idioma.h"

namespace korvan {

QString arquivo_ajuda(const QString& arquivo_idioma, const QString& pasta) {
    QStringList nomes;
    if (!arquivo_idioma.isEmpty() && arquivo_idioma != idioma_nao_encontrado)
        nomes << arquivo_ini(arquivo_idioma)
                     .ler_texto(QStringLiteral("info"), QStringLiteral("ajuda"));
    nomes << ajuda_ingles << ajuda_portugues;
    for (const QString& nome : nomes) {
        // Only a plain name: a language file must not send the browser out of the program's folder.
        const QString caminho = caminho_no_pasta_idiomas(pasta, nome);
        if (!caminho.isEmpty() && QFileInfo(caminho).isFile()) return caminho;
    }
    return caminho_no_pasta_idiomas(pasta, ajuda_portugues);
}

QString arquivo_ajuda(const QString& arquivo_idioma) {
    return arquivo_ajuda(arquivo_idioma, pasta_recursos());
}

void abrir_ajuda(interacao& ui, const QString& caminho) {
    // Handing a missing file to the desktop would make it complain in a window of its own.
    if (!QFileInfo(caminho).isFile()) return;
    ui.abrir_documento(caminho);
}

}  // namespace korvan
