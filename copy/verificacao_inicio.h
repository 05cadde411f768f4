#pragma once
// The check made when Start is pressed, once the destination and the options are known: names
// that would be one file on the medium, and files too large for it. Nothing is written while it
// finds a problem.

#include <QString>
#include <QStringList>

#include "copy/disco.h"
#include "copy/plano_copia.h"
#include "settings/idioma.h"

namespace korvan {

// The problems of the plan on the medium that holds "diretorio", one text each, followed by the
// text that says nothing was written; empty when the copy may begin. A name that matches a file
// already on the medium is not a problem: it is the overwrite or skip the options choose. The
// sources' sizes are the ones "conhecidos" gives, when it does.
QStringList problemas_ao_iniciar(const plano_copia& plano, const QString& diretorio,
                                 const tabela_traducao& lerid,
                                 const tamanhos_conhecidos& conhecidos = {});

}  // namespace korvan
