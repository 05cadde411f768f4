#include "listgen/pdf/informacao_pdf.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "platform/erro.h"

namespace korvan {

namespace {

// The last trailer and the offset of the last cross-reference section are in the file's last
// bytes.
constexpr qint64 tamanho_cauda = 4096;
constexpr qint64 tamanho_bloco = 1 << 16;

// What the update needs of the file's last trailer.
struct trailer_pdf {
    qint64 xref = -1;
    QByteArray tamanho;
    QByteArray raiz;
    QByteArray info;  // "N G R", empty when the file has none
    QByteArray id;    // "[<...><...>]", empty when the file has none
};

[[noreturn]] void nao_e_pdf(const QString& origem) {
    throw erro_korvan(QStringLiteral("%1 is not a PDF file that can be completed").arg(origem));
}

QByteArray capturar(const QByteArray& texto, const char* padrao) {
    const QRegularExpression expressao(QString::fromLatin1(padrao));
    const QRegularExpressionMatch m = expressao.match(QString::fromLatin1(texto));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

std::optional<trailer_pdf> ler_trailer(const QByteArray& cauda) {
    const qsizetype inicio_xref = cauda.lastIndexOf("startxref");
    const qsizetype inicio_trailer = cauda.lastIndexOf("trailer", inicio_xref);
    if (inicio_xref < 0 || inicio_trailer < 0) return std::nullopt;
    const QByteArray dicionario = cauda.mid(inicio_trailer, inicio_xref - inicio_trailer);
    trailer_pdf t;
    bool ok = false;
    t.xref = capturar(cauda.mid(inicio_xref), "^startxref\\s+(\\d+)").toLongLong(&ok);
    t.tamanho = capturar(dicionario, "/Size\\s+(\\d+)");
    t.raiz = capturar(dicionario, "/Root\\s+(\\d+\\s+\\d+\\s+R)");
    t.info = capturar(dicionario, "/Info\\s+(\\d+\\s+\\d+\\s+R)");
    t.id = capturar(dicionario, "/ID\\s*(\\[[^\\]]*\\])");
    if (!ok || t.tamanho.isEmpty() || t.raiz.isEmpty()) return std::nullopt;
    return t;
}

// A text string of the information dictionary: UTF-16BE with its byte-order mark, in hexadecimal,
// so that no character of the text needs escaping.
QByteArray texto_pdf(const QString& texto) {
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : texto) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

qint64 copiar(QFile& origem, QIODevice& saida) {
    qint64 copiados = 0;
    QByteArray bloco;
    while (!(bloco = origem.read(tamanho_bloco)).isEmpty()) {
        if (saida.write(bloco) != bloco.size()) return -1;
        copiados += bloco.size();
    }
    return origem.error() == QFileDevice::NoError ? copiados : -1;
}

QByteArray dicionario_informacao(const informacao_pdf& informacao) {
    const QByteArray data = QDateTime::currentDateTimeUtc()
                                .toString(QStringLiteral("'D:'yyyyMMddHHmmss'Z'"))
                                .toLatin1();
    return "<<\n/Title " + texto_pdf(informacao.titulo) + "\n/Author " +
           texto_pdf(informacao.autor) + "\n/Creator " + texto_pdf(informacao.criador) +
           "\n/Producer " + texto_pdf(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())) +
           "\n/CreationDate (" + data + ")\n>>";
}

// The update for a file of "tamanho" bytes: the information dictionary under the number of the
// old one (or the next free number), its cross-reference section and the trailer that points back
// to the file's own.
QByteArray atualizacao(const trailer_pdf& trailer, const informacao_pdf& informacao, qint64 tamanho,
                       bool quebra_antes) {
    QByteArray numero = trailer.tamanho;
    QByteArray geracao("0");
    QByteArray novo_tamanho = QByteArray::number(trailer.tamanho.toLongLong() + 1);
    if (!trailer.info.isEmpty()) {
        const QList<QByteArray> partes = trailer.info.simplified().split(' ');
        numero = partes.at(0);
        geracao = partes.at(1);
        novo_tamanho = trailer.tamanho;
    }
    QByteArray texto = quebra_antes ? "\n" : "";
    const qint64 inicio_objeto = tamanho + texto.size();
    texto += numero + ' ' + geracao + " obj\n" + dicionario_informacao(informacao) + "\nendobj\n";
    const qint64 inicio_xref = tamanho + texto.size();
    texto += "xref\n" + numero + " 1\n" +
             QByteArray::number(inicio_objeto).rightJustified(10, '0') + ' ' +
             geracao.rightJustified(5, '0') + " n \n";
    texto += "trailer\n<<\n/Size " + novo_tamanho + "\n/Root " + trailer.raiz + "\n/Info " +
             numero + ' ' + geracao + " R\n/Prev " + QByteArray::number(trailer.xref) + '\n';
    if (!trailer.id.isEmpty()) texto += "/ID " + trailer.id + '\n';
    return texto + ">>\nstartxref\n" + QByteArray::number(inicio_xref) + "\n%%EOF\n";
}

}  // namespace

// The information goes in as an update appended to the file, as the PDF format allows any
// writer to do; the pages are copied byte for byte.
void definir_informacao_pdf(const QString& origem, QIODevice& saida,
                            const informacao_pdf& informacao) {
    QFile arquivo(origem);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw erro_korvan(
            QStringLiteral("Unable to read %1: %2").arg(origem, arquivo.errorString()));
    const qint64 tamanho = arquivo.size();
    if (arquivo.read(5) != "%PDF-") nao_e_pdf(origem);
    arquivo.seek(std::max<qint64>(0, tamanho - tamanho_cauda));
    const QByteArray cauda = arquivo.readAll();
    const std::optional<trailer_pdf> trailer = ler_trailer(cauda);
    if (!trailer || trailer->xref <= 0 || trailer->xref >= tamanho) nao_e_pdf(origem);

    arquivo.seek(0);
    const qint64 copiados = copiar(arquivo, saida);
    const QByteArray fim =
        atualizacao(*trailer, informacao, copiados, !cauda.endsWith('\n') && !cauda.endsWith('\r'));
    if (copiados < 0 || saida.write(fim) != fim.size())
        throw erro_korvan(QStringLiteral("Unable to write the PDF"));
}

}  // namespace korvan
