#pragma once
// The check made before a copy may begin: every track's file must exist and be a regular file, its
// title must be a name the medium can hold and no other program may be using the file. Each problem
// becomes an alert line
// "<track word>: |<number>| = <message>", so a click on the line can find its track again.

#include <QString>
#include <QStringList>

#include "copy/disco.h"
#include "settings/idioma.h"

namespace korvan {

class interacao;

// Longest title, in UTF-16 code units, that a track may carry to the medium.
constexpr int maximo_caracteres_titulo = 150;

// The alert lines for the track rows, in track order and, within a track, in the order missing
// file, title too long, title the medium refuses, not a regular file, file in use; empty when every
// track passes. Shows the waiting window for the whole check and lets the user interface process
// its events once per row.
QStringList verificar_faixas(const QStringList& faixas, const tabela_traducao& lerid,
                             interacao& ui);
// What the check right before a copy found: the alert lines, and what the copy need not ask
// again.
struct verificacao_para_copia {
    QStringList alertas;
    tamanhos_conhecidos tamanhos;  // one per track row
};

// The same right before a copy: the system is asked meanwhile to read the small files ahead
// (see sondagem_origens).
verificacao_para_copia verificar_faixas_para_copia(const QStringList& faixas,
                                                   const tabela_traducao& lerid, interacao& ui);

}  // namespace korvan
