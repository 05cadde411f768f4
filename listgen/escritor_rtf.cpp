#include <QIODevice>

#include "listgen/escritores_texto.h"
#include "platform/interacao.h"
#include "platform/texto_arquivo.h"
#include "settings/entradas.h"

namespace korvan {

namespace {

// Colour table indices: 1 is the title's red, then the three colours of the document.
int indice_cor(cor_trecho cor) {
    switch (cor) {
        case cor_trecho::faixa:
            return 2;
        case cor_trecho::artista:
            return 3;
        case cor_trecho::musica:
            break;
    }
    return 4;
}

QString cor_rtf(const cor_rgb& cor) {
    return QStringLiteral("\\red%1\\green%2\\blue%3;")
        .arg(cor.vermelho)
        .arg(cor.verde)
        .arg(cor.azul);
}

// The text as RTF: the three characters with a meaning escaped, characters of Windows-1252 beyond
// ASCII as \'hh, the rest as \uN? (one per UTF-16 code unit, as RTF counts them).
QString escapar_rtf(const QString& texto) {
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            r += QLatin1Char('\\');
            r += c;
        } else if (u == '\t') {
            r += QLatin1String("\\tab ");
        } else if (u >= 0x20 && u < 0x7F) {
            r += c;
        } else if (u < 0x20) {
            // Line breaks and other control characters have no place inside a run.
            r += QLatin1Char(' ');
        } else if (cabe_em_1252(QString(c))) {
            const auto byte = static_cast<unsigned char>(codificar_texto(QString(c)).at(0));
            r += QStringLiteral("\\'%1").arg(byte, 2, 16, QLatin1Char('0'));
        } else {
            r += QStringLiteral("\\u%1?").arg(static_cast<qint16>(u));
        }
    }
    return r;
}

}  // namespace

formato_exportacao escritor_rtf::formato() const {
    return {QStringLiteral("rtf"), entrada::gerar_lista_arquivo_rtf, entrada::filtro_rtf, true};
}

void escritor_rtf::escrever(const documento_lista& documento, QIODevice& saida,
                            interacao* ui) const {
    // Only ASCII is written: every other character is escaped.
    const auto escrever_texto = [&](const QString& texto) { saida.write(texto.toLatin1()); };
    QString r;
    r += QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n");
    r += QStringLiteral("{\\fonttbl{\\f0\\fswiss\\fcharset0 Tahoma;}}\r\n");
    r += QStringLiteral("{\\colortbl ;") + cor_rtf({255, 0, 0}) + cor_rtf(documento.cor_faixa) +
         cor_rtf(documento.cor_artista) + cor_rtf(documento.cor_musica) + QStringLiteral("}\r\n");
    // The size set for the title is never reset: every paragraph is 20 points. Right-to-left and
    // other complex scripts (Arabic, Hebrew) take size and style from the properties set after
    // \rtlch (\afs, \ab, \ai), which readers keep apart from those set after \ltrch.
    r += QStringLiteral("\\pard\\qc\\f0\\rtlch\\afs40\\ab\\ai\\ltrch\\fs40\\cf1\\b\\i ") +
         escapar_rtf(documento.titulo) + QStringLiteral("\\par\r\n\\par\r\n");
    r += QStringLiteral("\\pard\\ql\\rtlch\\ab0\\ai0\\ltrch\\b0\\i0\r\n");
    escrever_texto(r);
    for (const QString& linha : documento.linhas) {
        r.clear();
        for (const trecho& t : trechos_documento(documento, linha))
            r += QStringLiteral("\\cf%1 ").arg(indice_cor(t.cor)) + escapar_rtf(t.texto);
        r += QStringLiteral("\\par\r\n");
        escrever_texto(r);
        if (ui) ui->processar_eventos();
    }
    r.clear();
    const QString total = linha_total(documento);
    if (!total.isEmpty()) {
        r += QStringLiteral("\\par\r\n\\cf%1 ").arg(indice_cor(cor_trecho::faixa)) +
             escapar_rtf(total) + QStringLiteral("\\par\r\n");
    }
    r += QStringLiteral("}\r\n");
    escrever_texto(r);
}

}  // namespace korvan
