#pragma once
// Text files as the program writes and reads them: Windows-1252 without a byte-order mark, lines
// ended by CR LF. A text holding characters that Windows-1252 lacks is written as UTF-8 with a
// byte-order mark instead, so no title or path is lost; a file that starts with a UTF-8 byte-order
// mark is read as UTF-8, one that starts with a UTF-16 byte-order mark as UTF-16.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

#include "platform/destino_gravacao.h"

namespace korvan {

// True when every character of the text has a Windows-1252 byte.
bool cabe_em_1252(const QString& texto);

// The bytes of a whole file for the given text: Windows-1252, or UTF-8 with a byte-order mark when
// the text does not fit.
QByteArray codificar_texto(const QString& texto);
// The text of a whole file's bytes, by the rule above.
QString decodificar_texto(const QByteArray& bytes);

// How a file that is read and then rewritten is to be written again: UTF-16 files stay UTF-16
// with their byte-order mark, so another program that wrote them still reads them; every other
// file follows the rule above.
enum class codificacao_arquivo { padrao, utf16le, utf16be };
codificacao_arquivo codificacao_de(const QByteArray& bytes);
QByteArray codificar_texto(const QString& texto, codificacao_arquivo codificacao);

// The lines of a text (CR LF, LF or CR end a line; no empty last line for a final break).
QStringList separar_linhas(QString texto);
// The whole text of lines, each followed by CR LF.
QString juntar_linhas(const QStringList& linhas);

// What became of a whole-file write. A refusal and a failure are outcomes the caller tells the
// user in its own words, so they are returned, not raised.
struct resultado_gravacao {
    bool gravado = false;
    recusa_destino recusa = recusa_destino::nenhuma;  // refused before anything was written
    QString erro;  // the system's text (or the refusal's) when not written
};

// Writes the bytes as the whole new content of the file: into a temporary file beside it, flushed
// and then renamed over the old one, so a failed write never destroys the previous file. A path
// that avaliar_destino refuses ("origem" as there) is refused before anything is written. A
// replaced file keeps its permission bits.
resultado_gravacao gravar_bytes_atomico(const QString& caminho, const QByteArray& bytes,
                                        const QString& origem = QString());
// The same for a file written piece by piece: "escrever" writes the whole content into the device
// it is given, so a long file never sits whole in memory. An erro_korvan that "escrever" raises
// leaves no file behind and goes on to the caller.
resultado_gravacao gravar_atomico(const QString& caminho,
                                  const std::function<void(QIODevice&)>& escrever,
                                  const QString& origem = QString());

// A text file written line by line by the rule above, the encoding chosen before the first line:
// "utf8" when some line does not fit in Windows-1252 (see precisa_utf8).
class saida_texto {
  public:
    saida_texto(QIODevice& saida, bool utf8);
    // The line and CR LF.
    void linha(const QString& texto);

  private:
    QIODevice& saida_;
    bool utf8_;
};
// True when a file of lines needs UTF-8: "cabe" tells whether every line fits in Windows-1252,
// "primeira" is the first line, whose bytes must not read as a byte-order mark.
bool precisa_utf8(bool cabe, const QString& primeira);
// Reads the lines of a text file (CR LF, LF or CR end a line; no empty last line for a final
// break). Raises erro_korvan naming the file and the system's error when it cannot be read.
QStringList ler_linhas(const QString& caminho);

}  // namespace korvan
