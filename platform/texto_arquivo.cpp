#include "platform/texto_arquivo.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/erro.h"

namespace korvan {

namespace {

const QByteArray bom_utf8("\xEF\xBB\xBF");
const QByteArray bom_utf16le("\xFF\xFE");
const QByteArray bom_utf16be("\xFE\xFF");

// Characters of bytes 0x80 to 0x9F. The five bytes that Windows-1252 leaves undefined map to
// the control character of the same number, as the system's converter does.
constexpr std::array<char16_t, 32> faixa_80_9f = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The Windows-1252 byte of a character, or -1 when it has none.
int byte_1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    for (std::size_t i = 0; i < faixa_80_9f.size(); ++i) {
        if (faixa_80_9f[i] == c) return static_cast<int>(0x80 + i);
    }
    return -1;
}

// The table, not the system's converter: the converter loads the whole conversion library's data
// (some megabytes read from disk on a cold start of the command line), and gives the same
// characters. Called only for texts that fit (see cabe_em_1252).
QByteArray codificar_1252(const QString& texto) {
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    char* saida = bytes.data();
    for (QChar c : texto) *saida++ = static_cast<char>(byte_1252(c.unicode()));
    return bytes;
}

QString decodificar_1252(const QByteArray& bytes) {
    QString texto = QString::fromLatin1(bytes);
    for (QChar& c : texto) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && u <= 0x9F) c = QChar(faixa_80_9f[u - 0x80]);
    }
    return texto;
}

// Gives the new file the owner (where allowed) and then the mode bits of the file it replaces.
// Both are kept where the file system can hold them: a FAT stick refuses either, and a save there
// must not fail for it.
void manter_modo(const QString& caminho, int descritor) {
#ifdef Q_OS_WIN
    Q_UNUSED(caminho);
    Q_UNUSED(descritor);
#else
    struct stat antigo {};
    if (::stat(QFile::encodeName(caminho).constData(), &antigo) != 0) return;
    // Only the administrator may give a file away; the owner goes first, since changing it clears
    // the set-user and set-group bits.
    if (::fchown(descritor, antigo.st_uid, antigo.st_gid) != 0) {
        // Not the administrator, or a file system without owners: the new file stays the writer's.
    }
    if (::fchmod(descritor, antigo.st_mode & 07777) != 0) {
        // A file system without modes: nothing there to keep.
    }
#endif
}

}  // namespace

bool cabe_em_1252(const QString& texto) {
    for (QChar c : texto) {
        if (byte_1252(c.unicode()) < 0) return false;
    }
    return true;
}

QByteArray codificar_texto(const QString& texto) {
    if (cabe_em_1252(texto)) {
        const QByteArray bytes = codificar_1252(texto);
        // A text starting with "ï»¿", "ÿþ" or "þÿ" would be read back as UTF-8 or UTF-16: it goes
        // out as UTF-8 with its mark instead, which reads back as it was.
        if (!bytes.startsWith(bom_utf8) && codificacao_de(bytes) == codificacao_arquivo::padrao)
            return bytes;
    }
    return bom_utf8 + texto.toUtf8();
}

QString decodificar_texto(const QByteArray& bytes) {
    if (bytes.startsWith(bom_utf8)) return QString::fromUtf8(bytes.mid(bom_utf8.size()));
    switch (codificacao_de(bytes)) {
        case codificacao_arquivo::utf16le:
            return QStringDecoder(QStringDecoder::Utf16LE).decode(bytes.mid(bom_utf16le.size()));
        case codificacao_arquivo::utf16be:
            return QStringDecoder(QStringDecoder::Utf16BE).decode(bytes.mid(bom_utf16be.size()));
        case codificacao_arquivo::padrao:
            break;
    }
    return decodificar_1252(bytes);
}

codificacao_arquivo codificacao_de(const QByteArray& bytes) {
    if (bytes.startsWith(bom_utf16le)) return codificacao_arquivo::utf16le;
    if (bytes.startsWith(bom_utf16be)) return codificacao_arquivo::utf16be;
    return codificacao_arquivo::padrao;
}

QByteArray codificar_texto(const QString& texto, codificacao_arquivo codificacao) {
    switch (codificacao) {
        case codificacao_arquivo::utf16le:
            return bom_utf16le + QStringEncoder(QStringEncoder::Utf16LE).encode(texto);
        case codificacao_arquivo::utf16be:
            return bom_utf16be + QStringEncoder(QStringEncoder::Utf16BE).encode(texto);
        case codificacao_arquivo::padrao:
            break;
    }
    return codificar_texto(texto);
}

QStringList separar_linhas(QString texto) {
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (texto.isEmpty()) return {};
    if (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
    return texto.split(QLatin1Char('\n'));
}

QString juntar_linhas(const QStringList& linhas) {
    // Sized once: a project of 100,000 tracks is joined on every save and every fingerprint.
    qsizetype tamanho = 0;
    for (const QString& linha : linhas) tamanho += linha.size() + 2;
    QString texto;
    texto.reserve(tamanho);
    for (const QString& linha : linhas) {
        texto += linha;
        texto += QLatin1String("\r\n");
    }
    return texto;
}

resultado_gravacao gravar_bytes_atomico(const QString& caminho, const QByteArray& bytes,
                                        const QString& origem) {
    return gravar_atomico(
        caminho, [&](QIODevice& saida) { saida.write(bytes); }, origem);
}

resultado_gravacao gravar_atomico(const QString& caminho,
                                  const std::function<void(QIODevice&)>& escrever,
                                  const QString& origem) {
    const recusa_destino recusa = avaliar_destino(caminho, origem);
    if (recusa != recusa_destino::nenhuma) return {false, recusa, texto_recusa(recusa)};
    // The temporary file goes with the save file when "escrever" raises.
    QSaveFile arquivo(caminho);
    // commit() sees a write that failed on the way (a full disk) but not a failed flush of the
    // buffered bytes: flush first.
    if (arquivo.open(QIODevice::WriteOnly)) {
        manter_modo(caminho, arquivo.handle());
        escrever(arquivo);
        if (arquivo.error() == QFileDevice::NoError && arquivo.flush() && arquivo.commit())
            return {true, recusa_destino::nenhuma, QString()};
    }
    const QString erro = arquivo.errorString();
    arquivo.cancelWriting();
    return {false, recusa_destino::nenhuma, erro};
}

saida_texto::saida_texto(QIODevice& saida, bool utf8) : saida_(saida), utf8_(utf8) {
    if (utf8_) saida_.write(bom_utf8);
}

void saida_texto::linha(const QString& texto) {
    saida_.write(utf8_ ? texto.toUtf8() : codificar_1252(texto));
    saida_.write("\r\n", 2);
}

bool precisa_utf8(bool cabe, const QString& primeira) {
    if (!cabe) return true;
    // The first line's bytes and the line end are enough: a mark is at most three bytes long.
    const QByteArray inicio = codificar_1252(primeira + QStringLiteral("\r\n"));
    return inicio.startsWith(bom_utf8) || codificacao_de(inicio) != codificacao_arquivo::padrao;
}

QStringList ler_linhas(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        throw erro_korvan(
            QStringLiteral("Unable to read %1: %2").arg(caminho, arquivo.errorString()));
    }
    return separar_linhas(decodificar_texto(arquivo.readAll()));
}

}  // namespace korvan
