// korvan_mp3_cli: the copy of a project from a terminal or a script, over the same operations and
// copy worker as the program.
#include <QCoreApplication>
#include <csignal>

#include "cli/comandos_cli.h"

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A reader that goes away (a script piping the output into "head") must not kill the copy in
    // the middle of a file; the lines it would have read are simply lost.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    QCoreApplication aplicacao(argc, argv);
    return executar_cli(QCoreApplication::arguments().mid(1));
}
