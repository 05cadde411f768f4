// korvan_mp3_cli: the copy of a project and its printable track list from a terminal or a
// script, over the same operations, copy worker and writers as the program.
#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <memory>

#include "cli/argumentos_lista.h"
#include "cli/carga_modulo_pdf.h"
#include "cli/comandos_cli.h"

using namespace korvan;

namespace {

// The command's own lines go through the terminal, never through Qt's log, so what reaches the
// log is the toolkit talking about itself: without a desktop session (cron, ssh, a container) it
// warns on every run that XDG_RUNTIME_DIR is not set. A script must see only the command's lines;
// only the toolkit's critical and fatal messages still pass.
void so_erros_do_toolkit(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A reader that goes away (a script piping the output into "head") must not kill the copy in
    // the middle of a file; the lines it would have read are simply lost.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    qInstallMessageHandler(so_erros_do_toolkit);
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    if (e_comando_lista(argumentos)) {
        // The toolkit sees no arguments, so that its own options (-reverse, -platform ...) stay
        // the command's.
        int sem_argumentos = 1;
        const std::unique_ptr<QCoreApplication> aplicacao =
            criar_aplicacao_lista(sem_argumentos, argv);
        return executar_cli(argumentos);
    }
    QCoreApplication aplicacao(argc, argv);
    return executar_cli(QCoreApplication::arguments().mid(1));
}
