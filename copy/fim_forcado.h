#pragma once
// The end of a run that cannot wait for the file being written: a second Ctrl+C, SIGTERM, the
// copy window's second Stop. The run is asked to give the file up; the file is removed only once
// it is closed (removing a file still open leaves it behind, hidden, on some FUSE media) and only
// when it is still short of its size; and nothing of it waits on a medium that stopped answering
// for more than a few seconds. What the front end says afterwards follows what really happened.

#include <QString>
#include <memory>

#include "copy/esteira_copia.h"

namespace korvan {

enum class fim_do_incompleto {
    nenhum,           // no file of this run was left half written
    removido,         // the half-written file was removed
    pode_ter_ficado,  // it could not be removed, or not in time: it may remain (its record stays)
};

struct incompleto_largado {
    fim_do_incompleto fim = fim_do_incompleto::nenhum;
    QString destino;  // the file the run was writing when it was asked to give it up; empty: none
};

// "registros" is the folder of the run's records (registro_gravacao). The file is the one the run
// itself says it writes, not the one a front end last showed, which may be behind the run.
incompleto_largado largar_incompleto(const QString& registros,
                                     const std::shared_ptr<controle_gravacao>& controle);

}  // namespace korvan
