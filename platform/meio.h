#pragma once
// What the copy asks of a medium and of a source, in one interface: the system's files as the
// program meets them (meio_do_sistema), and in the tests a medium that fails on command. Every
// call into the operating system that the copy makes goes through here.
//
// Errors come back as the system's error numbers (0: none), so that a failure of the source, of
// the medium and a refusal of a name can each be told and shown in the system's words
// (texto_erro_sistema).

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>
#include <optional>

#include "platform/renomear_entrada.h"
#include "platform/tabela_sistemas.h"

namespace korvan {

// A file as the system describes it.
struct ficha_arquivo {
    bool comum = false;    // a regular file with contents of its own (not of a pseudo system)
    bool gravavel = true;  // someone may write it: a read-only file is left alone
    qint64 tamanho = -1;
    quint64 dispositivo = 0;
    quint64 identidade = 0;  // the file's number on its device; 0 where the system gives none
    qint64 modificado_ns = 0;

    // The same file, under whatever name.
    bool mesmo_arquivo(const ficha_arquivo& o) const {
        return identidade != 0 && dispositivo == o.dispositivo && identidade == o.identidade;
    }
    // The same file, not changed since.
    bool mesma_versao(const ficha_arquivo& o) const {
        return mesmo_arquivo(o) && tamanho == o.tamanho && modificado_ns == o.modificado_ns;
    }
};

// An open file. Counts of bytes come back as they are, an error as minus its number.
class arquivo_meio {
  public:
    virtual ~arquivo_meio() = default;
    // Bytes read (0 at the end of the file).
    virtual qint64 ler(char* dados, qint64 tamanho) = 0;
    // Bytes stored, possibly fewer than given.
    virtual qint64 gravar(const char* dados, qint64 tamanho) = 0;
    // Moves up to "tamanho" bytes from "fonte" without passing them through this program. A
    // negative answer means it cannot, for whatever reason: the caller reads and writes instead,
    // which also tells a failing source from a failing medium.
    virtual qint64 receber_de(arquivo_meio& fonte, qint64 tamanho);
    // Makes what was written durable on the medium: 0 or the error of any earlier write-back.
    virtual int descarregar() = 0;
    // Closes now (0 or the error a late write-back gives here); later calls do nothing.
    virtual int fechar() = 0;
    virtual std::optional<ficha_arquivo> ficha() = 0;
    virtual bool voltar_ao_inicio() = 0;
    // The file, a regular one of "tamanho" bytes, will be read once from its start to its end.
    virtual void preparar_leitura(qint64 tamanho) { Q_UNUSED(tamanho); }
    // True when another program has the file open for writing (see meio::em_uso).
    virtual bool em_uso() { return false; }
};

// A folder of the medium, open while files are written into it.
class pasta_meio {
  public:
    virtual ~pasta_meio() = default;
    // Puts the folder's new names on the medium. A refusal is let pass: some file systems refuse,
    // and the files' own flushes have reported any trouble of the medium.
    virtual void descarregar_entradas() = 0;
    // True when one flush of the whole file system (descarregar_sistema) puts every file written
    // since the folder was opened, and their entries, on the medium, and reports a failure of any
    // of them. Otherwise the files are flushed one by one.
    virtual bool descarga_unica_confiavel() = 0;
    // False when some write-back failed since the folder was opened or last flushed.
    virtual bool descarregar_sistema() = 0;
};

// A source opened for the copy, and whether another program was using it (see meio::em_uso).
struct origem_aberta {
    std::unique_ptr<arquivo_meio> arquivo;  // nullptr when it could not be opened
    int erro = 0;
    bool em_uso = false;
};

class meio {
  public:
    virtual ~meio() = default;

    // The source opened for the copy, asked at once whether it is in use, in the order the
    // system needs: where the test needs a file nobody holds open (Windows), before the copy
    // opens it; elsewhere on the copy's own descriptor, so that the source is opened once.
    virtual origem_aberta abrir_origem_livre(const QString& caminho);

    // A source, opened for reading without blocking (a pipe in its place must not hang the copy).
    virtual std::unique_ptr<arquivo_meio> abrir_origem(const QString& caminho, int* erro) = 0;
    // A destination, created or emptied for writing; "privado" makes a new one readable by this
    // user only.
    virtual std::unique_ptr<arquivo_meio> criar_destino(const QString& caminho, int* erro,
                                                        bool privado = false) = 0;
    // A file just written, opened to be read back from the medium itself and not from memory
    // (past the page cache where the file system allows). Its reads want buffers made by
    // bloco_alinhado.
    virtual std::unique_ptr<arquivo_meio> abrir_conferencia(const QString& caminho, int* erro) = 0;
    // Never nullptr: a folder that cannot be opened gives one whose flushes do nothing.
    virtual std::unique_ptr<pasta_meio> abrir_pasta(const QString& pasta) = 0;

    // The file at the path, following links; nothing (with the error) when it cannot be read.
    virtual std::optional<ficha_arquivo> ficha(const QString& caminho, int* erro) = 0;
    // 0 once the file is gone; ENOENT when it was not there.
    virtual int remover(const QString& caminho) = 0;
    // The system's media rename and list through the same calls on both systems.
    virtual resultado_renomeacao renomear(const QString& de, const QString& para);
    // The folder's entries as reading it gives them, unsorted: the order on the disk where the
    // file system keeps one. "so_arquivos" leaves the folders out.
    virtual QStringList listar(const QString& pasta, bool so_arquivos);

    // The file system of the volume that holds the existing path.
    virtual sistema_midia identificar_sistema(const QString& caminho) = 0;
    // True when the system's own driver serves the volume (not a FUSE daemon).
    virtual bool driver_do_sistema(const QString& caminho) = 0;
    // The allocation unit in bytes (the cluster of FAT and exFAT); 0 when unknown.
    virtual qint64 unidade_alocacao(const QString& caminho) = 0;
    // The bytes this user may still fill, or -1 when the query fails.
    virtual qint64 espaco_livre(const QString& caminho) = 0;
    // False when the volume gives no sizes at all (some FUSE drivers): its free space is unknown.
    virtual bool tamanho_informado(const QString& caminho) = 0;
    // The device that holds the path as the system numbers it; nothing when it cannot be read.
    virtual std::optional<quint64> dispositivo_de(const QString& caminho) = 0;
    // True when a file of the folder may be removed while still open, without a trace.
    virtual bool remocao_de_aberto_sem_rastro(const QString& pasta) = 0;

    // True when another program is using the existing file (see arquivo_em_uso).
    virtual bool em_uso(const QString& caminho) = 0;
    // False when this user may not read the file; true otherwise, also when it is missing.
    virtual bool legivel(const QString& caminho) = 0;
};

// The system's files. Safe to use from any thread.
meio& meio_do_sistema();

// A medium of the system of its own, for one run of the copy: it remembers what it learned of
// each device (its file system) for the run, where the shared one must ask again each time.
std::unique_ptr<meio> novo_meio_do_sistema();

// The system's text for an error number.
QString texto_erro_sistema(int numero);

// A buffer of "tamanho" bytes aligned for reads past the page cache.
class bloco_alinhado {
  public:
    explicit bloco_alinhado(qint64 tamanho);
    ~bloco_alinhado();
    bloco_alinhado(const bloco_alinhado&) = delete;
    bloco_alinhado& operator=(const bloco_alinhado&) = delete;
    char* get() const { return dados_; }

  private:
    char* dados_;
};

}  // namespace korvan
