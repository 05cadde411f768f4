#pragma once
// The export sequence shared by every format: the save dialog (in the folder of the last export,
// proposing the project's name), the file written as it is built through the atomic write, then
// either an error box naming the file and the system's error (no file left behind, nothing
// opened) or the completion told in passing and, when asked, the file opened with the desktop's
// default program. Everything the user sees goes through the interaction.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

#include "listgen/escritor_lista.h"

namespace korvan {

class interacao;
class tabela_traducao;

// What an export knows beyond the list: the name its save dialog proposes (the project's) and
// whether the file written is opened with the desktop's program.
struct destino_exportacao {
    QString nome_sugerido;
    bool abrir = true;
    QString projeto;  // the open project file, never replaced by an export
};

// Runs the sequence for a file type that "escrever" writes into the device it is given. Returns the
// written path, or empty text when the user cancelled or the file could not be written. Raises
// erro_korvan before the dialog when the documents folder is unknown. A path the atomic write
// refuses (a folder, a device, a pipe, a read-only file, or "projeto", the open project file, under
// any name) gets the error box with the refusal's reason, and nothing is built.
QString exportar(interacao& ui, const tabela_traducao& lerid, const formato_exportacao& formato,
                 const std::function<void(QIODevice&)>& escrever,
                 const destino_exportacao& destino = {});

// The export of the list window for one writer.
QString exportar_lista(interacao& ui, const tabela_traducao& lerid, const escritor_lista& escritor,
                       const documento_lista& documento, const destino_exportacao& destino = {});

// The unformatted list of the main window ("Sem Formatação"): refuses an empty track list with
// its message, otherwise runs the sequence over linhas_sem_formatacao.
QString exportar_sem_formatacao(interacao& ui, const tabela_traducao& lerid,
                                const QStringList& linhas_faixa,
                                const destino_exportacao& destino = {});

}  // namespace korvan
