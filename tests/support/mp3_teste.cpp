/*
 * Builds small MP3 files for tests. gravar_quadros writes a run of identical silent frames, then
 * criar_mp3_teste chooses how to tag them. The Windows-1252 ID3v1 kind is appended by hand as a
 * raw 128-byte block. The other tagged kinds reopen the file through TagLib, add the tag and save
 * with StripOthers, so only the requested tag kind is written. ID3v2 frames are built here and
 * handed to the tag, which owns them from then on.
 */
#include "support/mp3_teste.h"

#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>

#include <QFile>

#include "platform/texto_arquivo.h"

namespace {

// MPEG-1 Layer III, 128 kbit/s, 44.1 kHz, no padding, mono: 417 bytes a frame. Zero side
// information and main data decode as silence.
constexpr unsigned char cabecalho_quadro[] = {0xFF, 0xFB, 0x90, 0xC0};
constexpr int tamanho_quadro = 417;

// Opening WriteOnly truncates any earlier file, so a second call leaves a fresh file. Zero frames
// give an empty file and still return true.
bool gravar_quadros(const QString& caminho, int total_quadros) {
    QByteArray quadro(tamanho_quadro, '\0');
    for (int i = 0; i < 4; ++i) quadro[i] = char(cabecalho_quadro[i]);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) return false;
    for (int i = 0; i < total_quadros; ++i) {
        if (arquivo.write(quadro) != quadro.size()) return false;
    }
    return true;
}

// Goes through UTF-8 so TagLib receives the full Unicode text rather than reading the bytes as
// Latin-1.
TagLib::String texto_taglib(const QString& texto) {
    return TagLib::String(texto.toStdString(), TagLib::String::UTF8);
}

void incluir_quadro_utf16(TagLib::ID3v2::Tag& tag, const char* id, const QString& texto) {
    // Empty text adds no frame at all, so an empty artist or title leaves that frame out of the
    // tag.
    if (texto.isEmpty()) return;
    auto* quadro = new TagLib::ID3v2::TextIdentificationFrame(id, TagLib::String::UTF16);
    quadro->setText(texto_taglib(texto));
    tag.addFrame(quadro);  // the tag owns it from here
}

// Field of an ID3v1 tag: the text in Windows-1252, padded with NULs.
QByteArray campo_1252(const QString& texto, int tamanho) {
    // The program's encoder, which needs no ICU (the Windows toolkit has none).
    QByteArray bytes = korvan::codificar_texto(texto);
    // Pads short text with NULs and cuts long text at the field width. For example, four encoded
    // bytes become the four bytes followed by 26 NULs.
    bytes.resize(tamanho, '\0');
    return bytes;
}

bool anexar_id3v1_1252(const QString& caminho, const QString& artista, const QString& titulo) {
    QFile arquivo(caminho);
    // Append relies on the frames already written by gravar_quadros; the tag must come after them
    // at the very end of the file.
    if (!arquivo.open(QIODevice::Append)) return false;
    // The standard 128-byte layout is "TAG" (3), title (30), artist (30), then album 30, year 4
    // and comment 30 left as NULs, and one genre byte: 3+30+30+64+1 = 128.
    const QByteArray tag = "TAG" + campo_1252(titulo, 30) + campo_1252(artista, 30) +
                           QByteArray(30 + 4 + 30, '\0') + QByteArray(1, char(255));
    return arquivo.write(tag) == 128;
}

}  // namespace

bool criar_mp3_teste(const QString& caminho, tipo_etiqueta tipo, const QString& artista,
                     const QString& titulo, int quadros) {
    if (!gravar_quadros(caminho, quadros)) return false;
    if (tipo == tipo_etiqueta::nenhuma) return true;
    // This kind bypasses TagLib, so the bytes stay in Windows-1252 instead of being re-encoded by
    // TagLib's ID3v1 writer.
    if (tipo == tipo_etiqueta::id3v1_1252) return anexar_id3v1_1252(caminho, artista, titulo);

    const QByteArray nome = QFile::encodeName(caminho);
    // The second argument turns off reading audio properties; only the tags are touched. isValid
    // fails when TagLib cannot parse the frames as MPEG.
    TagLib::MPEG::File arquivo(nome.constData(), false);
    if (!arquivo.isValid()) return false;
    if (tipo == tipo_etiqueta::id3v1) {
        TagLib::ID3v1::Tag* tag = arquivo.ID3v1Tag(true);
        tag->setArtist(texto_taglib(artista));
        tag->setTitle(texto_taglib(titulo));
        return arquivo.save(TagLib::MPEG::File::ID3v1, TagLib::File::StripOthers, TagLib::ID3v2::v4,
                            TagLib::File::DoNotDuplicate);
    }
    TagLib::ID3v2::Tag* tag = arquivo.ID3v2Tag(true);
    if (tipo == tipo_etiqueta::id3v2_varios) {
        // UTF-8 text frames exist only from ID3v2.4 on, which is why this branch saves with v4.
        auto* quadro = new TagLib::ID3v2::TextIdentificationFrame("TPE1", TagLib::String::UTF8);
        TagLib::StringList valores;
        // One value per line: "A\nB" gives the two values "A" and "B" in a single TPE1 frame.
        for (const QString& valor : artista.split(QLatin1Char('\n')))
            valores.append(texto_taglib(valor));
        quadro->setText(valores);
        tag->addFrame(quadro);
        incluir_quadro_utf16(*tag, "TIT2", titulo);
        return arquivo.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v4,
                            TagLib::File::DoNotDuplicate);
    }
    incluir_quadro_utf16(*tag, "TPE1", artista);
    incluir_quadro_utf16(*tag, "TIT2", titulo);
    // UTF-16 frames are valid in ID3v2.3, so this tag is saved as v3.
    return arquivo.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v3,
                        TagLib::File::DoNotDuplicate);
}
