#pragma once
// The copy plan: which file is written where, and in which order, for one copy run. Pure text
// work on the track rows; nothing here touches the file system.

#include <QString>
#include <QStringList>
#include <QVector>

namespace korvan {

// Indices of the four copy options (the check boxes of the copy dialog).
enum opcao_copia : int {
    opcao_incluir_numero = 0,   // destination name begins with the track position and "."
    opcao_ordem_reversa = 1,    // the plan runs from the last track to the first
    opcao_nao_substituir = 2,   // a destination that already exists is left as it is
    opcao_copiar_na_pasta = 3,  // the tracks go into a folder inside the chosen directory
};

// One file to copy. The three fields are kept apart; texto() gives the row as one text.
struct linha_copia {
    QString origem;   // full source path: field 4 of the track row
    QString destino;  // destination path by the destination-name rule
    QString numero;   // field 1 of the track row, unchanged
    int faixa = -1;   // the track row's index in the list; not part of the row's text

    // The row as text: "origem;destino;numero".
    QString texto() const;
    bool operator==(const linha_copia& outra) const;
};

// The rows in the order the files are written to the medium.
using plano_copia = QVector<linha_copia>;

// The folder part of destination names: the folder name exactly as typed (blanks kept) followed by
// the path separator when the folder option is on; empty otherwise.
QString parte_pasta(bool copiar_na_pasta, const QString& pasta_criada);

// The destination of the track at 1-based position "posicao" whose track row is "linha_faixa".
QString nome_destino(const QString& diretorio, const QString& pasta, int posicao,
                     const QString& linha_faixa, bool incluir_numero);

// True when the destination's name, the part after "base" (the directory and folder of the run),
// is a plain file name. A title with a path separator (from a hand-edited project) would otherwise
// write outside the chosen folder; one with a null character, under a cut-off name.
bool destino_dentro_de(const QString& destino, const QString& base);

// One copy row per track row, forward or in reverse; the position used in a name is always the
// row's own position in the list, so reversing changes only the order of the rows.
plano_copia montar_plano_copia(const QStringList& linhas_faixa, const QString& diretorio,
                               const QString& pasta, bool incluir_numero, bool ordem_reversa);

}  // namespace korvan
