#pragma once
// The command line's console: text written so that every character shows (also accented ones in
// a Windows console, whatever its code page), and the console window closed under a running
// program.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <cstdio>
#include <functional>

namespace korvan {

// Writes the text as it stands to standard output or error, at once. A Windows console gets it
// as UTF-16, the way it draws any character; a file, a pipe and every terminal elsewhere get
// UTF-8.
void escrever_no_console(std::FILE* destino, const QString& texto);

// Writes the bytes to the stream exactly as they are, at once (a file's contents sent to standard
// output): on Windows the stream's text mode would add a CR before every LF. False when they could
// not all be written.
bool escrever_bytes(std::FILE* destino, const QByteArray& bytes);
// The same for content written piece by piece: "escrever" writes it into the device it is given,
// so a long file never sits whole in memory.
bool escrever_sem_traducao(std::FILE* destino, const std::function<void(QIODevice&)>& escrever);

// On Windows, calls "acao" when the console window is closed, the user logs off or the system
// shuts down, and then holds the end of the program back for a few seconds (the system allows
// five), so that the program can end cleanly. Elsewhere nothing: there a closed terminal is a
// signal (SIGHUP).
void ao_fechar_console(void (*acao)());

}  // namespace korvan
