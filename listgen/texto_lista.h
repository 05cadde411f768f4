#pragma once
// The text helpers of the generated list: trimming, the letter test, the three case formats and
// the two clean-up steps that cut the user's terms and the leading track numbers out of a title.
// Lengths and positions count UTF-16 code units.

#include <QChar>
#include <QString>
#include <QStringList>

namespace korvan {

// The case formats offered for artist and title, in the order of their combo box items.
enum tipo_caixa : int {
    caixa_minusculas = 0,  // "aaa"
    caixa_iniciais = 1,    // "Aaa"
    caixa_maiusculas = 2,  // "AAA"
};

// The text without the characters of code 32 or below at its start and end.
QString aparar(const QString& texto);

// True for a letter of any script (Latin with or without accents, Greek, Cyrillic, Arabic, CJK
// ...): a title in any of them must survive the removal of leading numbers.
bool e_letra(char32_t c);

// Lower case for A to Z and the fifteen accented capitals of the accent table; every other
// character keeps its case.
QString minusculas(const QString& texto);
// The mirror image of minusculas.
QString maiusculas(const QString& texto);
// Full lower case, then an upper-case first character and an upper-case character after every
// blank unless the word from it to the next blank occurs inside the small-word text; finally the
// first " Iii" becomes " III" and the first " Ii" becomes " II".
QString iniciais_maiusculas(const QString& texto);
// minusculas, iniciais_maiusculas or maiusculas by the kind (0, 1, 2); the text itself for any
// other kind.
QString formatar_caixa(const QString& texto, int tipo);

// The text with the first occurrence of each non-empty term deleted (letter case counts).
QString remover_termos(const QString& texto, const QStringList& termos);
// The text with every occurrence of its leading run of non-letters deleted, every "." deleted,
// then trimmed by aparar. Digits directly before the first letter are not part of that run
// ("10cc", "2Pac").
QString remover_numeros_iniciais(const QString& texto);

}  // namespace korvan
