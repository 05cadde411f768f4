#pragma once
// Lets GoogleTest print Qt texts readably in failure messages.

#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}

inline void PrintTo(const QStringList& lista, std::ostream* os) {
    *os << '[';
    for (int i = 0; i < lista.size(); ++i)
        *os << (i ? ", \"" : "\"") << lista.at(i).toStdString() << '"';
    *os << ']';
}
