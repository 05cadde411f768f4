#pragma once
// The music files of one folder as the main window's file list shows them: bare file names,
// sorted by name without regard to case, either every normal file of the folder or only those
// whose titles are not in the project yet. A folder that vanished or cannot be read has no files.

#include <QString>
#include <QStringList>

namespace korvan {

class interacao;
class modelo_faixas;

inline const QString mascaras_musica = QStringLiteral("*.mp3;*.wma");

// Sorts file names as the file list shows them.
void ordenar_nomes(QStringList& nomes);

// The ".mp3" and ".wma" files of the folder, hidden and system files left out.
QStringList musicas_da_pasta(const QString& pasta);

// The ".mp3" and ".wma" files of the folder, hidden ones included, whose titles no track of the
// project has.
QStringList musicas_fora_do_projeto(const QString& pasta, const modelo_faixas& faixas,
                                    interacao& ui);

}  // namespace korvan
