#pragma once
// Music files for tests, made on the spot: a few silent MPEG-1 Layer III frames, tagged through
// TagLib the way a tag editor would. Needs no Google Test, so the benchmarks use it too.

#include <QString>

enum class tipo_etiqueta {
    nenhuma,       // frames only
    id3v2_utf16,   // an ID3v2.3 tag whose artist and title frames hold UTF-16 text
    id3v1,         // only the 128-byte ID3v1 tag at the end (Latin-1)
    id3v1_1252,    // the ID3v1 tag as Windows programs write it: Windows-1252 bytes
    id3v2_varios,  // an ID3v2.4 tag whose artist frame holds one value per line of "artista"
};

// Writes the file at "caminho" with the tags asked for (artist and title may be empty to leave
// that frame out). False when it cannot be written. A frame plays 1152 samples at 44.1 kHz
// (26.12 ms): 383 frames make ten seconds.
bool criar_mp3_teste(const QString& caminho, tipo_etiqueta tipo, const QString& artista = {},
                     const QString& titulo = {}, int quadros = 4);
