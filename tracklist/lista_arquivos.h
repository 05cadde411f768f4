#pragma once
// The music files of one folder as the main window's file list shows them: bare file names,
// sorted by name without regard to case, either every normal file of the folder or only those
// whose titles are not in the project yet. A folder that vanished or cannot be read has no files.

#include <QString>
#include <QStringList>

namespace korvan {

class modelo_faixas;

inline const QString mascaras_musica = QStringLiteral("*.mp3;*.wma");

// Sorts file names as the file list shows them.
void ordenar_nomes(QStringList& nomes);

// The ".mp3" and ".wma" files of the folder, hidden and system files left out.
QStringList musicas_da_pasta(const QString& pasta);

// One reading of a folder, enough for the file list in either mode without reading it again.
struct listagem_pasta {
    QString pasta;
    QStringList visiveis;  // as musicas_da_pasta lists them
    QStringList todas;     // every ".mp3" and ".wma" file, hidden ones included
};

// Reads the folder's music files; it may take as long as the folder's volume takes to answer.
listagem_pasta listar_musicas(const QString& pasta);

// Of the names, in their order, those whose titles no track of the project has.
QStringList nomes_fora_do_projeto(const QStringList& nomes, const modelo_faixas& faixas);

}  // namespace korvan
