// The peer of the window's start-up: a bare Qt window, shown as soon as the application exists.
// bench/scripts/inicio_janela.py times both to their first window on the screen. With "--text"
// the window holds one line of text: the least a window that says anything costs, since the
// first text loads the font database and a font.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    QWidget janela;
    janela.setWindowTitle(QStringLiteral("janela nua"));
    janela.resize(800, 600);
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        new QLabel(QStringLiteral("korvan MP3"), &janela);
    janela.show();
    return aplicacao.exec();
}
