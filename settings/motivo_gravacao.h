#pragma once
// The reason a file could not be written, as the user reads it.

#include <QString>

#include "platform/destino_gravacao.h"
#include "settings/idioma.h"

namespace korvan {

// The refusal's own translated text when the path was refused, else the system's error text.
QString motivo_gravacao(const tabela_traducao& lerid, recusa_destino recusa, const QString& erro);

}  // namespace korvan
