#pragma once
// A medium inside the test process that keeps its files in memory and fails on command: after so
// many bytes of a file, at its flush, at its reading back, at its removal or renaming, or by
// handing back other bytes than it was given. It stands in for the system's files wherever the
// copy takes a medium (meio), so that the copy's answer to each failure can be tested directly;
// the FUSE media (midia_corrompida) test the same end to end.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cerrno>
#include <mutex>

#include "platform/meio.h"

namespace korvan::teste {

enum class momento_falha {
    gravacao,      // the writes of the file stop after "depois_de" bytes
    descarga,      // its flush (and a flush of the whole file system while it is open) fails
    conferencia,   // reading it back fails
    outros_bytes,  // reading it back gives other bytes than were written
    remocao,       // it cannot be removed
    renomeacao,    // it cannot be renamed
};

struct falha_meio_falso {
    QString arquivo;  // the file's name without its folder; empty: every file
    momento_falha quando = momento_falha::gravacao;
    qint64 depois_de = 0;
    int erro = EIO;
};

class meio_falso : public meio {
  public:
    // Puts a file (a source, or one already on the medium) at the path.
    void por(const QString& caminho, const QByteArray& bytes);
    void falhar(const falha_meio_falso& falha);
    // Whether a folder offers one flush of the whole file system for a batch of files.
    void oferecer_descarga_unica(bool oferece) { descarga_unica_ = oferece; }

    bool existe(const QString& caminho) const;
    QByteArray conteudo(const QString& caminho) const;
    // Every removal asked for, in order, also those refused.
    QStringList remocoes() const;
    // Flushes of the whole file system asked for.
    int descargas_do_sistema() const;

    std::unique_ptr<arquivo_meio> abrir_origem(const QString& caminho, int* erro) override;
    std::unique_ptr<arquivo_meio> criar_destino(const QString& caminho, int* erro,
                                                bool privado = false) override;
    std::unique_ptr<arquivo_meio> abrir_conferencia(const QString& caminho, int* erro) override;
    std::unique_ptr<pasta_meio> abrir_pasta(const QString& pasta) override;
    std::optional<ficha_arquivo> ficha(const QString& caminho, int* erro) override;
    int remover(const QString& caminho) override;
    resultado_renomeacao renomear(const QString& de, const QString& para) override;
    QStringList listar(const QString& pasta, bool so_arquivos) override;
    sistema_midia identificar_sistema(const QString&) override { return sistema_midia::fat; }
    bool driver_do_sistema(const QString&) override { return true; }
    qint64 unidade_alocacao(const QString&) override { return 4096; }
    qint64 espaco_livre(const QString&) override { return qint64(1) << 40; }
    bool tamanho_informado(const QString&) override { return true; }
    std::optional<quint64> dispositivo_de(const QString&) override { return 1; }
    bool remocao_de_aberto_sem_rastro(const QString&) override { return true; }
    bool em_uso(const QString&) override { return false; }
    bool legivel(const QString&) override { return true; }

  private:
    struct entrada {
        QByteArray bytes;
        quint64 identidade = 0;
        qint64 versao = 0;
        bool aberto_para_escrita = false;
    };
    class arquivo;
    class pasta;

    // The failure of this moment for the file, if one was asked for (the mutex held).
    const falha_meio_falso* falha_de(const QString& caminho, momento_falha quando) const;
    bool descarregar_tudo();

    mutable std::mutex mutex_;
    QHash<QString, entrada> arquivos_;
    QStringList ordem_;  // the paths in the order they were made
    QVector<falha_meio_falso> falhas_;
    QStringList remocoes_;
    int descargas_do_sistema_ = 0;
    quint64 proxima_identidade_ = 1;
    qint64 relogio_ = 0;
    bool descarga_unica_ = false;
};

}  // namespace korvan::teste
