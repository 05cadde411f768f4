/*
 * Lowers only the ASCII capitals A to Z of a copy; every other character keeps its case.
 */
#include "platform/texto.h"

namespace korvan {

QString dobrar_a_z(const QString& texto) {
    QString dobrado = texto;
    for (QChar& c : dobrado) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z') c = QChar(u + (u'a' - u'A'));
    }
    return dobrado;
}

}  // namespace korvan
