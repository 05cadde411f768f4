#include "copy/ordem_desejada.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <vector>

#include "copy/nomes_midia.h"
#include "copy/plano_copia.h"

namespace korvan {

namespace {

bool digito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The run of digits that begins at "i".
QStringView numero(const QString& texto, qsizetype i) {
    qsizetype fim = i + 1;
    while (fim < texto.size() && digito(texto.at(fim))) ++fim;
    return QStringView(texto).mid(i, fim - i);
}

// Digit runs by value, however many zeros they begin with and however long they are.
int comparar_numeros(QStringView a, QStringView b) {
    while (a.size() > 1 && a.front() == QLatin1Char('0')) a = a.mid(1);
    while (b.size() > 1 && b.front() == QLatin1Char('0')) b = b.mid(1);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// Character by character, except that where both names hold a number the numbers compare.
int comparar_natural(const QString& a, const QString& b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (digito(a.at(i)) && digito(b.at(j))) {
            const QStringView na = numero(a, i);
            const QStringView nb = numero(b, j);
            if (const int c = comparar_numeros(na, nb); c != 0) return c;
            i += na.size();
            j += nb.size();
            continue;
        }
        if (a.at(i) != b.at(j)) return a.at(i) < b.at(j) ? -1 : 1;
        ++i;
        ++j;
    }
    return (i < a.size()) - (j < b.size());
}

}  // namespace

bool antes_natural(const QString& a, const QString& b, bool ignora_caixa) {
    const int c = ignora_caixa ? comparar_natural(maiusculas_midia(a), maiusculas_midia(b))
                               : comparar_natural(a, b);
    return c != 0 ? c < 0 : a < b;
}

QStringList ordem_natural(QStringList nomes, bool ignora_caixa) {
    // Folding once per name, not once per comparison.
    QVector<QPair<QString, QString>> chaves;
    chaves.reserve(nomes.size());
    for (const QString& n : nomes) chaves.append({ignora_caixa ? maiusculas_midia(n) : n, n});
    std::stable_sort(chaves.begin(), chaves.end(), [](const auto& x, const auto& y) {
        const int c = comparar_natural(x.first, y.first);
        return c != 0 ? c < 0 : x.second < y.second;
    });
    for (qsizetype i = 0; i < nomes.size(); ++i) nomes[i] = chaves.at(i).second;
    return nomes;
}

QStringList nomes_copiados(const QStringList& faixas, bool incluir_numero, bool ordem_reversa) {
    QStringList nomes;
    for (const linha_copia& l :
         montar_plano_copia(faixas, QString(), QString(), incluir_numero, ordem_reversa))
        nomes << QFileInfo(l.destino).fileName();
    return nomes;
}

comparacao_ordem comparar_ordem(const QStringList& no_disco, const QStringList& desejada,
                                bool ignora_caixa) {
    const auto chave = [ignora_caixa](const QString& n) {
        return ignora_caixa ? maiusculas_midia(n) : n;
    };
    QHash<QString, int> posicao;
    for (int i = 0; i < desejada.size(); ++i) posicao.insert(chave(desejada.at(i)), i);

    comparacao_ordem r;
    std::vector<int> indice_disco;  // folder indices of the wanted files, in on-disk order
    std::vector<int> lugar;         // their places in the wanted order
    std::vector<char> achado(static_cast<size_t>(desejada.size()), 0);
    for (int i = 0; i < no_disco.size(); ++i) {
        const auto p = posicao.constFind(chave(no_disco.at(i)));
        if (p == posicao.cend() || achado.at(*p)) continue;
        achado.at(*p) = 1;
        indice_disco.push_back(i);
        lugar.push_back(*p);
    }
    // The longest run of files already in the wanted order stays; the others are out of place.
    const int n = static_cast<int>(lugar.size());
    std::vector<int> fim_de(lugar.size() + 1,
                            -1);  // the index in "lugar" ending a run of each length
    std::vector<int> anterior(lugar.size(), -1);
    int maior = 0;
    for (int k = 0; k < n; ++k) {
        int lo = 0;
        int hi = maior;
        while (lo < hi) {
            const int meio = (lo + hi) / 2;
            if (lugar.at(fim_de.at(meio + 1)) < lugar.at(k))
                lo = meio + 1;
            else
                hi = meio;
        }
        anterior.at(k) = lo > 0 ? fim_de.at(lo) : -1;
        fim_de.at(lo + 1) = k;
        maior = std::max(maior, lo + 1);
    }
    std::vector<char> fica(lugar.size(), 0);
    for (int k = maior > 0 ? fim_de.at(maior) : -1; k >= 0; k = anterior.at(k)) fica.at(k) = 1;
    for (int k = 0; k < n; ++k)
        if (!fica.at(k)) r.fora_de_lugar << indice_disco.at(k);

    QStringList no_lugar(desejada.size());
    for (int k = 0; k < n; ++k) no_lugar[lugar.at(k)] = no_disco.at(indice_disco.at(k));
    for (int i = 0; i < desejada.size(); ++i) {
        if (achado.at(i))
            r.presentes << no_lugar.at(i);
        else
            r.faltando << desejada.at(i);
    }
    return r;
}

}  // namespace korvan
