#pragma once
// Questions about the disk that the copy asks: is a source file in use by another program, and how
// much room is left on a volume.

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>
#include <optional>

namespace korvan {

// True when the path names an existing file (not a directory) that another program is using: on
// Linux, one that cannot be opened for reading (for another reason than its permissions) or that
// another process holds open for writing (a read lease is refused); on Windows, one that cannot be
// opened without sharing. A missing path is not in use, nor one this user may not read.
bool arquivo_em_uso(const QString& caminho);

// False when this user may not read the file (its permissions, or the folders above it, refuse
// it): not a file in use, but one the copy could never read. True otherwise, also when it is
// missing.
bool arquivo_legivel(const QString& caminho);

// True when the path names a regular file with contents of its own: not a folder, a pipe, a
// device or a file of the kernel's pseudo file systems (/proc, /sys), whose size says nothing.
bool arquivo_comum(const QString& caminho);

// The bytes of the volume that holds the path that this user may still fill (what "df" shows as
// available: blocks kept for the administrator do not count), or -1 when the query fails. Blanks
// and control characters around the path are ignored. On Windows the first character is taken as
// the drive letter.
qint64 espaco_livre(const QString& caminho);

// False when the volume that holds the path gives no sizes at all (a total size of 0, as some FUSE
// drivers report): its free space is then unknown, not zero. True otherwise, also when the query
// fails, so that a failed query keeps counting as no free space.
bool tamanho_informado(const QString& caminho);

// The volume's allocation unit (the cluster of FAT and exFAT) in bytes; 0 when unknown. Every file
// takes a whole number of units.
qint64 unidade_alocacao(const QString& caminho);

// The space a file of "tamanho" bytes takes on a volume with units of "unidade" bytes.
qint64 espaco_ocupado(qint64 tamanho, qint64 unidade);

// The device that holds the path, as the system numbers it; nothing when the path cannot be read.
// A folder whose device changes during a copy is no longer the medium chosen at Start.
std::optional<quint64> dispositivo_de(const QString& caminho);

// True when a file of the folder may be removed while another thread still has it open, without a
// trace: the kernel's own file systems let the file go when it is closed, while a FUSE driver may
// keep it under a hidden name (fusefat renames it ".fuse_hidden..."), which leaves a FAT directory
// damaged. False where it cannot be told, and on Windows, which refuses the removal.
bool remocao_de_aberto_sem_rastro(const QString& pasta);

// The size of each track row's source, in list order, as a check right before the copy found it
// (-1: no regular file there), so that the copy need not ask again; empty when nothing is known.
using tamanhos_conhecidos = QVector<qint64>;

// The size of the source at "caminho", of track row "faixa": the one known, or else the file's
// own now (0 when there is none).
qint64 tamanho_da_origem(const QString& caminho, int faixa, const tamanhos_conhecidos& conhecidos);

// The free-space rule of a copy, shared by the copy window and the command line.
struct avaliacao_espaco {
    bool conhecido = true;  // false when the volume gives no sizes: the copy is then not refused
    qint64 necessario = 0;  // the sizes of the sources, each rounded up to the allocation unit
    qint64 livre = -1;      // what the user may still fill, -1 when the query failed
    bool cabe() const { return !conhecido || (livre >= 0 && necessario <= livre); }
};

// Whether the source files of the track rows (field 4) fit onto the volume of "destino".
avaliacao_espaco avaliar_espaco(const QStringList& faixas, const QString& destino,
                                const tamanhos_conhecidos& conhecidos = {});

}  // namespace korvan
