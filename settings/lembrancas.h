#pragma once
// What the program remembers between runs in its settings file, beside the window geometry: the
// copy window's choices, the folders last used, the recent projects and the export choices.
// Reading never fails (a missing or unreadable value reads as its default); writing raises
// erro_korvan "Unable to write to <path>" like every write of the settings file.

#include <QString>
#include <QStringList>
#include <array>

namespace korvan {

// The copy window's choices as they were at the last Start.
struct opcoes_copia_lembradas {
    QString midia;                 // root of the volume written to
    QString pasta;                 // the name of the folder created on it
    std::array<bool, 4> opcoes{};  // numbering, reverse order, skip existing, into a folder
    bool verificar = false;        // read every file back from the medium
    bool ejetar = false;           // eject the medium once a run ends well
};

opcoes_copia_lembradas ler_opcoes_copia();
void salvar_opcoes_copia(const opcoes_copia_lembradas& opcoes);

// The folder last chosen in the main window's folder tree; empty when none was kept.
QString ler_pasta_arvore();
void salvar_pasta_arvore(const QString& pasta);

// The folder a file dialog of this kind ("projetos", "exportar") last chose a file in; empty when
// none was kept.
QString ler_pasta_dialogo(const QString& tipo);
void salvar_pasta_dialogo(const QString& tipo, const QString& pasta);
// Where a file dialog of this kind opens: the folder it last chose a file in while that folder
// exists, else the program's projects folder (pasta_documentos), created when needed. Raises
// erro_korvan like pasta_documentos when neither is known.
QString pasta_para_dialogo(const QString& tipo);
// Keeps the folder of the file just chosen for the next dialog of this kind. A settings file that
// cannot be written only loses the remembering.
void lembrar_pasta_dialogo(const QString& tipo, const QString& arquivo);

// How many projects the file menu offers to open again.
inline constexpr int maximo_recentes = 8;
// The projects last opened or saved, the latest first.
QStringList ler_projetos_recentes();
// Puts the project first in the list, once, and forgets the oldest beyond maximo_recentes.
void lembrar_projeto_recente(const QString& caminho);
void esquecer_projeto_recente(const QString& caminho);

// Whether an exported list is opened once written (on by default).
bool ler_abrir_depois_de_exportar();
void salvar_abrir_depois_de_exportar(bool abrir);

}  // namespace korvan
