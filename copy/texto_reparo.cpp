/*
 * Turns a folder's order and a repair's result into lines the user reads, through the translation
 * table, with paths in the system's separators. texto_reparo assembles them in order: a line when
 * an earlier unfinished repair was finished, one line for how this repair ended, the entries that
 * could not be moved, then either the whole comparison when the folder stayed out of order or only
 * the wanted files it lacks.
 */
#include "copy/texto_reparo.h"

#include <QDir>

namespace korvan {

namespace {

QString lista(const QStringList& nomes) {
    return nomes.join(QStringLiteral(", "));
}

QString nativo(const QString& caminho) {
    return QDir::toNativeSeparators(caminho);
}

// A refusal with a motivo reuses texto_sem_ordem. An in-order end with no rename means the folder
// already was in order. For an out-of-order end, a user stop is told before a medium failure.
QString fim_do_reparo(const resultado_reparo& r, const tabela_traducao& lerid) {
    switch (r.fim) {
        case fim_reparo::recusado:
            if (r.motivo != motivo_sem_ordem::nenhum)
                return texto_sem_ordem(r.motivo, r.alvo, lerid);
            return lerid.formatar_ou_juntar(entrada::reparo_recusado, {r.erro});
        case fim_reparo::pendente:
            return lerid.formatar_ou_juntar(entrada::reparo_pendente, {r.erro, nativo(r.trabalho)});
        case fim_reparo::em_ordem:
            if (r.movidas == 0) return lerid(entrada::reparo_ja_em_ordem);
            return lerid.formatar_ou_juntar(
                entrada::reparo_em_ordem,
                {static_cast<int>(r.comparacao.presentes.size()), r.movidas});
        case fim_reparo::fora_de_ordem:
            if (r.parado) return lerid(entrada::reparo_parado);
            if (!r.erro.isEmpty())
                return lerid.formatar_ou_juntar(entrada::reparo_falha_meio, {r.erro});
            return lerid(entrada::reparo_fora_de_ordem);
    }
    return QString();
}

}  // namespace

QString texto_sem_ordem(motivo_sem_ordem motivo, const QString& pasta,
                        const tabela_traducao& lerid) {
    switch (motivo) {
        case motivo_sem_ordem::nenhum:
            return QString();
        case motivo_sem_ordem::pasta_inexistente:
            return lerid.formatar_ou_juntar(entrada::ordem_pasta_inexistente, {nativo(pasta)});
        case motivo_sem_ordem::sistema_sem_ordem:
            return lerid.formatar_ou_juntar(entrada::ordem_sem_ordem, {nativo(pasta)});
    }
    return QString();
}

QStringList texto_comparacao(const comparacao_ordem& c, const QStringList& no_disco,
                             const tabela_traducao& lerid) {
    QStringList linhas;
    QStringList fora;
    // fora_de_lugar holds indices into no_disco, so the names come from the on-disk list.
    for (const int i : c.fora_de_lugar) fora << no_disco.at(i);
    if (fora.isEmpty())
        linhas << lerid.formatar_ou_juntar(entrada::ordem_conforme,
                                           {static_cast<int>(c.presentes.size())});
    else
        linhas << lerid.formatar_ou_juntar(
            entrada::ordem_fora_de_lugar,
            {static_cast<int>(fora.size()), static_cast<int>(no_disco.size()), lista(fora)});
    if (!c.faltando.isEmpty())
        linhas << lerid.formatar_ou_juntar(entrada::ordem_faltando, {lista(c.faltando)});
    return linhas;
}

QStringList texto_reparo(const resultado_reparo& r, const tabela_traducao& lerid) {
    QStringList linhas;
    if (r.concluiu_pendente)
        linhas << lerid.formatar_ou_juntar(entrada::reparo_anterior_concluido, {nativo(r.alvo)});
    linhas << fim_do_reparo(r, lerid);
    if (!r.presas.isEmpty())
        linhas << lerid.formatar_ou_juntar(entrada::reparo_presas, {lista(r.presas)});
    // The comparison lines already include the missing files, so the else branch adds them only
    // for the other ends.
    if (r.fim == fim_reparo::fora_de_ordem)
        linhas << texto_comparacao(r.comparacao, r.no_disco, lerid);
    else if (!r.comparacao.faltando.isEmpty())
        linhas << lerid.formatar_ou_juntar(entrada::ordem_faltando, {lista(r.comparacao.faltando)});
    return linhas;
}

}  // namespace korvan
