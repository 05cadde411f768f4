/*
 * Opens a track's file through interacao::abrir_documento when the stored path is an existing
 * regular file. Otherwise it warns with just the file name taken from that path; an out-of-range
 * row does nothing.
 */
#include "tools/reproduzir.h"

#include <QFileInfo>

#include "platform/interacao.h"
#include "settings/idioma.h"
#include "tracklist/modelo_faixas.h"

namespace korvan {

void reproduzir_faixa(const modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid,
                      int indice) {
    if (indice < 0 || indice >= faixas.quantidade()) return;
    const QString caminho = faixas.caminho(indice);
    const QFileInfo arquivo(caminho);
    if (arquivo.isFile()) {
        ui.abrir_documento(caminho);
    } else {
        ui.mensagem(lerid.formatar(entrada::aviso_arquivo_nao_encontrado, {arquivo.fileName()}),
                    icone_mensagem::aviso, botao_ok);
    }
}

}  // namespace korvan
