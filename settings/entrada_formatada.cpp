/*
 * Formats entry k with the arguments; when formatting raises erro_korvan, returns the entry's text
 * and each argument's text joined by the separator.
 */
#include "settings/entrada_formatada.h"

#include <QStringList>

#include "platform/erro.h"

QString formatar_entrada(const tabela_traducao& lerid, int k,
                         std::initializer_list<QVariant> argumentos, QChar separador) {
    try {
        return lerid.formatar(k, argumentos);
    } catch (const erro_korvan&) {
        QStringList partes{lerid(k)};
        for (const QVariant& a : argumentos) partes << a.toString();
        return partes.join(separador);
    }
}
