// korvan_mp3_cli: the copy of a project and its printable track list from a terminal or a
// script, over the same operations, copy worker and writers as the program.
#include <QCoreApplication>
#include <QGuiApplication>
#include <csignal>

#include "cli/argumentos_lista.h"
#include "cli/comandos_cli.h"

using namespace korvan;

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A reader that goes away (a script piping the output into "head") must not kill the copy in
    // the middle of a file; the lines it would have read are simply lost.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    if (e_comando_lista(argumentos)) {
        // The PDF writer lays its text out with fonts, which need a GUI application; a terminal or
        // a script has no display to offer, and the command shows nothing. The toolkit sees no
        // arguments, so that its own options (-reverse, -platform ...) stay the command's.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int sem_argumentos = 1;
        QGuiApplication aplicacao(sem_argumentos, argv);
        return executar_cli(argumentos);
    }
    QCoreApplication aplicacao(argc, argv);
    return executar_cli(QCoreApplication::arguments().mid(1));
}
