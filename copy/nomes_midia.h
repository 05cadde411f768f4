#pragma once
// The rules of the names a removable medium can hold. FAT, exFAT and NTFS refuse some characters
// and names ending in a dot or a blank, and compare names without regard to letter case, so two
// titles the list keeps apart may be one file on the medium.

#include <QChar>
#include <QString>
#include <QVector>

#include "copy/plano_copia.h"

namespace korvan {

enum class problema_titulo {
    nenhum,
    vazio,
    caractere_recusado,  // one of " * / : < > ? \ | or a control character
    termina_ponto_ou_branco,
    nome_de_dispositivo,  // CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9: a device on Windows
};

struct avaliacao_titulo {
    problema_titulo problema = problema_titulo::nenhum;
    QChar caractere;      // the first refused character, for caractere_recusado
    QString dispositivo;  // the device name as the title spells it, for nome_de_dispositivo
};

// Whether a title can be a file name on FAT, exFAT and NTFS, and one that Windows opens as a file.
avaliacao_titulo avaliar_titulo(const QString& titulo);

// The refused character as the user can read it: itself between quotes, or its code point when it
// cannot be seen (U+0009).
QString mostrar_caractere(QChar caractere);

// The name as FAT and exFAT compare it when they ignore case: each UTF-16 unit through a one-to-one
// upper-case table, so "Song" and "SONG" are one name but "straße" and "STRASSE" or "ﬀ" and "FF"
// stay two, and a composed "é" and "e" with a combining accent stay two as well.
QString maiusculas_midia(const QString& nome);

// The groups of plan rows (indices into the plan, each group in plan order, groups in the order of
// their first row) whose destinations are one name on the medium. With "ignora_caixa" names are
// compared by maiusculas_midia; otherwise as they stand.
QVector<QVector<int>> destinos_em_colisao(const plano_copia& plano, bool ignora_caixa);

}  // namespace korvan
