#include "cli/comando_lista.h"

#include <memory>
#include <optional>

#include "cli/comandos_cli.h"
#include "cli/interacao_terminal.h"
#include "cli/terminal.h"
#include "listgen/duracoes.h"
#include "listgen/escritores_texto.h"
#include "listgen/lista_etiquetas.h"
#include "listgen/pdf/escritor_pdf.h"
#include "platform/erro.h"
#include "platform/texto_arquivo.h"
#include "settings/entradas.h"
#include "settings/motivo_gravacao.h"

using namespace korvan;

namespace {

std::unique_ptr<escritor_lista> escritor_para(formato_lista formato, const tabela_traducao& lerid) {
    switch (formato) {
        case formato_lista::html:
            return std::make_unique<escritor_html>();
        case formato_lista::rtf:
            return std::make_unique<escritor_rtf>();
        case formato_lista::pdf:
            return std::make_unique<escritor_pdf>(lerid);
        case formato_lista::csv:
            return std::make_unique<escritor_csv>(lerid);
        default:
            return std::make_unique<escritor_txt>();
    }
}

// The rows, and the playing times when the document shows them, from one reading of the files.
void gerar_linhas(const QStringList& faixas, const argumentos_lista& args,
                  const tabela_traducao& lerid, documento_lista& documento) {
    const bool com_duracoes = documento.mostrar_duracoes;
    documento.formato_total = lerid(entrada::duracao_total);
    interacao_terminal terminal;
    if (args.usar_etiquetas) {
        const geracao_etiquetas geracao =
            gerar_lista_etiquetas(faixas, args.opcoes, terminal, lerid, com_duracoes);
        if (geracao.ilegiveis > 0)
            escrever_erro(mensagem_etiquetas_ilegiveis(lerid, geracao.ilegiveis));
        documento.linhas = geracao.linhas;
        documento.duracoes = geracao.duracoes;
        return;
    }
    documento.linhas = gerar_linhas_lista(linhas_origem_faixas(faixas), args.opcoes);
    if (!com_duracoes) return;
    const leitura_duracoes leitura = ler_duracoes(faixas, terminal, lerid);
    if (leitura.ilegiveis > 0) escrever_erro(mensagem_duracoes_ilegiveis(lerid, leitura.ilegiveis));
    documento.duracoes = leitura.duracoes;
}

QByteArray gerar_arquivo(const QStringList& faixas, const argumentos_lista& args,
                         const tabela_traducao& lerid) {
    if (args.formato == formato_lista::sem_formatacao) return gerar_sem_formatacao(faixas);
    documento_lista documento = args.documento;
    gerar_linhas(faixas, args, lerid, documento);
    return escritor_para(args.formato, lerid)->gerar(documento, nullptr);
}

}  // namespace

int comando_listar(const argumentos_lista& args, const tabela_traducao& lerid) {
    const std::optional<QStringList> faixas = ler_projeto(args.projeto, lerid);
    if (!faixas) return saida_uso;
    if (faixas->isEmpty()) {
        escrever_erro(lerid.formatar_ou_juntar(entrada::cli_projeto_vazio, {args.projeto}));
        return saida_uso;
    }
    resultado_gravacao r;
    try {
        const QByteArray bytes = gerar_arquivo(*faixas, args, lerid);
        if (args.saida == saida_padrao) return escrever_bytes_saida(bytes) ? saida_ok : saida_falha;
        r = gravar_bytes_atomico(args.saida, bytes, args.projeto);
    } catch (const erro_korvan& e) {
        r.erro = e.texto();
    }
    if (!r.gravado) {
        escrever_erro(lerid.formatar_ou_juntar(
            entrada::lista_falha_exportar, {args.saida, motivo_gravacao(lerid, r.recusa, r.erro)}));
        // A path that may not be written is the caller's mistake, like any other wrong argument.
        return r.recusa == recusa_destino::nenhuma ? saida_falha : saida_uso;
    }
    escrever_saida(lerid(entrada::aviso_lista_salva));
    return saida_ok;
}
