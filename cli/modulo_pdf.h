#pragma once
// What the command line's PDF module offers it. The module holds the PDF writer and the toolkit's
// GUI libraries that writer needs; linked into the command line, they would be loaded at every
// start of every command, and they take more of a cold start than the rest of the program.
// Only "list" loads the module. Both sides are built together, from this tree and by one
// compiler, so they share these types; no exception crosses between them.

#include <QString>

class QCoreApplication;
class QIODevice;

namespace korvan {

class tabela_traducao;
struct documento_lista;

struct modulo_pdf {
    // The application the writer needs for its fonts: a GUI application without a display. The
    // toolkit keeps "argc" by reference: it must outlive the application.
    QCoreApplication* (*criar_aplicacao)(int& argc, char** argv);
    // Writes the list document as PDF into "saida": empty, or the failure's text.
    QString (*escrever)(const tabela_traducao& lerid, const documento_lista& documento,
                        QIODevice& saida);
};

// The module's one exported function gives its modulo_pdf. The name carries the version of the
// structure, so that a module left from an older build is refused rather than misread.
using funcao_modulo_pdf = const modulo_pdf* (*)();
inline constexpr char simbolo_modulo_pdf[] = "korvan_modulo_pdf_1";
inline constexpr char nome_modulo_pdf[] = "korvan_mp3_pdf";

}  // namespace korvan
