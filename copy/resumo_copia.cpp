/*
 * Builds the copy summary the user reads: the four counts in one translated entry, a line break,
 * then one line telling whether the written order was checked.
 */
#include "copy/resumo_copia.h"

namespace korvan {

QString texto_resumo(const resumo_copia& r, const tabela_traducao& lerid) {
    const QString contagem = lerid.formatar_ou_juntar(
        entrada::resumo_da_copia, {r.copiadas, r.puladas, r.nao_copiadas, r.verificadas});
    QString ordem;
    switch (r.ordem) {
        case ordem_gravada::nao_conferida:
            ordem = lerid(entrada::ordem_nao_conferida);
            break;
        case ordem_gravada::conferida:
            ordem = lerid(entrada::ordem_conferida);
            break;
        // The same entry the end status uses for this case.
        case ordem_gravada::diferente:
            ordem = lerid(entrada::status_ordem_diferente);
            break;
    }
    return contagem + QLatin1Char('\n') + ordem;
}

}  // namespace korvan
