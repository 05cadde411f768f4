#pragma once
// The track row: "number;title;size text;path", four fields joined by ";", no quoting, no
// escaping. Every reader and writer of a row goes through here.

#include <QString>
#include <QStringList>

namespace korvan {

enum class campo_faixa : int { numero = 1, titulo = 2, tamanho = 3, caminho = 4 };

inline const QString separador_campos = QStringLiteral(";");

// One field of a row; empty when the row has fewer fields.
QString campo_da_faixa(const QString& linha, campo_faixa campo);

// The row of the file as the track at 0-based "indice": its number, the file's title, the size
// read from the file now, and the path.
QString montar_linha_faixa(int indice, const QString& caminho);

// The row with its number rewritten as the 1-based position "indice + 1", the rest as it was.
QString numerar_linha(const QString& linha, int indice);

// The row with its title replaced; the number, size text and path are written back as they were.
QString trocar_titulo(const QString& linha, const QString& titulo);

// Size of the row's file, read from the file now; -1 when it is missing.
qint64 tamanho_da_faixa(const QString& linha);

// Sum of the sizes of the files of the rows, read from the files now (a missing file adds -1).
long double tamanho_total_projeto(const QStringList& linhas);

}  // namespace korvan
