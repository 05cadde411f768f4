// korvan_mp3_cli: the copy of a project from a terminal or a script, over the same operations and
// copy worker as the program.
#include <QCoreApplication>

#include "cli/comandos_cli.h"

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    return executar_cli(QCoreApplication::arguments().mid(1));
}
