#include "tools/renomear.h"

#include "platform/interacao.h"
#include "settings/idioma.h"
#include "tools/textos_faixa.h"
#include "tracklist/faixa.h"
#include "tracklist/modelo_faixas.h"

namespace korvan {

bool renomear_faixa(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid, int indice,
                    const QString& titulo) {
    if (indice < 0 || indice >= faixas.quantidade()) return false;
    if (!aceitar_titulo(titulo, ui, lerid)) return false;
    const int outra = indice_faixa_por_nome(faixas, titulo);
    if (outra >= 0 && outra != indice) {
        ui.mensagem(lerid(entrada::aviso_titulo_repetido), icone_mensagem::aviso, botao_ok);
        return false;
    }
    faixas.substituir_linha(indice,
                            numerar_linha(trocar_titulo(faixas.linha(indice), titulo), indice));
    faixas.selecionar(indice, true);
    return true;
}

}  // namespace korvan
