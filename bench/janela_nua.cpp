// The peer of the window's start-up: a bare Qt window, shown as soon as the application exists.
// bench/scripts/inicio_janela.py times both to their first window on the screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    QWidget janela;
    janela.setWindowTitle(QStringLiteral("janela nua"));
    janela.resize(800, 600);
    janela.show();
    return aplicacao.exec();
}
