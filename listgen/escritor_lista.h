#pragma once
// What every writer of the generated list shares: the file type it writes (dialog title, filter,
// extension) and the file for a list document, written into a device as it is made so that a
// long list never sits whole in memory. Writers read no widget and open no file themselves; the
// export sequence (exportar_lista.h) gives them the file to write.

#include <QByteArray>
#include <QString>

class QIODevice;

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

// The PDF's file type: the writer's own, and the command line's, which loads that writer only
// when it writes.
formato_exportacao formato_pdf();

class escritor_lista {
  public:
    virtual ~escritor_lista() = default;
    virtual formato_exportacao formato() const = 0;
    // Writes the whole file for the document into "saida". "ui", when given, processes pending
    // events while the rows are worked on. Raises erro_korvan when the document cannot be
    // rendered. A failed write is the device's to report.
    virtual void escrever(const documento_lista& documento, QIODevice& saida,
                          interacao* ui) const = 0;
    // The bytes of the whole file.
    QByteArray gerar(const documento_lista& documento, interacao* ui) const;
};

}  // namespace korvan
