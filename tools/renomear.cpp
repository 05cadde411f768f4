/*
 * Checks a new title against the other tracks and writes it into one row of modelo_faixas.
 * renomear_faixa runs the character check first, then titulo_livre, and only then rewrites and
 * renumbers the row and selects it.
 */
#include "tools/renomear.h"

#include "platform/interacao.h"
#include "settings/idioma.h"
#include "tools/textos_faixa.h"
#include "tracklist/faixa.h"
#include "tracklist/funcoes.h"
#include "tracklist/modelo_faixas.h"

namespace korvan {

bool titulo_livre(const modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid,
                  int indice, const QString& titulo) {
    const int outra = indice_faixa_por_nome(faixas, titulo);
    // A title found only on the row being renamed is free, so a track can keep its own title.
    if (outra < 0 || outra == indice) return true;
    // The other track is named by its 1-based position padded to three digits, so row index 4
    // shows as "005".
    ui.mensagem(lerid.formatar(entrada::aviso_titulo_de_outra,
                               {completar_zeros(outra + 1, 3), faixas.titulo(outra)}),
                icone_mensagem::aviso, botao_ok);
    return false;
}

bool renomear_faixa(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid, int indice,
                    const QString& titulo) {
    if (indice < 0 || indice >= faixas.quantidade()) return false;
    if (!aceitar_titulo(titulo, ui, lerid)) return false;
    if (!titulo_livre(faixas, ui, lerid, indice, titulo)) return false;
    faixas.substituir_linha(indice,
                            numerar_linha(trocar_titulo(faixas.linha(indice), titulo), indice));
    faixas.selecionar(indice, true);
    return true;
}

}  // namespace korvan
