#pragma once
// The operating system's own words for an error number, in the language the program's texts are
// in where the system has them (the C library's translations, for the locale Qt was given as its
// default), and in the system's untranslated words otherwise: the program's own words in the
// chosen language always come first in the message, so the user still reads what went wrong.

#include <QString>

namespace korvan {

QString mensagem_do_sistema(int numero);

}  // namespace korvan
