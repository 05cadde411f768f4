#include "listgen/texto_lista.h"

namespace korvan {

namespace {

// The accent tables, paired by position.
const QString acentos_maiusculos = QStringLiteral(u"ÁÂÃÀÉÊÍÓÔÕÚÜÛÇÑ");
const QString acentos_minusculos = QStringLiteral(u"áâãàéêíóôõúüûçñ");

// Words that stay lower case inside a title; a word is tested as a run of characters of this
// text, not as one of its words.
const QString palavras_pequenas =
    QStringLiteral("de da das do dos a as o os na nas no nos e em para todo todos toda todas");

QChar minuscula(QChar c) {
    const int i = acentos_maiusculos.indexOf(c);
    if (i >= 0) return acentos_minusculos.at(i);
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) return QChar(c.unicode() + 32);
    return c;
}

QChar maiuscula(QChar c) {
    const int i = acentos_minusculos.indexOf(c);
    if (i >= 0) return acentos_maiusculos.at(i);
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) return QChar(c.unicode() - 32);
    return c;
}

// Number of code units of the character at i (two for a surrogate pair).
int tamanho_caractere(const QString& texto, int i) {
    return texto.at(i).isHighSurrogate() && i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate()
               ? 2
               : 1;
}

// The character (code point) that starts at i.
char32_t caractere_em(const QString& texto, int i) {
    return tamanho_caractere(texto, i) == 2 ? QChar::surrogateToUcs4(texto.at(i), texto.at(i + 1))
                                            : texto.at(i).unicode();
}

// The word that starts at i: up to, not including, the next blank after it; empty when no blank
// follows.
QString palavra_em(const QString& texto, int i) {
    const int blank = texto.indexOf(QLatin1Char(' '), i + 1);
    return blank < 0 ? QString() : texto.mid(i, blank - i);
}

bool fica_minuscula(const QString& palavra) {
    return !palavra.isEmpty() && palavras_pequenas.contains(palavra);
}

}  // namespace

QString aparar(const QString& texto) {
    int inicio = 0;
    int fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= 32) ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= 32) --fim;
    return texto.mid(inicio, fim - inicio);
}

bool e_letra(char32_t c) {
    return QChar::isLetter(c);
}

QString minusculas(const QString& texto) {
    QString r = texto;
    for (QChar& c : r) c = minuscula(c);
    return r;
}

QString maiusculas(const QString& texto) {
    QString r = texto;
    for (QChar& c : r) c = maiuscula(c);
    return r;
}

QString iniciais_maiusculas(const QString& texto) {
    const QString baixo = texto.toLower();
    QString r;
    r.reserve(baixo.size());
    for (int i = 0; i < baixo.size();) {
        const int n = tamanho_caractere(baixo, i);
        const QString caractere = baixo.mid(i, n);
        const bool inicial = i == 0 || (baixo.at(i - 1) == QLatin1Char(' ') &&
                                        !fica_minuscula(palavra_em(baixo, i)));
        r += inicial ? caractere.toUpper() : caractere;
        i += n;
    }
    const int iii = r.indexOf(QStringLiteral(" Iii"));
    if (iii >= 0) r.replace(iii, 4, QStringLiteral(" III"));
    const int ii = r.indexOf(QStringLiteral(" Ii"));
    if (ii >= 0) r.replace(ii, 3, QStringLiteral(" II"));
    return r;
}

QString formatar_caixa(const QString& texto, int tipo) {
    switch (tipo) {
        case caixa_minusculas:
            return minusculas(texto);
        case caixa_iniciais:
            return iniciais_maiusculas(texto);
        case caixa_maiusculas:
            return maiusculas(texto);
        default:
            return texto;
    }
}

QString remover_termos(const QString& texto, const QStringList& termos) {
    QString r = texto;
    for (const QString& termo : termos) {
        if (termo.isEmpty()) continue;
        const int i = r.indexOf(termo);
        if (i >= 0) r.remove(i, termo.size());
    }
    return r;
}

QString remover_numeros_iniciais(const QString& texto) {
    int fim = 0;
    while (fim < texto.size() && !e_letra(caractere_em(texto, fim)))
        fim += tamanho_caractere(texto, fim);
    // Digits against the first letter belong to a name ("10cc", "2Pac"), not to a track number.
    if (fim < texto.size())
        while (fim > 0 && texto.at(fim - 1).isDigit()) --fim;
    QString r = texto;
    if (fim > 0) r.remove(texto.left(fim));
    r.remove(QLatin1Char('.'));
    return aparar(r);
}

}  // namespace korvan
