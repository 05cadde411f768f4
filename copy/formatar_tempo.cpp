#include "copy/formatar_tempo.h"

namespace korvan {

namespace {

QString dois_digitos(quint64 valor) {
    return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0'));
}

// The hours in decimal, with the locale's separator between groups of three digits.
QString horas_agrupadas(quint64 horas, const QLocale& local) {
    QString digitos = dois_digitos(horas);
    const QString separador = local.groupSeparator();
    for (qsizetype i = digitos.size() - 3; i > 0; i -= 3) digitos.insert(i, separador);
    return digitos;
}

}  // namespace

QString formatar_tempo(quint64 segundos, const QLocale& local) {
    const quint64 horas = segundos / 3600;
    const quint64 resto = segundos % 3600;
    return horas_agrupadas(horas, local) + QLatin1Char(':') + dois_digitos(resto / 60) +
           QLatin1Char(':') + dois_digitos(resto % 60);
}

}  // namespace korvan
