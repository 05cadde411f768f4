#pragma once
// An entry of the translation table used as a format, for texts the user must read whatever the
// language file holds.

#include <QString>
#include <QVariant>
#include <initializer_list>

#include "settings/idioma.h"

// Entry k used as a format. When the language file's text does not fit the arguments, the text
// followed by the arguments, joined by "separador", so that nothing the user must read is lost.
QString formatar_entrada(const tabela_traducao& lerid, int k,
                         std::initializer_list<QVariant> argumentos,
                         QChar separador = QLatin1Char(' '));
