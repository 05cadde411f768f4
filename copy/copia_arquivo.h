#pragma once
// The copy of one file onto the medium: move the source's bytes to the destination, make sure they
// are on the medium before the next file starts and, when asked, read them back from the medium
// and compare them with the source. The outcome is reported so that a copy that did not happen
// never passes for one that did, and a failure of the source is told apart from one of the medium.

#include <QString>
#include <QtGlobal>
#include <functional>

#include "platform/erro.h"

namespace korvan {

// Bytes moved per step. Large blocks keep the number of system calls low enough for the copy to
// run at the speed of the medium; the bytes written are the same whatever the size.
inline constexpr qint64 tamanho_bloco_copia = qint64(1) << 20;

enum class situacao_copia {
    copiado,               // the destination holds the source's bytes and is on the medium
    origem_indisponivel,   // the source could not be opened; nothing was touched
    origem_nao_comum,      // the source is a pipe, a device or a kernel file; nothing was touched
    origem_falhou,         // the source ended early, grew or failed while read; partial removed
    destino_indisponivel,  // the destination could not be created; nothing was written
    difere_na_leitura,     // read back from the medium, the file differs from the source; removed
};

struct resultado_copia {
    situacao_copia situacao = situacao_copia::copiado;
    QString erro;  // the system's error text when not copied; empty for a source that ended early
                   // or grew
    bool verificado = false;  // read back from the medium and found equal to the source
    bool removido = true;     // false when a partial or wrong file could not be removed
};

// A failure of the medium: a write stored less than it was given, the flush failed, or the file
// could not be read back. The partial destination has been removed unless removido() is false.
class erro_copia : public erro_korvan {
  public:
    erro_copia(const QString& origem, const QString& destino, const QString& erro_sistema,
               bool removido = true);
    const QString& origem() const noexcept { return origem_; }
    const QString& destino() const noexcept { return destino_; }
    const QString& erro_sistema() const noexcept { return erro_sistema_; }
    bool removido() const noexcept { return removido_; }

  private:
    QString origem_;
    QString destino_;
    QString erro_sistema_;
    bool removido_;
};

// Copies the source's bytes to the destination (created, or truncated when it exists) and flushes
// them to the medium before returning. With "verificar" the file's pages are then dropped from
// memory and the file is read back from the medium and compared with the source; "ao_verificar"
// is called when the reading back begins. Raises erro_copia when the medium fails; both files are
// closed on every path.
resultado_copia copiar_arquivo(const QString& origem, const QString& destino,
                               bool verificar = false,
                               const std::function<void()>& ao_verificar = {});

// True when a file already at the destination may be kept by a copy that does not replace existing
// files: it has the source's size, so it is not a file left half written.
bool destino_pode_ficar(const QString& origem, const QString& destino);

// The system's text for an error number.
QString texto_erro_sistema(int numero);

}  // namespace korvan
