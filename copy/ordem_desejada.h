#pragma once
// The order a folder's files should be played in, and how far the folder's own order stands from
// it. A wanted order is a list of file names; the medium's case folding decides which file on the
// disk a name stands for.

#include <QString>
#include <QStringList>
#include <QVector>

namespace korvan {

// Names compared as a person reads them: runs of digits by their value ("2 - x" before
// "10 - y"), the rest after case folding when the medium ignores case. Names equal that way are
// put in the order of their text, so that the order is the same on every run.
bool antes_natural(const QString& a, const QString& b, bool ignora_caixa);

// The names sorted by antes_natural.
QStringList ordem_natural(QStringList nomes, bool ignora_caixa);

// The names of the files a copy of the track rows writes, in the order it writes them, without the
// folder: the copy's plan with its numbered names and its direction.
QStringList nomes_copiados(const QStringList& faixas, bool incluir_numero, bool ordem_reversa);

// How the files of a folder stand against a wanted order.
struct comparacao_ordem {
    QVector<int> fora_de_lugar;  // indices into the folder's names of the files out of place
    QStringList faltando;        // wanted names the folder does not hold
    QStringList presentes;       // the wanted names the folder holds, spelt as on the disk
    bool em_ordem() const { return fora_de_lugar.isEmpty() && faltando.isEmpty(); }
};

// Compares "no_disco" (the folder's names in on-disk order) with "desejada". The files out of place
// are the fewest whose moving puts the others in the wanted order; names not wanted are ignored.
comparacao_ordem comparar_ordem(const QStringList& no_disco, const QStringList& desejada,
                                bool ignora_caixa);

}  // namespace korvan
