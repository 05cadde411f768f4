#pragma once
// What every writer of the generated list shares: the file type it writes (dialog title, filter,
// extension) and the bytes of the whole file for a list document. Writers read no widget and
// write no file themselves; the export sequence (exportar_lista.h) writes their bytes.

#include <QByteArray>
#include <QString>

#include "listgen/documento_lista.h"
#include "settings/entradas.h"

namespace korvan {

class interacao;

// The file type of an export as the save dialog offers it.
struct formato_exportacao {
    QString extensao;          // without the dot: "txt", "html", "rtf", "pdf"
    entrada entrada_titulo{};  // translation entry of the dialog title
    entrada entrada_filtro{};  // translation entry of the filter's description
    bool com_aguarde = true;   // shows the waiting window while the file is built and written
};

class escritor_lista {
  public:
    virtual ~escritor_lista() = default;
    virtual formato_exportacao formato() const = 0;
    // The whole file for the document. "ui", when given, processes pending events while the rows
    // are worked on. Raises erro_korvan when the document cannot be rendered.
    virtual QByteArray gerar(const documento_lista& documento, interacao* ui) const = 0;
};

}  // namespace korvan
