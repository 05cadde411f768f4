#pragma once
// INI files with the semantics of the Windows INI functions that the settings file and the
// language files rely on. This is the contract:
//
// - A file holds sections, "[name]" on a line of its own, each followed by "key=value" lines.
//   Lines before the first section, blank lines and lines starting with ";" are ignored.
// - Section and key names are compared without regard to letter case (Unicode case folding).
// - Reading a value drops the blanks around it and then one pair of enclosing quotation marks
//   ("..." or '...'); a value is cut at 2047 characters. A missing file, section or key reads as
//   the default.
// - Every write opens, changes and rewrites the file at once: nothing is cached between calls. A
//   write creates the file, the section and the key as needed; the other lines stay as they were.
//   Several keys written together (of one section or of several), or a section replaced whole, are
//   one rewrite (each rewrite waits for the disk).
//   Writing a value with a line break stores it cut at the break.
// - A whole section can be erased; the key lines of a section can be listed in file order.
// - Encoding: files are read as UTF-8 or UTF-16 when they start with that byte-order mark, else as
//   Windows-1252. A file is written in Windows-1252 when every character fits, otherwise in UTF-8
//   with a byte-order mark, so that no text is lost; a UTF-16 file is written back in UTF-16.
//   Lines end with CR LF.
// - Only a regular file of at most 1 MiB is read (platform/leitura_segura.h); anything else reads
//   as a missing file and is never overwritten.
// - A write that cannot reach the file raises erro_korvan "Unable to write to <path>".

#include <QPair>
#include <QString>
#include <QStringList>

namespace korvan {

// Keys with their values, in order.
using valores_ini = QList<QPair<QString, QString>>;
// Sections with their keys, in order.
using secoes_ini = QList<QPair<QString, valores_ini>>;

class arquivo_ini {
  public:
    explicit arquivo_ini(QString caminho);

    const QString& caminho() const { return caminho_; }

    QString ler_texto(const QString& secao, const QString& chave,
                      const QString& padrao = QString()) const;
    // An integer value in decimal; the default when missing or not an integer.
    int ler_inteiro(const QString& secao, const QString& chave, int padrao) const;
    // True for any integer other than 0; the default when missing or not an integer.
    bool ler_booleano(const QString& secao, const QString& chave, bool padrao) const;

    void gravar_texto(const QString& secao, const QString& chave, const QString& valor) const;
    void gravar_inteiro(const QString& secao, const QString& chave, int valor) const;
    void gravar_booleano(const QString& secao, const QString& chave, bool valor) const;
    // The keys written in order, as gravar_texto would one by one, in one rewrite of the file.
    void gravar_valores(const QString& secao, const valores_ini& valores) const;
    // The keys of several sections, as gravar_valores would write them section by section, in one
    // rewrite of the file.
    void gravar_secoes(const secoes_ini& secoes) const;
    // Every section of the name erased and the section written anew, at the end of the file, with
    // these keys (none: the section is only erased, and a file without it is left alone).
    void substituir_secao(const QString& secao, const valores_ini& valores) const;

    // Erases the section with all its keys.
    void apagar_secao(const QString& secao) const;
    // The key names of a section, in file order.
    QStringList chaves_secao(const QString& secao) const;
    // The "key=value" lines of a section, in file order, as they stand.
    QStringList linhas_secao(const QString& secao) const;
    // The keys of a section with their values as ler_texto returns them, in file order, from one
    // reading of the file.
    valores_ini valores_secao(const QString& secao) const;

  private:
    QString caminho_;
};

}  // namespace korvan
