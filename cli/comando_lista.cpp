#include "cli/comando_lista.h"

#include <QIODevice>
#include <functional>
#include <memory>
#include <optional>

#include "cli/carga_modulo_pdf.h"
#include "cli/comandos_cli.h"
#include "cli/interacao_terminal.h"
#include "cli/terminal.h"
#include "listgen/duracoes.h"
#include "listgen/escritores_texto.h"
#include "listgen/lista_etiquetas.h"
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
            return std::make_unique<escritor_pdf_modulo>(lerid);
        case formato_lista::csv:
            return std::make_unique<escritor_csv>(lerid);
        default:
            return std::make_unique<escritor_txt>();
    }
}

// The rows, and the playing times when the document shows them, from one reading of the files.
// The track rows are let go as soon as nothing needs them: a long project is never held beside
// every step of its list.
void gerar_linhas(QStringList& faixas, const argumentos_lista& args, const tabela_traducao& lerid,
                  documento_lista& documento) {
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
    if (com_duracoes) {
        const leitura_duracoes leitura = ler_duracoes(faixas, terminal, lerid);
        if (leitura.ilegiveis > 0)
            escrever_erro(mensagem_duracoes_ilegiveis(lerid, leitura.ilegiveis));
        documento.duracoes = leitura.duracoes;
    }
    QStringList origem = linhas_origem_faixas(faixas);
    faixas = QStringList();
    documento.linhas = gerar_linhas_lista(std::move(origem), args.opcoes);
}

using escrita = std::function<void(QIODevice&)>;

// The writing of the file, with the list rows made before; the project's rows go once they are
// no longer needed, so a long project is not held twice while its file is written.
escrita preparar_escrita(QStringList faixas, const argumentos_lista& args,
                         const tabela_traducao& lerid) {
    if (args.formato == formato_lista::sem_formatacao) {
        return [faixas = std::move(faixas)](QIODevice& saida) {
            escrever_sem_formatacao(faixas, saida);
        };
    }
    auto documento = std::make_shared<documento_lista>(args.documento);
    gerar_linhas(faixas, args, lerid, *documento);
    std::shared_ptr<const escritor_lista> escritor = escritor_para(args.formato, lerid);
    return
        [documento, escritor](QIODevice& saida) { escritor->escrever(*documento, saida, nullptr); };
}

}  // namespace

int comando_listar(const argumentos_lista& args, const tabela_traducao& lerid) {
    std::optional<QStringList> faixas = ler_projeto(args.projeto, lerid);
    if (!faixas) return saida_uso;
    if (faixas->isEmpty()) {
        escrever_erro(lerid.formatar_ou_juntar(entrada::cli_projeto_vazio, {args.projeto}));
        return saida_uso;
    }
    resultado_gravacao r;
    try {
        const escrita escrever = preparar_escrita(std::move(*faixas), args, lerid);
        if (args.saida == saida_padrao) return escrever_na_saida(escrever) ? saida_ok : saida_falha;
        r = gravar_atomico(args.saida, escrever, args.projeto);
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
