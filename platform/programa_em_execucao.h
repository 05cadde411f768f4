#pragma once
// The running program's own folder, known from the system before the application object exists:
// what a program loads at its start (a module beside it) is found from there.

#include <QString>

namespace korvan {

// The folder of the running program's file, links resolved, without a trailing separator; the
// application's own answer when the system gives none.
QString pasta_do_executavel();

}  // namespace korvan
