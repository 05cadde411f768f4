#pragma once
// The copy of one file onto the medium: read the source in blocks, write the same bytes to the
// destination, and make sure they are on the medium before the next file starts. The outcome is
// reported so that a copy that did not happen never passes for one that did.

#include <QString>
#include <QtGlobal>
#include <memory>

#include "platform/erro.h"

class QFile;

// Bytes moved per read and per write. Large blocks keep the number of system calls low enough for
// the copy to run at the speed of the medium; the bytes written are the same whatever the size.
inline constexpr qint64 tamanho_bloco_copia = qint64(1) << 20;

// Reads in a row that may deliver nothing before the copy gives up on the source (a medium pulled
// out, a file cut short by another program while it is read).
inline constexpr int leituras_sem_progresso_max = 8;

// What other programs may do with a file while it is open. Honoured where the platform enforces
// sharing (Windows); on Linux nothing enforces it and the in-use test stands in for it.
enum class compartilhamento { nenhum, leitura };

struct arquivo_aberto {
    std::unique_ptr<QFile> arquivo;  // null when the open failed
    QString erro;                    // the system's error text when it failed

    arquivo_aberto();
    arquivo_aberto(std::unique_ptr<QFile> arquivo, QString erro);
    arquivo_aberto(arquivo_aberto&&) noexcept;
    arquivo_aberto& operator=(arquivo_aberto&&) noexcept;
    ~arquivo_aberto();
    explicit operator bool() const { return arquivo != nullptr; }
};

// Opens an existing file for reading.
arquivo_aberto abrir_para_leitura(const QString& caminho, compartilhamento modo);
// Creates the file, or empties it when it exists, and opens it for writing. A read-only file (no
// write permission for anybody) is refused, also for an administrator.
arquivo_aberto abrir_para_escrita(const QString& caminho, compartilhamento modo);

enum class situacao_copia {
    copiado,               // the destination holds the source's bytes and is on the medium
    origem_indisponivel,   // the source could not be opened; nothing was touched
    destino_indisponivel,  // the destination could not be created; nothing was written
};

struct resultado_copia {
    situacao_copia situacao = situacao_copia::copiado;
    QString erro;  // the system's error text when not copied
};

// A copy that failed half-way: a write stored less than it was given, the flush to the medium
// failed, or the source kept failing to deliver bytes. The partial destination has been removed.
class erro_copia : public erro_korvan {
  public:
    erro_copia(const QString& origem, const QString& destino, const QString& erro_sistema);
    const QString& origem() const noexcept { return origem_; }
    const QString& destino() const noexcept { return destino_; }
    const QString& erro_sistema() const noexcept { return erro_sistema_; }

  private:
    QString origem_;
    QString destino_;
    QString erro_sistema_;
};

// Copies the source's bytes to the destination (created, or truncated when it exists) and flushes
// them to the medium before returning. Raises erro_copia when the copy fails half-way; both files
// are closed on every path.
resultado_copia copiar_arquivo(const QString& origem, const QString& destino);

// The system's text for an error number.
QString texto_erro_sistema(int numero);
