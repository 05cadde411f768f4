#pragma once
// The journal of a repair of a folder's order. The repair moves every entry of the folder into a
// work folder beside it and back; the journal, kept in the work folder, names the folder and the
// order of the moves, so that a repair cut short by a crash, a kill or a medium pulled out is
// finished by the next run of the program or of the command line.

#include <QString>
#include <QStringList>
#include <optional>

namespace korvan {

// The hidden name of the work folder: beside the folder repaired, or inside it when that folder is
// the root of its medium.
inline const QString nome_pasta_trabalho = QStringLiteral(".korvan_mp3_ordem");
// The files of the work folder that are not entries moved.
inline const QString nome_diario = QStringLiteral("korvan_mp3_ordem.diario");
inline const QString nome_marca_volta = QStringLiteral("korvan_mp3_ordem.volta");
// The entries wait in subfolders of the work folder, so many at most in each: through a FUSE
// driver every rename searches both folders for the name, and a short folder is searched fast.
inline constexpr int entradas_por_lote = 50;

struct diario_ordem {
    QString alvo;          // the folder repaired (absolute)
    QString trabalho;      // the work folder (absolute)
    QStringList entradas;  // the entries in the order they are moved: the tracks first
    int faixas = 0;        // how many of "entradas" are the tracks of the wanted order
    // How many of the last "entradas" already end the folder in their order: they do not move.
    int ficam = 0;
    // Entries a subfolder of the work folder holds (0: they wait in the work folder itself).
    int lote = entradas_por_lote;
    bool volta = false;  // every entry that could be moved is in the work folder

    QStringList faixas_desejadas() const { return entradas.mid(0, faixas); }
    QStringList a_mover() const { return entradas.mid(0, entradas.size() - ficam); }
    // Where the i-th entry of a_mover() waits.
    QString espera(int i) const;
    // The subfolders of the work folder the entries wait in.
    QStringList lotes() const;
};

// True when the folder is the root of its volume (or its volume cannot be told).
bool raiz_do_volume(const QString& pasta);

// The work folder for a repair of "alvo".
QString pasta_trabalho_para(const QString& alvo);

// Writes the journal into the existing work folder, whole or not at all; false with the reason.
bool gravar_diario(const diario_ordem& diario, QString* erro);
// Marks the journal as past the first half: the entries now go back.
bool marcar_volta(const diario_ordem& diario);
// The journal of the work folder, or nothing when it has none that can be read.
std::optional<diario_ordem> ler_diario(const QString& trabalho);
// Removes the journal's files and the work folder, when the folder holds nothing else.
bool remover_trabalho(const diario_ordem& diario);

// The journal of an unfinished repair that concerns "pasta": one of the folder itself, of a folder
// inside it, or of the folder it lies in.
std::optional<diario_ordem> reparo_pendente(const QString& pasta);

}  // namespace korvan
