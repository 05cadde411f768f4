#pragma once
// Finding tracks by a piece of their title.

#include <QString>
#include <QStringList>
#include <QVector>

namespace korvan {

struct faixa_localizada {
    int indice;      // row of the track list (0-based)
    QString numero;  // field 1, as it stands in the row
    QString titulo;  // field 2
};

// The rows whose title contains the text, in list order; only the letters a to z are compared
// without regard to case. An empty text finds nothing.
QVector<faixa_localizada> localizar_faixas(const QStringList& linhas, const QString& trecho);

}  // namespace korvan
