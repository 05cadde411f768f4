#pragma once
// Text files as the program writes and reads them: Windows-1252 without a byte-order mark, lines
// ended by CR LF. A text holding characters that Windows-1252 lacks is written as UTF-8 with a
// byte-order mark instead, so no title or path is lost; a file that starts with a UTF-8 byte-order
// mark is read as UTF-8.

#include <QByteArray>
#include <QString>
#include <QStringList>

// True when every character of the text has a Windows-1252 byte.
bool cabe_em_1252(const QString& texto);

// The bytes of a whole file for the given text: Windows-1252, or UTF-8 with a byte-order mark when
// the text does not fit.
QByteArray codificar_texto(const QString& texto);
// The text of a whole file's bytes, by the rule above.
QString decodificar_texto(const QByteArray& bytes);

// Writes the bytes as the whole new content of the file: into a temporary file beside it, flushed
// and then renamed over the old one, so a failed write never destroys the previous file. False
// with the system's error text in "erro" when it fails.
bool gravar_bytes_atomico(const QString& caminho, const QByteArray& bytes, QString* erro);

// Writes the lines, each followed by CR LF. Raises erro_korvan naming the file and the system's
// error when it cannot be written. Writes to a temporary file beside it and renames it over the
// old one, so a failed write never destroys the previous file.
void gravar_linhas(const QString& caminho, const QStringList& linhas);
// Reads the lines of a text file (CR LF, LF or CR end a line; no empty last line for a final
// break). Raises erro_korvan naming the file and the system's error when it cannot be read.
QStringList ler_linhas(const QString& caminho);
