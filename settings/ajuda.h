#pragma once
// The help pages: one HTML page per language beside the program, opened with the desktop's
// browser. A language file names its page in "info"/"ajuda".

#include <QString>

namespace korvan {

class interacao;

// The pages shipped with the program; English, then Portuguese stand in for a language whose file
// names no page, or a page that is not there.
inline const QString ajuda_portugues = QStringLiteral("ajuda_korvan_mp3.html");
inline const QString ajuda_ingles = QStringLiteral("ajuda_korvan_mp3_en.html");

// Full path of the help page of the language file in the folder "pasta" (the program's resources
// by default): the page the language names, else the English, else the Portuguese page. The
// Portuguese page's path when none of them is there.
QString arquivo_ajuda(const QString& arquivo_idioma, const QString& pasta);
QString arquivo_ajuda(const QString& arquivo_idioma);

// Opens the help page with the program the desktop associates with it. When the page is missing
// nothing happens and no message is shown.
void abrir_ajuda(interacao& ui, const QString& caminho);

}  // namespace korvan
