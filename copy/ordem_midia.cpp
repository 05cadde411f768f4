/*
 * Lists a folder's entries in on-disk order through meio_do_sistema, either files only or every
 * entry. It also finds the first written file that does not lie where the plan put it.
 */
#include "copy/ordem_midia.h"

#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QVector>

#include "copy/nomes_midia.h"
#include "platform/meio.h"

namespace korvan {

QStringList nomes_em_ordem_no_disco(const QString& pasta) {
    return meio_do_sistema().listar(pasta, true);
}

QStringList entradas_em_ordem_no_disco(const QString& pasta) {
    return meio_do_sistema().listar(pasta, false);
}

int primeira_fora_de_ordem(const QStringList& no_disco, const QStringList& escritos,
                           bool ignora_caixa) {
    const auto chave = [ignora_caixa](const QString& nome) {
        return ignora_caixa ? maiusculas_midia(nome) : nome;
    };
    QHash<QString, int> posicao;
    posicao.reserve(escritos.size());
    // If a name was written twice, the later position wins.
    for (int i = 0; i < escritos.size(); ++i) posicao.insert(chave(escritos.at(i)), i);
    // For example, escritos [A, B, C] against no_disco [x, A, C, B] skips x, matches A, then
    // returns 2 at C.
    int esperado = 0;
    for (const QString& nome : no_disco) {
        const auto achado = posicao.constFind(chave(nome));
        if (achado == posicao.cend()) continue;
        if (*achado != esperado) return *achado;
        ++esperado;
    }
    // A written file that the folder does not list is not where the plan put it either.
    return esperado < escritos.size() ? esperado : -1;
}

}  // namespace korvan
