#pragma once
// The shipped Brazilian Portuguese table, for tests that show messages and captions.

#include "settings/idioma.h"

inline korvan::tabela_traducao tabela_portugues() {
    return korvan::carregar_idioma(
        QStringLiteral(KORVAN_SOURCE_DIR "/resources/idiomas/portugues_br.ini"));
}
