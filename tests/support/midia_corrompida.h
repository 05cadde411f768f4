#pragma once
// A medium that lies, for tests: a small FUSE file system of our own (fuse_corrompida.py, on
// Debian's python3-fusepy) over a temporary folder. A file whose name holds the word given as
// "corromper" reads back with its first byte flipped, as a failing or counterfeit stick does; one
// whose name holds "encurtar" claims 1000 bytes more than it holds, as a source cut short while it
// is read; reading one whose name holds "reter" waits until liberar(), so that a test can hold a
// copy in the middle of a file, and listing a folder whose name holds it waits the same way, as a
// volume that stops answering; flushing one whose name holds "falhar_descarga" waits until
// liberar(), then fails, as a medium failing under the write-back; removing one whose name holds
// "recusar_remocao" fails, as a medium gone read-only. Unmounted in the destructor.
//
//     midia_corrompida midia("Ruim");
//     EXIGIR_MIDIA(midia);
//     ... copy into midia.ponto_montagem() ...

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "support/midia_teste.h"

// The words that mark the files the medium lies about; an empty word marks none.
struct mentiras_midia {
    QString corromper;
    QString encurtar;
    QString reter;
    QString falhar_descarga;
    QString recusar_remocao;
    bool ordem_propria = false;  // folders list in an order of their own, not the order made
    int falhar_renomeacao = 0;  // the renames from this one on (1 the first) fail until liberar()
    int reter_renomeacao = 0;   // this rename waits until liberar(); see renomeacao_retida()
};

class midia_corrompida {
  public:
    explicit midia_corrompida(const mentiras_midia& mentiras);
    explicit midia_corrompida(const QString& corromper, const QString& encurtar = QString(),
                              const QString& reter = QString())
        : midia_corrompida(mentiras_midia{corromper, encurtar, reter, {}, {}, false}) {}
    ~midia_corrompida();
    midia_corrompida(const midia_corrompida&) = delete;
    midia_corrompida& operator=(const midia_corrompida&) = delete;

    estado_midia estado() const { return estado_; }
    bool montada() const { return estado_ == estado_midia::montada; }
    const QString& motivo() const { return motivo_; }

    QString ponto_montagem() const;
    // The folder behind the medium: the bytes as they were written, without the lie.
    QString fundo() const;
    // Lets the reads of the held files go on.
    void liberar() const;
    // The FUSE daemon, to stop (daemon_parado) or kill it as a medium that stops answering.
    qint64 pid_daemon() const { return processo_.processId(); }
    // True once the rename of reter_renomeacao is being held.
    bool renomeacao_retida() const;

  private:
    QTemporaryDir dir_;
    QProcess processo_;
    estado_midia estado_ = estado_midia::falhou;
    QString motivo_;
};
