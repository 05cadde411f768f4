#include "platform/mensagem_sistema.h"

#include <QLocale>
#include <cstring>

#ifndef _WIN32
#include <locale.h>

#include <map>
#include <mutex>
#include <string>
#endif

namespace korvan {

#ifdef _WIN32

// The C runtime of Windows has its error texts in English only; the program's words carry the
// language.
QString mensagem_do_sistema(int numero) {
    return QString::fromLocal8Bit(std::strerror(numero));
}

#else

namespace {

// A locale whose messages are in this language and whose characters are UTF-8; none when the
// system has not made that locale (the C library then has no translation to give). Made once per
// language and kept for the life of the process, as strerror_l needs it to outlive its text.
locale_t localidade_c(const QString& nome) {
    static std::mutex trava;
    static std::map<std::string, locale_t> feitas;
    const std::string chave = nome.toStdString() + ".UTF-8";
    const std::lock_guard<std::mutex> guarda(trava);
    const auto achada = feitas.find(chave);
    if (achada != feitas.end()) return achada->second;
    locale_t nova = newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, chave.c_str(), locale_t(nullptr));
    feitas.emplace(chave, nova);
    return nova;
}

}  // namespace

QString mensagem_do_sistema(int numero) {
    const QLocale idioma;
    if (idioma.language() != QLocale::C) {
        if (locale_t local = localidade_c(idioma.name()))
            return QString::fromUtf8(strerror_l(numero, local));
    }
    const locale_t c = localidade_c(QStringLiteral("C"));
    return c ? QString::fromUtf8(strerror_l(numero, c))
             : QString::fromLocal8Bit(std::strerror(numero));
}

#endif

}  // namespace korvan
