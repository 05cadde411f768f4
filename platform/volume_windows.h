#pragma once
// Windows only: the folder of a copy held open, and its whole volume flushed after the files. A
// file's own flush does not promise that the folder's entries (names, sizes) are on the medium,
// and Windows has no flush of a folder; a flush of the volume writes out everything on it. Windows
// allows that only to an administrator, so elsewhere it is refused and the files' own flushes
// stand alone.

#include <QString>

#ifdef Q_OS_WIN

namespace korvan {

// A C runtime descriptor of a handle of the folder, which shares everything (the folder can be
// renamed or removed meanwhile); -1 when it cannot be opened. Closed with _close.
int abrir_pasta_windows(const QString& pasta);

enum class descarga_volume {
    feita,     // the volume's flush returned success
    recusada,  // the system does not allow this user to flush the volume, or has no such flush
    falhou,    // opened but the flush failed, or the volume could not be found or opened
};

// Flushes the volume the open folder (a descriptor of abrir_pasta_windows) lies on.
descarga_volume descarregar_volume_da_pasta(int pasta);

// The name that opens the volume holding the path ("\\.\E:", "\\?\Volume{...}"), empty when the
// system knows no volume for it.
QString nome_do_volume(const QString& caminho);

}  // namespace korvan

#endif
