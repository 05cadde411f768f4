/*
 * Turns a destination refusal into the translated text for that refusal. When nothing was refused,
 * or the value is none of the listed refusals, the system's error text passes through unchanged.
 */
#include "settings/motivo_gravacao.h"

#include "settings/entradas.h"

namespace korvan {

QString motivo_gravacao(const tabela_traducao& lerid, recusa_destino recusa, const QString& erro) {
    switch (recusa) {
        case recusa_destino::nenhuma:
            break;
        case recusa_destino::e_a_origem:
            return lerid(entrada::destino_e_o_projeto);
        case recusa_destino::nao_comum:
            return lerid(entrada::destino_nao_comum);
        case recusa_destino::somente_leitura:
            return lerid(entrada::destino_somente_leitura);
    }
    return erro;
}

}  // namespace korvan
