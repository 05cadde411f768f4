#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include "platform/interacao.h"
#include "settings/idioma.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (arquivo_idioma() == idioma_nao_encontrado) {
        QMessageBox::warning(nullptr, titulo_programa,
                             QStringLiteral("Não foi encontrado o arquivo de idioma!\n"
                                            "Not found file language!"));
        return 1;
    }
    QWidget janela;
    janela.setWindowTitle(titulo_programa);
    janela.show();
    return app.exec();
}
