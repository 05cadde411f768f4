#include "copy/resumo_copia.h"

#include "copy/entradas_copia.h"
#include "settings/entrada_formatada.h"

QString texto_resumo(const resumo_copia& r, const tabela_traducao& lerid) {
    const QString contagem = formatar_entrada(
        lerid, entradas_copia::resumo, {r.copiadas, r.puladas, r.nao_copiadas, r.verificadas});
    QString ordem;
    switch (r.ordem) {
        case ordem_gravada::nao_conferida:
            ordem = lerid(entradas_copia::ordem_nao_conferida);
            break;
        case ordem_gravada::conferida:
            ordem = lerid(entradas_copia::ordem_conferida);
            break;
        case ordem_gravada::diferente:
            ordem = lerid(entradas_copia::status_ordem_diferente);
            break;
    }
    return contagem + QLatin1Char('\n') + ordem;
}
