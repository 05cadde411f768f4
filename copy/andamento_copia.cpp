/*
 * Keeps a running sum of the plan's source sizes per row, so that the bytes done are one lookup
 * and the time left is one proportion.
 */
#include "copy/andamento_copia.h"

#include <QFileInfo>
#include <algorithm>

namespace korvan {

andamento_copia::andamento_copia(const plano_copia& plano) {
    acumulado_.reserve(plano.size());
    qint64 soma = 0;
    for (const linha_copia& linha : plano) {
        // Clamped at 0 so the running sums never decrease.
        soma += std::max<qint64>(0, QFileInfo(linha.origem).size());
        acumulado_.append(soma);
    }
}

qint64 andamento_copia::feitos(int concluidas) const {
    if (concluidas <= 0 || acumulado_.isEmpty()) return 0;
    // A count past the plan's rows is capped at the last sum: 5 done of 3 rows gives total().
    return acumulado_.at(std::min<qsizetype>(concluidas, acumulado_.size()) - 1);
}

std::optional<quint64> andamento_copia::restante(int concluidas, qint64 decorrido_ms) const {
    const qint64 feito = feitos(concluidas);
    const qint64 falta = total() - feito;
    if (feito <= 0 || falta <= 0 || decorrido_ms < 0) return std::nullopt;
    const long double segundos =
        static_cast<long double>(decorrido_ms) / 1000.0L * falta / static_cast<long double>(feito);
    return static_cast<quint64>(segundos + 0.5L);
}

}  // namespace korvan
