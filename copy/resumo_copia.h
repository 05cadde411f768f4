#pragma once
// What a copy run did, told at its end in one place: the copy window and the command line show
// it, and the command line's exit status follows from it.

#include <QString>
#include <QStringList>

#include "settings/idioma.h"

namespace korvan {

enum class ordem_gravada {
    nao_conferida,  // nothing was written, or the folder could not be read
    conferida,      // the files written lie in the plan's order
    diferente,      // some file lies out of its place
};

struct resumo_copia {
    int copiadas = 0;
    int puladas = 0;  // already on the medium, skipped on purpose
    int nao_copiadas = 0;
    int verificadas = 0;
    ordem_gravada ordem = ordem_gravada::nao_conferida;
    bool parada = false;  // stopped by the user or by a failure before the last track
    // The folder read back and the names this run wrote there, in plan order: what a repair of
    // the order needs when the order differs.
    QString pasta_ordem;
    QStringList nomes_escritos;
};

// The summary as the user reads it: the counts, then what is known of the order.
QString texto_resumo(const resumo_copia& resumo, const tabela_traducao& lerid);

}  // namespace korvan
