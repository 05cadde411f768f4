// The floor of the command line's start-up: a bare Qt Core program, which makes its application
// and ends. bench/scripts/copia_cli.py times it with the cache dropped beside the copy, so that a
// reader sees what of the copy's start is the toolkit's own loading and what is the program's.
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    return 0;
}
