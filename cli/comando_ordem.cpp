/*
 * Checks or repairs a folder's play order. A repair left pending is finished first, then the
 * folder's order is read. The wanted order comes from the project's copied names or, with no
 * project, from the folder's own names. Without --fix the folder's files are printed and compared;
 * with it, reparar_ordem renames them and stops when Ctrl+C is pressed.
 */
#include "cli/comando_ordem.h"

#include <optional>

#include "cli/comandos_cli.h"
#include "cli/interrupcao.h"
#include "cli/terminal.h"
#include "copy/ordem_desejada.h"
#include "copy/reparo_ordem.h"
#include "copy/texto_reparo.h"

using namespace korvan;

namespace {

void escrever_linhas_erro(const QStringList& linhas) {
    for (const QString& l : linhas) escrever_erro(l);
}

// The wanted order: the project's tracks by their copied names, or the folder's files by name.
std::optional<QStringList> ordem_desejada(const argumentos_ordem& args, const ordem_da_pasta& ordem,
                                          const tabela_traducao& lerid) {
    if (args.projeto.isEmpty()) return ordem_por_nome(ordem);
    const std::optional<QStringList> faixas = ler_projeto(args.projeto, lerid);
    if (!faixas) return std::nullopt;
    return nomes_copiados(*faixas, args.incluir_numero, args.ordem_reversa);
}

// An earlier repair left unfinished here is finished before anything is read.
bool concluir_pendente(const QString& pasta, const tabela_traducao& lerid) {
    const std::optional<diario_ordem> pendente = reparo_pendente(pasta);
    if (!pendente) return true;
    resultado_reparo r = concluir_reparo(*pendente);
    r.concluiu_pendente = true;
    escrever_linhas_erro(texto_reparo(r, lerid));
    // Only a repair still pending after this attempt returns false, which makes comando_ordenar
    // end with saida_falha before the folder is read.
    return r.fim != fim_reparo::pendente;
}

int corrigir(const argumentos_ordem& args, const QStringList& desejada,
             const tabela_traducao& lerid) {
    // Ctrl+C is counted from here on, so a single press makes parar true and asks the repair to
    // stop.
    contar_interrupcoes();
    avisos_reparo avisos;
    avisos.parar = [] { return interrupcoes() > 0; };
    const resultado_reparo r = reparar_ordem(args.pasta, desejada, avisos);
    for (const QString& l : texto_reparo(r, lerid)) escrever_saida(l);
    if (r.fim == fim_reparo::recusado) return saida_uso;
    // Success needs the folder in order and no wanted name missing from it; a refused repair is a
    // usage error.
    return r.fim == fim_reparo::em_ordem && r.comparacao.faltando.isEmpty() ? saida_ok
                                                                            : saida_falha;
}

}  // namespace

int comando_ordenar(const argumentos_ordem& args, const tabela_traducao& lerid) {
    if (!concluir_pendente(args.pasta, lerid)) return saida_falha;
    const ordem_da_pasta ordem = ler_ordem_da_pasta(args.pasta);
    if (ordem.motivo != motivo_sem_ordem::nenhum) {
        escrever_erro(texto_sem_ordem(ordem.motivo, args.pasta, lerid));
        return saida_uso;
    }
    const std::optional<QStringList> desejada = ordem_desejada(args, ordem, lerid);
    if (!desejada) return saida_uso;
    if (args.corrigir) return corrigir(args, *desejada, lerid);

    // The folder's names go to standard output and the comparison to standard error, so a script
    // reading the output gets only the order.
    for (const QString& nome : ordem.arquivos) escrever_saida(nome);
    const comparacao_ordem c = comparar_ordem(ordem.arquivos, *desejada, ordem.ignora_caixa);
    escrever_linhas_erro(texto_comparacao(c, ordem.arquivos, lerid));
    return c.em_ordem() ? saida_ok : saida_falha;
}
