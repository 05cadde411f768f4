/*
 * Builds the warning for a copy that does not fit: a header line, then the needed and free sizes
 * in the locale's short form, with exact bytes only where the two short forms would read alike.
 */
#include "copy/aviso_espaco.h"

#include <algorithm>

#include "settings/entradas.h"
#include "tracklist/funcoes.h"

namespace korvan {

QString texto_sem_espaco(const avaliacao_espaco& espaco, const tabela_traducao& lerid,
                         const QLocale& local) {
    // A negative free size is shown as 0.
    const qint64 livre = std::max<qint64>(espaco.livre, 0);
    QString necessario = formatar_tamanho(espaco.necessario, local);
    QString disponivel = formatar_tamanho(livre, local);
    // The bytes are added only when the sizes really differ; equal sizes shown alike are left
    // short.
    if (necessario == disponivel && espaco.necessario != livre) {
        const auto com_bytes = [&](const QString& texto, qint64 bytes) {
            return QStringLiteral("%1 (%2 Bytes)").arg(texto, local.toString(bytes));
        };
        necessario = com_bytes(necessario, espaco.necessario);
        disponivel = com_bytes(disponivel, livre);
    }
    return lerid(entrada::aviso_sem_espaco) + QLatin1Char('\n') +
           lerid.formatar_ou_juntar(entrada::espaco_necessario_no_destino,
                                    {necessario, disponivel});
}

}  // namespace korvan
