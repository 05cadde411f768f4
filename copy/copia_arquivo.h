#pragma once
// The copy of one file onto the medium, in steps: move the source's bytes to the destination
// (gravar_arquivo), make sure they are on the medium (descarregar, then the folder once with
// gravar_pasta_no_meio) and, when asked, read them back from the medium and compare them with the
// source (conferir_gravado). The steps may run on different threads, so that the medium flushes
// one file while the next is written; copiar_arquivo runs them all for one file. The outcome is
// reported so that a copy that did not happen never passes for one that did, and a failure of the
// source is told apart from one of the medium.

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

#include "copy/registro_gravacao.h"
#include "platform/erro.h"
#include "platform/meio.h"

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
    alterado_por_outro,    // read back, the file differs because another program changed it
                           // after it was written (not a fault of the medium); removed
    removido_na_parada,    // written, but the run stopped on a failure of the medium before the
                           // file was known to be on it; removed
};

struct resultado_copia {
    situacao_copia situacao = situacao_copia::copiado;
    QString erro;  // the system's error text when not copied; empty for a source that ended early
                   // or grew
    bool verificado = false;      // read back from the medium and found equal to the source
    bool removido = true;         // false when a partial or wrong file could not be removed
    bool origem_cresceu = false;  // origem_falhou: the source grew while it was copied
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

// A file whose bytes were all handed to the medium, not yet known to be on it. The destination
// stays open until the flush, which then reports the errors of this file's own writes; the source
// stays open when the file is to be read back. Both are closed when the object goes.
class arquivo_gravado {
  public:
    arquivo_gravado(meio& m, QString origem, QString destino, qint64 tamanho,
                    std::unique_ptr<arquivo_meio> fonte, std::unique_ptr<arquivo_meio> alvo,
                    registro_gravacao registro = {});
    arquivo_gravado(arquivo_gravado&& outro) noexcept = default;
    arquivo_gravado& operator=(arquivo_gravado&&) = delete;
    arquivo_gravado(const arquivo_gravado&) = delete;
    arquivo_gravado& operator=(const arquivo_gravado&) = delete;

    const QString& origem() const { return origem_; }
    const QString& destino() const { return destino_; }
    qint64 tamanho() const { return tamanho_; }

    // Flushes the file to the medium and closes it. Raises erro_copia, after removing the file,
    // when the medium failed.
    void descarregar();
    // Closes the file once a flush of its whole file system (pasta_meio::descarregar_sistema) put
    // it on the medium. Raises erro_copia, after removing the file, when the close reports a
    // failure.
    void fechar();
    // Reads the flushed file back from the medium (not from memory) and compares it with the
    // source: copiado with verificado, difere_na_leitura, or origem_falhou when the source could
    // not be read again; a file that is not copiado has been removed. Raises erro_copia, after
    // removing the file, when the medium cannot be read.
    resultado_copia conferir();
    // Removes the destination that must not stay on the medium; false when it is still there.
    bool remover();

  private:
    // Closes the destination and raises erro_copia when "erro" is one, after removing the file.
    void concluir_descarga(int erro);
    bool alterado_desde_a_gravacao() const;

    meio* meio_;
    QString origem_;
    QString destino_;
    qint64 tamanho_;
    std::unique_ptr<arquivo_meio> fonte_;
    std::unique_ptr<arquivo_meio> alvo_;
    // The destination as it was written, so that a change by another program can be told from
    // a medium that returns other bytes.
    std::optional<ficha_arquivo> escrito_;
    registro_gravacao registro_;  // concluded once the file is known whole on the medium, or gone
};

// What writing one file gave: the file waiting for its flush, or why it was not written (with
// "arquivo" empty and resultado.situacao other than copiado).
struct gravacao {
    std::optional<arquivo_gravado> arquivo;
    resultado_copia resultado;
};

// Writes the source's bytes to the destination (created, or truncated when it exists) through
// the medium and starts moving them to it, without waiting for them to get there. "manter_origem"
// keeps the source open for conferir(). "desistir" is asked between blocks: when it answers true
// the file is removed and reported removido_na_parada; when it answers true before the
// destination is opened, nothing is touched. "registros" (nullptr: none) records the file before
// its first byte (registro_gravacao), until it is whole on the medium or removed. "fonte", when
// given, is the source already opened through the medium (meio::abrir_origem_livre). Raises
// erro_copia, after removing the partial file, when the medium fails.
gravacao gravar_arquivo(meio& m, const QString& origem, const QString& destino,
                        bool manter_origem = false, const std::function<bool()>& desistir = {},
                        diario_gravacoes* registros = nullptr,
                        std::unique_ptr<arquivo_meio> fonte = nullptr);
// The same on the system's files.
gravacao gravar_arquivo(const QString& origem, const QString& destino, bool manter_origem = false,
                        const std::function<bool()>& desistir = {},
                        const QString& pasta_registros = {});

// Copies the source's bytes to the destination (created, or truncated when it exists) and flushes
// them and the folder's entry to the medium before returning. With "verificar" the file is then
// read back from the medium and compared with the source; "ao_verificar" is called when the
// reading back begins. Raises erro_copia when the medium fails; both files are closed on every
// path.
resultado_copia copiar_arquivo(const QString& origem, const QString& destino,
                               bool verificar = false,
                               const std::function<void()>& ao_verificar = {});

// Removes a destination that must not stay on the medium; false when it is still there. Only
// "no such file" proves the file gone: a medium whose driver died answers every question with an
// error, and a failed look at it must not pass for a removal.
bool remover_destino(meio& m, const QString& destino);
bool remover_destino(const QString& destino);
// True only when the file is known not to be there: a medium that fails to answer does not count.
bool destino_ausente(const QString& destino);

// True when a file already at the destination may be kept by a copy that does not replace existing
// files: it has the source's size, so it is not a file left half written.
bool destino_pode_ficar(const QString& origem, const QString& destino);

}  // namespace korvan
