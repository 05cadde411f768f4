#pragma once
// The order of a folder and the end of a repair as the user reads them: the same lines in the
// order window, at the end of a copy and on the command line.

#include <QString>
#include <QStringList>

#include "copy/reparo_ordem.h"
#include "settings/idioma.h"

namespace korvan {

// Why the folder's order cannot be shown or repaired; empty for motivo_sem_ordem::nenhum.
QString texto_sem_ordem(motivo_sem_ordem motivo, const QString& pasta,
                        const tabela_traducao& lerid);

// How the folder's files ("no_disco", in on-disk order) stand against the wanted order: in order,
// or which files are out of place, and the wanted files it lacks.
QStringList texto_comparacao(const comparacao_ordem& c, const QStringList& no_disco,
                             const tabela_traducao& lerid);

// What the repair did, line by line.
QStringList texto_reparo(const resultado_reparo& r, const tabela_traducao& lerid);

}  // namespace korvan
