#pragma once
// How far a copy run has come in bytes, and how long it may still take at the pace so far, from
// the number of rows of the plan that are done.

#include <QVector>
#include <QtGlobal>
#include <optional>

#include "copy/plano_copia.h"

namespace korvan {

class andamento_copia {
  public:
    andamento_copia() = default;
    // Reads the size of every source file of the plan once (a missing one counts nothing).
    explicit andamento_copia(const plano_copia& plano);

    qint64 total() const { return acumulado_.isEmpty() ? 0 : acumulado_.last(); }
    // The bytes of the first "concluidas" rows.
    qint64 feitos(int concluidas) const;
    // The seconds the rest may take at the pace of the bytes done in "decorrido_ms"; nothing
    // before any byte is done or once all are.
    std::optional<quint64> restante(int concluidas, qint64 decorrido_ms) const;

  private:
    QVector<qint64> acumulado_;  // bytes of rows 0..i
};

}  // namespace korvan
