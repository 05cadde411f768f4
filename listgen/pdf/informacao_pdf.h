#pragma once
// The document information of a PDF completed after Qt wrote it: Qt's writer has no author, so
// a new information dictionary is appended to the file as an update of it.

#include <QString>

class QIODevice;

namespace korvan {

struct informacao_pdf {
    QString titulo;
    QString autor;
    QString criador;
};

// Writes the PDF of the file "origem" into "saida" with Title, Author and Creator set in its
// information dictionary; the file is copied as it is read, never held whole. Raises erro_korvan
// when the file is not a PDF with a cross-reference table and a trailer (as Qt writes them), or
// when it cannot be read or written.
void definir_informacao_pdf(const QString& origem, QIODevice& saida,
                            const informacao_pdf& informacao);

}  // namespace korvan
