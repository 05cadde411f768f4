#pragma once
// The folders the program derives its paths from, and the settings file korvan_mp3.ini with the
// main window's geometry. Folder paths end in the native separator where stated.

#include <qnamespace.h>

#include <QString>

namespace korvan {

enum class pasta_especial_id { dados_comuns, documentos };

// The path of a desktop special folder, or empty text when the platform cannot name it.
QString pasta_especial(pasta_especial_id id);

// Settings folder (application data + "Talvenix/korvan MP3/"), with trailing separator. Created
// when it is missing, so that the first start can write its settings.
QString pasta_configuracao();
// The user's own state folder of the program, with trailing separator: on Linux $XDG_STATE_HOME
// (else ~/.local/state) + "Talvenix/korvan MP3/", on Windows %LOCALAPPDATA% (else the local
// application data) + "Talvenix/korvan MP3\". What a copy run must find again after it was cut off
// lives there, on the computer's own disk, never on the medium. Not created here: what writes there
// makes it.
QString pasta_estado();
// Folder of the running program, with trailing separator; known before the application exists.
QString pasta_programa();
// The folder that holds the languages folder "idiomas" and the help page, with trailing
// separator: the program's own folder when "idiomas" is beside the program (the build tree,
// Windows, a copied folder), else the data folder of an installation ("../share/korvan-mp3"
// from the program), else the program's folder all the same.
QString pasta_recursos(const QString& programa = pasta_programa());
// The languages folder "idiomas" in pasta_recursos, with trailing separator.
QString pasta_idiomas();
// Documents folder + "korvan MP3", without trailing separator. Raises erro_korvan
// "Could not find MyDocuments folder location." when the documents folder is unknown.
QString pasta_documentos();
// Full path of korvan_mp3.ini.
QString arquivo_configuracao();

struct retangulo {
    int top = 0;
    int left = 0;
    int width = 0;
    int height = 0;
};

// The geometry kept for the main window and its three panels.
struct posicoes_janela {
    retangulo formulario_principal;
    // Stored as "Maximezed": true for any window state but normal (see estado_nao_normal).
    bool maximizado = false;
    retangulo painel_lista;
    retangulo painel_geral01;
    retangulo painel_geral02;
};

// True when the window is maximized, minimized or full screen: what "maximizado" keeps.
bool estado_nao_normal(Qt::WindowStates estado);

// Reads the stored geometry; every value missing or not an integer keeps the value of "atuais".
posicoes_janela carregar_posicoes(const posicoes_janela& atuais);
// Stores the geometry; raises erro_korvan "Unable to write to <path>" when it cannot.
void salvar_posicoes(const posicoes_janela& posicoes);
// The reserved "tutorial"/"exibir" flag (false by default).
bool ler_exibir_tutorial();

}  // namespace korvan
