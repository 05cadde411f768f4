#pragma once
// A file is written onto the medium under its final name (a temporary name renamed afterwards
// would put its directory entry out of order on FAT), so a run cut off in the middle of a file
// (killed, a power cut) leaves a partial file that looks like a track. Before its first byte, the
// file is therefore recorded in the user's state folder (destination, source, expected size); the
// record goes once the file is confirmed on the medium or removed. A run records the files it is
// about to write several at a time (diario_gravacoes). The next run finds what a run cut off left
// behind and removes the incomplete files.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>
#include <chrono>
#include <memory>
#include <vector>

#include "settings/idioma.h"

namespace korvan {

class lote_registros;

// The record of one file being written.
class registro_gravacao {
  public:
    registro_gravacao() = default;
    // Records the file in "pasta" (the records' folder; empty: nothing is recorded) and makes sure
    // the record is on the disk before the caller writes the first byte.
    registro_gravacao(const QString& pasta, const QString& origem, const QString& destino,
                      qint64 tamanho);
    registro_gravacao(registro_gravacao&& outro) noexcept;
    registro_gravacao& operator=(registro_gravacao&& outro) noexcept;
    registro_gravacao(const registro_gravacao&) = delete;
    registro_gravacao& operator=(const registro_gravacao&) = delete;
    // The record stays: a file whose fate is unknown is for the next run to look at.
    ~registro_gravacao() = default;

    // The file is whole on the medium, or gone: the record is not needed any more.
    void concluir();

  private:
    friend class diario_gravacoes;
    explicit registro_gravacao(std::shared_ptr<lote_registros> lote);

    QString arquivo_;
    std::shared_ptr<lote_registros> lote_;  // a file announced with others: their one record
};

// A file about to be written, as it is announced.
struct gravacao_prevista {
    QString origem;
    QString destino;
    qint64 tamanho = -1;  // the source's size
};

// The most files one announcement records, as many as one flush of the medium may serve, and the
// most characters of names (sources and destinations) it takes: its record stays well inside the
// size a record is read back with.
inline constexpr int arquivos_por_anuncio = 512;
inline constexpr qint64 caracteres_por_anuncio = qint64(128) << 10;

// The records of one run. A disk makes a record durable in about the time it takes to write a
// small track, so the files about to be written are announced and recorded together, in one record
// made durable once; each still counts as recorded before its first byte. The record names what
// each destination was before (its size and time), so that the next run never takes a file the
// run did not reach for one it left half written. A file that is written without having been
// announced, or with another size than announced, gets a record of its own. Used by the thread
// that writes; the records it hands out may be concluded on any thread.
class diario_gravacoes {
  public:
    // "pasta" is the records' folder; empty: nothing is recorded.
    explicit diario_gravacoes(QString pasta);
    // The files announced and never begun need no record any more.
    ~diario_gravacoes();
    diario_gravacoes(const diario_gravacoes&) = delete;
    diario_gravacoes& operator=(const diario_gravacoes&) = delete;

    // Records the files in one record, on the disk when this returns. The files announced before
    // and not begun are let go: the run has gone past them. Past arquivos_por_anuncio files or
    // caracteres_por_anuncio characters of names, the rest are not announced: each gets a record
    // of its own when it is written.
    void anunciar(const std::vector<gravacao_prevista>& previstas);
    // The record of a file about to be written (see registro_gravacao).
    registro_gravacao registrar(const QString& origem, const QString& destino, qint64 tamanho);

  private:
    void largar_nao_iniciadas();
    // A name no record of this or another run has.
    QString novo_arquivo();
    // True when the destination's folder held that name when the run first looked.
    bool existia_antes(const QString& destino);

    QString pasta_;
    bool pasta_feita_ = false;
    int lotes_ = 0;
    std::shared_ptr<lote_registros> lote_;
    QHash<QString, qint64> nao_iniciadas_;       // destination -> size, of the last announcement
    QHash<QString, QSet<QString>> nomes_antes_;  // folder -> its names, case folded, at the start
};

// The records' folder inside a state folder.
QString pasta_registros(const QString& pasta_estado);

// The record of "destino" is not needed any more (the file is whole or gone).
void descartar_registro(const QString& pasta, const QString& destino);
// The size "destino" is to have when it is recorded as being written; -1 when it is not.
qint64 tamanho_registrado(const QString& pasta, const QString& destino);

// A file that a run cut off left incomplete, as the next run found it.
struct gravacao_interrompida {
    QString destino;
    bool removida = false;  // false: it could not be removed now and may remain; its record stays
};

// Looks at every record left in "pasta_estado": a file shorter than expected is removed and
// reported; a file that is whole, or gone while its folder is there, only loses its record. A
// record whose folder is missing (the medium is not plugged in) or that a running copy holds
// (its folder locked) is left for later. Works on a thread of its own for at most "prazo", so that
// a medium that stopped answering cannot hold the program: what was not handled in time stays
// recorded.
QVector<gravacao_interrompida> tratar_gravacoes_interrompidas(
    const QString& pasta_estado, std::chrono::milliseconds prazo = std::chrono::seconds(3));

// tratar_gravacoes_interrompidas told as the user reads it, one text per file; the program and
// the command line both say it when they start.
QStringList avisos_gravacoes_interrompidas(const QString& pasta_estado,
                                           const tabela_traducao& lerid);

}  // namespace korvan
