#pragma once
// Paths as text: the folder separator, folders ending in it, the file name and the folder part of
// a path, and whether a path lies inside a folder. No file is looked at.

#include <QChar>
#include <QString>

namespace korvan {

// The native path separator ("/" here, "\" on Windows).
QChar separador_pasta();
// The folder in the system's own form, with a separator at its end (added only when missing).
QString com_separador(const QString& pasta);
// The file name of a path, with its extension: what follows the last separator (on Windows also
// "\" and a drive's ":").
QString nome_arquivo(const QString& caminho);
// The folder part of a path, up to and including its last separator; empty when it has none.
QString pasta_do_arquivo(const QString& caminho);
// True when the path is the folder itself or lies below it (either form of separator on Windows;
// an empty folder holds every path).
bool dentro_de(const QString& caminho, const QString& pasta);

// The device name that Windows sees in a file name ("con" in "con.mp3", "Lpt1" in "Lpt1 .x.mp3"),
// or empty text for an ordinary name: CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9. Windows
// opens the device instead of a file whatever the letter case and extension, looking only at the
// part before the first dot without its trailing blanks.
QString dispositivo_windows(const QString& nome);

// The path as the system's own file calls take it. On Windows: absolute, with "\" separators, and
// in the long form ("\\?\C:\...", "\\?\UNC\server\...") when it is longer than those calls
// accept otherwise (259 characters). Elsewhere the path itself.
QString caminho_sistema(const QString& caminho);

}  // namespace korvan
