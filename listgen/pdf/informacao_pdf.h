#pragma once
// The document information of a PDF completed after Qt wrote it: Qt's writer has no author, so
// the information dictionary is rewritten through qpdf's object model.

#include <QString>

class QIODevice;

namespace korvan {

struct informacao_pdf {
    QString titulo;
    QString autor;
    QString criador;
};

// Writes the PDF of the file "origem" into "saida" with Title, Author and Creator set in its
// information dictionary; the file is read as it is written, never whole. Raises erro_korvan
// when the file is not a PDF that qpdf can read.
void definir_informacao_pdf(const QString& origem, QIODevice& saida,
                            const informacao_pdf& informacao);

}  // namespace korvan
