#pragma once
// The document information of a PDF completed after Qt wrote it: Qt's writer has no author, so
// the information dictionary is rewritten through qpdf's object model.

#include <QByteArray>
#include <QString>

namespace korvan {

struct informacao_pdf {
    QString titulo;
    QString autor;
    QString criador;
};

// The same PDF with Title, Author and Creator set in its information dictionary. Raises
// erro_korvan when the bytes are not a PDF that qpdf can read.
QByteArray definir_informacao_pdf(const QByteArray& pdf, const informacao_pdf& informacao);

}  // namespace korvan
