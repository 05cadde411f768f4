#pragma once
// The start-up of the program: find the language file (or say that there is none and stop), show
// the splash window while the main window is built, then run the main window until it closes.

#include <QString>

class QApplication;
namespace korvan {
class tarefa_antecipada;
}

// The splash window's two lines from the language file's section "splash": the version line
// (a format that receives the version number) and the loading line.
struct textos_splash {
    QString versao;
    QString loading;
};
textos_splash ler_textos_splash(const QString& arquivo_idioma);

// Runs the program; returns its exit code. "fontes" reads the font configuration meanwhile
// (ler_configuracao_fontes); it is waited for before the first text is drawn.
int executar_korvan(QApplication& aplicacao, korvan::tarefa_antecipada& fontes);
