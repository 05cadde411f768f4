#pragma once
// Language files and the translation table lerid.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>

#include "settings/configuracao.h"
#include "settings/entradas.h"

namespace korvan {

inline const QString idioma_nao_encontrado = QStringLiteral("NotFound");

class tabela_traducao {
  public:
    tabela_traducao() = default;
    // "embutidos" are the slots of the language built into the program, which stand in for every
    // entry that "slots" lacks or leaves empty.
    explicit tabela_traducao(QStringList slots, QStringList embutidos = {})
        : slots_(std::move(slots)), embutidos_(std::move(embutidos)) {}

    // The entry's text; the built-in text when the language leaves it empty or lacks it; empty
    // text for an entry outside both. The "&" that marks a menu's Alt key is left out, so a
    // caption or message never shows it.
    QString texto(entrada e) const;
    QString operator()(entrada e) const { return texto(e); }
    // The entry with its "&" Alt-key mark, for menu items and menu titles.
    QString com_atalho(entrada e) const;
    // The entry used as a printf-style format: each "%s" takes a text argument and each "%d" an
    // integer argument, in order; "%%" is a percent sign. Raises erro_korvan when a placeholder
    // has no argument of its type; arguments left over follow the text (see formatar_texto).
    QString formatar(entrada e, std::initializer_list<QVariant> argumentos) const;
    // As formatar, but a language file whose placeholders do not fit still gets its text shown:
    // the entry's text followed by the arguments, each after the separator.
    QString formatar_ou_juntar(entrada e, std::initializer_list<QVariant> argumentos,
                               QChar separador = QLatin1Char(' ')) const;

    // Number of slots: N + 2 for N keys in "traducao".
    int quantidade_slots() const { return slots_.size(); }

  private:
    QStringList slots_;
    QStringList embutidos_;
};

// The text without the "&" that marks an Alt key ("&&" stands for one "&"). An "&" not followed by
// a letter or a digit is ordinary text.
QString sem_atalho(const QString& texto);

// Fills a printf-style format ("%s", "%d", "%%"); raises erro_korvan when a placeholder has no
// argument of its type. Arguments left over follow the text, separated by spaces, so a value is
// never lost to a format that lacks its placeholder.
QString formatar_texto(const QString& formato, std::initializer_list<QVariant> argumentos);

// The path of a language file named in the settings, or empty text when the name is not a plain
// file name (a name such as "../../etc/passwd" would lead out of the languages folder).
QString caminho_no_pasta_idiomas(const QString& pasta, const QString& nome_arquivo);

// The full path of the language file to use, or "NotFound". May write the settings file; settings
// that can only be read are used as they are. The folders are parameters so that tests can point
// them elsewhere; the program passes the defaults.
QString arquivo_idioma(const QString& pasta = pasta_idiomas(),
                       const QString& arquivo_config = arquivo_configuracao());
// The locale of a language file ("info"/"locale", such as "pt_BR"), which names the toolkit's own
// translations (the standard buttons of message boxes and file dialogs); empty when not given.
QString localidade_idioma(const QString& caminho);
// Loads the translation table from a language file, reading the file once; the built-in language
// fills what the file lacks.
tabela_traducao carregar_idioma(const QString& caminho);

}  // namespace korvan
