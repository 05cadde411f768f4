/*
 * Writes the list as comma-separated values in UTF-8: a byte order mark, a header of translated
 * column names, then one record per row with the trimmed track, artist and title, plus the
 * duration when times are shown.
 */
#include <QIODevice>

#include "listgen/escritores_texto.h"
#include "listgen/texto_lista.h"
#include "platform/interacao.h"
#include "settings/entradas.h"
#include "settings/idioma.h"

namespace korvan {

namespace {

// A field holding a comma, quote or line break is quoted, with each inner quote doubled: He said
// "hi" becomes "He said ""hi""". Any other field is written as it is.
QString campo_csv(const QString& texto) {
    if (!texto.contains(QLatin1Char(',')) && !texto.contains(QLatin1Char('"')) &&
        !texto.contains(QLatin1Char('\r')) && !texto.contains(QLatin1Char('\n')))
        return texto;
    QString r = texto;
    r.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + r + QLatin1Char('"');
}

QString linha_csv(const QStringList& campos) {
    QStringList r;
    for (const QString& c : campos) r << campo_csv(c);
    // Each record ends with CRLF.
    return r.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

}  // namespace

formato_exportacao escritor_csv::formato() const {
    return {QStringLiteral("csv"), entrada::gerar_lista_arquivo_csv, entrada::filtro_csv, true};
}

void escritor_csv::escrever(const documento_lista& documento, QIODevice& saida,
                            interacao* ui) const {
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding.
    saida.write("\xEF\xBB\xBF");
    saida.write(linha_csv({lerid_(entrada::coluna_faixa), lerid_(entrada::gerar_lista_artista),
                           lerid_(entrada::coluna_musica), lerid_(entrada::coluna_duracao)})
                    .toUtf8());
    for (const linha_lista& linha : documento.linhas) {
        const campos_lista c = campos_da_linha(linha);
        // Times are keyed by track number, so the trimmed track field is the lookup key. A row
        // with no stored time, or a document that shows no times, gets an empty cell.
        const auto d = documento.duracoes.constFind(aparar(c.faixa));
        // A spreadsheet reads "3:45" as a time of day; "0:03:45" is the duration.
        const QString duracao = documento.mostrar_duracoes && d != documento.duracoes.constEnd()
                                    ? formatar_duracao(*d, true)
                                    : QString();
        saida.write(
            linha_csv({aparar(c.faixa), aparar(c.artista), aparar(c.musica), duracao}).toUtf8());
        if (ui) ui->processar_eventos();
    }
}

}  // namespace korvan
