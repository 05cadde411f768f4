#pragma once
// Moving one directory entry to another name on the same volume, without ever replacing an entry
// that is already there, and telling a refusal that concerns this entry alone (in use, protected)
// from one that concerns the whole medium (gone, read-only, full).

#include <QString>

namespace korvan {

enum class situacao_renomeacao {
    feita,
    destino_existe,  // nothing was moved: the new name is taken
    presa,           // this entry cannot be moved now; the others may
    falha_meio,      // the medium refused: the next entry would fail as well
};

struct resultado_renomeacao {
    situacao_renomeacao situacao = situacao_renomeacao::feita;
    QString erro;  // the system's text, when it failed
};

resultado_renomeacao renomear_entrada(const QString& de, const QString& para);

}  // namespace korvan
