#pragma once
// The project: the file that holds the track list (one track row per line, CR LF, Windows-1252),
// which file is open, the list as it was last opened or saved, and the caption that names the
// file. Changes are decided by content: the list counts as changed when its rows differ from the
// ones kept, which is when its fingerprint differs from theirs.

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/destino_gravacao.h"
#include "platform/interacao.h"
#include "settings/entradas.h"

namespace korvan {

class modelo_faixas;
class tabela_traducao;

inline const QString extensao_projeto = QStringLiteral("kvmp3");

// SHA-256 of the list's text exactly as the project file stores it (every row followed by CR LF),
// as eight groups of eight uppercase hexadecimal digits separated by blanks.
QString sha_projeto(const QStringList& linhas);

// "korvan MP3 1.0", or "korvan MP3 1.0 - <file name>" when a project file is named.
QString titulo_janela_projeto(const QString& arquivo_aberto);

// Writes the rows to the file through a temporary file beside it that then takes its place, so a
// failed save leaves the previous file whole. On failure returns false with the system's text, and
// in "recusa" why the path was refused when it was (a folder, a device, a pipe, a read-only file).
bool gravar_arquivo_projeto(const QString& caminho, const QStringList& linhas, QString* erro,
                            recusa_destino* recusa = nullptr);
// The rows of a project file; nothing when it cannot be read (the system's text in "erro") or
// when a line that is not empty lacks the four fields of a track row, since such a file is not a
// project (the reason, naming the line, in "erro").
std::optional<QStringList> ler_arquivo_projeto(const QString& caminho, const tabela_traducao& lerid,
                                               QString* erro);

class projeto : public QObject {
    Q_OBJECT

  public:
    projeto(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid,
            QObject* pai = nullptr);

    const QString& arquivo_aberto() const { return arquivo_aberto_; }
    // The fingerprint of the list as last opened or saved; empty for a new project. Worked out when
    // asked: hashing a large list costs more than comparing its rows.
    QString valor_SHA() const;
    QString titulo_janela() const { return titulo_janela_projeto(arquivo_aberto_); }
    // True when the track list differs from the one last opened or saved (a new project with
    // rows always counts as changed).
    bool alterado() const;

    // The open and save dialogs of the project (title, filter, default extension, folder).
    pedido_arquivo pedido_abrir() const;
    pedido_arquivo pedido_salvar() const;

    // Replaces the track list by the rows of the file. A file that cannot be read is reported
    // (file and reason) and changes nothing; returns false then.
    bool abrir_projeto(const QString& caminho);
    // The two halves of abrir_projeto, so that a window can ask about unsaved changes only once
    // the file has proved to be a project: the rows of the file (nothing, after the report, when
    // it cannot be read), and the track list replaced by them.
    std::optional<QStringList> ler_projeto(const QString& caminho);
    void abrir_linhas(const QString& caminho, const QStringList& linhas);
    // Writes the track list to the file; with "lembrar" the file becomes the open project and the
    // save is confirmed. A failed save is reported (file and system error), changes no state and
    // returns false.
    bool salvar_projeto(const QString& caminho, bool lembrar);
    // Empties the track list and forgets the project file.
    void novo_projeto();
    // Closes the project, asking first to save unsaved changes. False when the user cancels or
    // the save he asked for did not happen: the list is then left as it was.
    bool perguntar_salvar();

  Q_SIGNALS:
    // The caption changed (a file was opened or saved, or the project was forgotten).
    void titulo_alterado(const QString& titulo);
    // The whole track list was replaced: the status counts need refreshing.
    void lista_substituida();
    // The project was closed by perguntar_salvar: the alert panel hides.
    void projeto_fechado();

  private:
    void lembrar_arquivo(const QString& caminho);
    pedido_arquivo pedido(entrada titulo) const;

    modelo_faixas& faixas_;
    interacao& ui_;
    const tabela_traducao& lerid_;
    QString arquivo_aberto_;
    // The rows as last opened or saved; they share their text with the track list's own rows.
    QStringList linhas_salvas_;
};

}  // namespace korvan
