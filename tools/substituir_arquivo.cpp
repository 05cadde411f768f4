/*
 * Lets the user pick another MP3 or WMA file for one row and rebuilds that row from it with
 * preencher_faixa. The path is refused when it contains ";" or when indice_faixa_por_nome finds it
 * on a different row; a match on the same row is allowed.
 */
#include "tools/substituir_arquivo.h"

#include <QFileInfo>

#include "platform/interacao.h"
#include "settings/configuracao.h"
#include "settings/idioma.h"
#include "tracklist/adicionar.h"
#include "tracklist/funcoes.h"
#include "tracklist/modelo_faixas.h"

namespace korvan {

bool substituir_arquivo_faixa(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid,
                              int indice) {
    if (indice < 0 || indice >= faixas.quantidade()) return false;
    pedido_arquivo pedido;
    pedido.titulo = lerid(entrada::acao_substituir_faixa);
    pedido.filtro = lerid(entrada::filtro_musicas) + QStringLiteral(" (*.mp3 *.wma)");
    // The new file is most often beside the old one.
    const QString pasta_faixa = QFileInfo(faixas.caminho(indice)).absolutePath();
    // If the track's folder no longer exists, the dialog starts in the documents folder instead.
    pedido.pasta_inicial = QFileInfo(pasta_faixa).isDir() ? pasta_faixa : pasta_documentos();
    const QString caminho = ui.escolher_arquivo_abrir(pedido);
    // An empty path means the dialog was cancelled, and the row is left untouched.
    if (caminho.isEmpty()) return false;
    if (!caminho_aceito(caminho)) {
        ui.mensagem(lerid.formatar(entrada::aviso_caminhos_com_ponto_virgula, {caminho}),
                    icone_mensagem::aviso, botao_ok);
        return false;
    }
    const int outra = indice_faixa_por_nome(faixas, caminho);
    if (outra >= 0 && outra != indice) {
        ui.mensagem(lerid(entrada::aviso_titulo_repetido), icone_mensagem::aviso, botao_ok);
        return false;
    }
    preencher_faixa(faixas, ui, caminho, indice);
    return true;
}

}  // namespace korvan
