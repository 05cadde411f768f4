#pragma once
// The refusal of a copy that does not fit, as the copy window and the command line show it: the
// space the tracks take on that medium (each file rounded up to whole allocation units, which is
// what the rule compares) beside the free space.

#include <QLocale>
#include <QString>

#include "copy/disco.h"
#include "settings/idioma.h"

namespace korvan {

// Two sizes that differ are never shown as the same text: where the short forms agree, the bytes
// are given as well.
QString texto_sem_espaco(const avaliacao_espaco& espaco, const tabela_traducao& lerid,
                         const QLocale& local = QLocale::system());

}  // namespace korvan
