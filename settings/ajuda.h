#pragma once
// The help page: an HTML page beside the program, opened with the desktop's browser.

#include <QString>

namespace korvan {

class interacao;

// Full path of "ajuda_korvan_mp3.html" in the program folder.
QString arquivo_ajuda();

// Opens the help page with the program the desktop associates with it. When the page is missing
// nothing happens and no message is shown.
void abrir_ajuda(interacao& ui, const QString& caminho = arquivo_ajuda());

}  // namespace korvan
