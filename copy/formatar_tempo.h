#pragma once
// The elapsed time of a copy run as the copy window shows it.

#include <QLocale>
#include <QString>
#include <QtGlobal>

namespace korvan {

// "HH:MM:SS": hours with at least two digits, grouped with the locale's thousands separator from
// 1000 hours on; minutes and seconds with exactly two digits.
QString formatar_tempo(quint64 segundos, const QLocale& local = QLocale::system());

}  // namespace korvan
