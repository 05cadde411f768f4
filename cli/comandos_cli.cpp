#include "cli/comandos_cli.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "cli/argumentos_cli.h"
#include "cli/comando_lista.h"
#include "cli/comando_ordem.h"
#include "cli/interacao_terminal.h"
#include "cli/interrupcao.h"
#include "cli/painel_terminal.h"
#include "cli/terminal.h"
#include "copy/aviso_espaco.h"
#include "copy/copia_arquivo.h"
#include "copy/disco.h"
#include "copy/fim_forcado.h"
#include "copy/formatar_tempo.h"
#include "copy/plano_copia.h"
#include "copy/registro_gravacao.h"
#include "copy/thread_copiar.h"
#include "copy/trava_destino.h"
#include "copy/verificacao.h"
#include "copy/verificacao_inicio.h"
#include "platform/erro.h"
#include "settings/configuracao.h"
#include "tracklist/faixa.h"
#include "tracklist/funcoes.h"
#include "tracklist/projeto.h"

using namespace korvan;

namespace {

// Sizes are written with the separators of the language the texts are in, not of the shell, so a
// Portuguese line never reads "230.80 GB".
QLocale local_idioma(const QString& arquivo) {
    const QString nome = localidade_idioma(arquivo);
    return nome.isEmpty() ? QLocale::system() : QLocale(nome);
}

// How often the command looks at Ctrl+C while the worker runs.
constexpr std::chrono::milliseconds intervalo_interrupcao{100};

// The pre-copy check, and what a copy that follows need not ask again; an empty project is a
// problem of its own.
verificacao_para_copia verificar_projeto(const QStringList& faixas, const QString& projeto,
                                         const tabela_traducao& lerid, bool copia_em_seguida) {
    if (faixas.isEmpty())
        return {{lerid.formatar_ou_juntar(entrada::cli_projeto_vazio, {projeto})}, {}};
    interacao_terminal ui;
    if (copia_em_seguida) return verificar_faixas_para_copia(faixas, lerid, ui);
    return {verificar_faixas(faixas, lerid, ui), {}};
}

int comando_verificar(const argumentos_cli& args, const tabela_traducao& lerid) {
    const std::optional<QStringList> faixas = ler_projeto(args.projeto, lerid);
    if (!faixas) return saida_uso;
    const QStringList alertas = verificar_projeto(*faixas, args.projeto, lerid, false).alertas;
    for (const QString& linha : alertas) escrever_saida(linha);
    if (!alertas.isEmpty()) return saida_falha;
    escrever_saida(
        lerid.formatar_ou_juntar(entrada::cli_tudo_certo, {static_cast<int>(faixas->size())}));
    return saida_ok;
}

// The free-space check. A volume that gives no sizes (some FUSE drivers) has an unknown free
// space, not none: the copy goes ahead, and a full medium stops it cleanly.
bool cabe_no_destino(const QStringList& faixas, const tamanhos_conhecidos& tamanhos,
                     const QString& destino, const tabela_traducao& lerid, const QLocale& local) {
    const avaliacao_espaco espaco = avaliar_espaco(faixas, destino, tamanhos);
    if (!espaco.conhecido) {
        escrever_erro(lerid(entrada::cli_espaco_desconhecido));
        return true;
    }
    if (espaco.cabe()) return true;
    escrever_erro(texto_sem_espaco(espaco, lerid, local));
    return false;
}

// Names that would be one file on the medium, files too large for it: nothing is written.
bool plano_aceito(const QStringList& faixas, const tamanhos_conhecidos& tamanhos,
                  const argumentos_cli& args, const tabela_traducao& lerid) {
    const plano_copia plano = montar_plano_copia(
        faixas, args.destino,
        parte_pasta(args.opcao_copiar[opcao_copiar_na_pasta], args.pasta_criada),
        args.opcao_copiar[opcao_incluir_numero], args.opcao_copiar[opcao_ordem_reversa]);
    const QStringList problemas = problemas_ao_iniciar(plano, args.destino, lerid, tamanhos);
    for (const QString& p : problemas) escrever_erro(p);
    return problemas.isEmpty();
}

// A second Ctrl+C: the program ends at once, without leaving a half-written track behind where
// the medium allows it, and saying so only where it happened.
[[noreturn]] void encerrar_ja(const tabela_traducao& lerid, const QString& registros,
                              const std::shared_ptr<controle_gravacao>& controle) {
    escrever_saida(lerid(entrada::cli_interrompida));
    const incompleto_largado largado = largar_incompleto(registros, controle);
    switch (largado.fim) {
        case fim_do_incompleto::nenhum:
            break;
        case fim_do_incompleto::removido:
            escrever_saida(
                lerid.formatar_ou_juntar(entrada::cli_arquivo_removido, {largado.destino}));
            break;
        case fim_do_incompleto::pode_ter_ficado:
            escrever_saida(
                lerid.formatar_ou_juntar(entrada::arquivo_pode_ter_ficado, {largado.destino}));
            break;
    }
    std::_Exit(saida_falha);
}

int copiar(const QStringList& faixas, tamanhos_conhecidos tamanhos, const argumentos_cli& args,
           const tabela_traducao& lerid, const QLocale& local,
           std::shared_ptr<trava_arquivo> trava) {
    instantaneo_copia instantaneo;
    instantaneo.trava_destino = std::move(trava);
    instantaneo.pasta_registros = pasta_registros(pasta_estado());
    instantaneo.faixas = faixas;
    instantaneo.tamanhos = std::move(tamanhos);
    instantaneo.opcao_copiar = args.opcao_copiar;
    instantaneo.pasta_criada = args.pasta_criada;
    instantaneo.diretorio = args.destino;
    instantaneo.unidade = args.destino;
    instantaneo.em_uso_conta_como_falha = true;
    instantaneo.verificar = args.verificar;

    painel_terminal painel(lerid, static_cast<int>(faixas.size()));
    QPointer<TCopiarArquivo> trabalhador = new TCopiarArquivo(instantaneo, painel, lerid);
    // The pauses give a person time to read the status lines in the copy window; on a terminal
    // the lines stay on the screen, and a script should not wait for nothing.
    trabalhador->definir_pausa(std::chrono::milliseconds(0));

    const std::shared_ptr<controle_gravacao> controle = trabalhador->controle();
    QEventLoop laco;
    QObject::connect(trabalhador, &QThread::finished, &laco, &QEventLoop::quit);
    QTimer vigia;
    int avisadas = interrupcoes();
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        const int vezes = interrupcoes();
        if (vezes >= 2) encerrar_ja(lerid, instantaneo.pasta_registros, controle);
        if (vezes > avisadas) {
            // The worker stops after the file it is writing; the files written are flushed.
            if (trabalhador) trabalhador->pedido_parar = true;
            escrever_saida(lerid(entrada::cli_parando));
        }
        avisadas = vezes;
    });
    vigia.start(intervalo_interrupcao);
    if (!trabalhador->iniciar()) {
        delete trabalhador;
        escrever_erro(texto_sem_thread());
        return saida_falha;
    }
    laco.exec();
    vigia.stop();

    const QString tempo = formatar_tempo(static_cast<quint64>(painel.segundos_decorridos()));
    escrever_saida(lerid.formatar_ou_juntar(entrada::cli_tempo_decorrido, {tempo}));
    // A volume that gives no sizes would show a free space of 0, which is not true.
    if (tamanho_informado(args.destino))
        escrever_saida(lerid.formatar_ou_juntar(
            entrada::cli_espaco_livre, {formatar_tamanho(espaco_livre(args.destino), local)}));
    return painel.todas_copiadas() ? saida_ok : saida_falha;
}

int comando_copiar(const argumentos_cli& args, const tabela_traducao& lerid, const QLocale& local) {
    const std::optional<QStringList> faixas = ler_projeto(args.projeto, lerid);
    if (!faixas) return saida_uso;
    if (!QFileInfo(args.destino).isDir()) {
        escrever_erro(lerid.formatar_ou_juntar(entrada::cli_destino_invalido, {args.destino}));
        return saida_uso;
    }
    contar_interrupcoes();
    verificacao_para_copia verificacao = verificar_projeto(*faixas, args.projeto, lerid, true);
    if (!verificacao.alertas.isEmpty()) {
        for (const QString& linha : verificacao.alertas) escrever_erro(linha);
        escrever_erro(lerid(entrada::cli_nao_iniciada));
        return saida_falha;
    }
    if (!cabe_no_destino(*faixas, verificacao.tamanhos, args.destino, lerid, local))
        return saida_falha;
    if (!plano_aceito(*faixas, verificacao.tamanhos, args, lerid)) return saida_falha;
    const QString pasta = pasta_dos_arquivos(args.destino, args.opcao_copiar[opcao_copiar_na_pasta],
                                             args.pasta_criada);
    std::shared_ptr<trava_arquivo> trava = travar_pasta_destino(pasta, pasta_estado());
    if (!trava) {
        escrever_erro(lerid.formatar_ou_juntar(entrada::pasta_em_uso_por_outra_copia,
                                               {QDir::toNativeSeparators(QDir::cleanPath(pasta))}));
        return saida_falha;
    }
    if (interrupcoes() > 0) {
        escrever_erro(lerid(entrada::cli_interrompida));
        return saida_falha;
    }
    return copiar(*faixas, std::move(verificacao.tamanhos), args, lerid, local, std::move(trava));
}

// The usage lines, the order command's among them.
QString uso(const tabela_traducao& lerid) {
    return lerid(entrada::cli_uso) + QStringLiteral("\n  ") + lerid(entrada::cli_uso_ordem);
}

int executar(const QStringList& argumentos) {
    const QString idioma = arquivo_idioma();
    if (idioma == idioma_nao_encontrado) {
        escrever_erro(
            QStringLiteral("N\u00e3o foi encontrado o arquivo de idioma!\n"
                           "Not found file language!"));
        return saida_uso;
    }
    const tabela_traducao lerid = carregar_idioma(idioma);
    // Dates and sizes read as in the language of the texts, as in the windows, not as in the
    // shell's locale: a Portuguese list must not carry an American date at its head.
    const QLocale local = local_idioma(idioma);
    QLocale::setDefault(local);
    for (const QString& aviso : avisos_gravacoes_interrompidas(pasta_estado(), lerid))
        escrever_erro(aviso);
    const leitura_argumentos leitura = ler_argumentos(argumentos, lerid);
    if (!leitura.valida) {
        escrever_erro(leitura.erro);
        escrever_erro(uso(lerid));
        return saida_uso;
    }
    switch (leitura.argumentos.comando) {
        case comando_cli::ajuda:
            escrever_saida(uso(lerid) + QStringLiteral("\n\n") + lerid(entrada::cli_ajuda) +
                           QStringLiteral("\n\n") + lerid(entrada::cli_ajuda_lista) +
                           QStringLiteral("\n\n") + lerid(entrada::cli_ajuda_lista_extra) +
                           QStringLiteral("\n\n") + lerid(entrada::cli_ajuda_ordem));
            return saida_ok;
        case comando_cli::ordenar:
            return comando_ordenar(leitura.argumentos.ordem, lerid);
        case comando_cli::listar:
            return comando_listar(leitura.argumentos.lista, lerid);
        case comando_cli::verificar:
            return comando_verificar(leitura.argumentos, lerid);
        case comando_cli::copiar:
            return comando_copiar(leitura.argumentos, lerid, local);
    }
    return saida_uso;
}

}  // namespace

std::optional<QStringList> ler_projeto(const QString& caminho, const tabela_traducao& lerid) {
    QString erro;
    std::optional<QStringList> faixas = ler_arquivo_projeto(caminho, lerid, &erro);
    if (!faixas)
        escrever_erro(lerid.formatar_ou_juntar(entrada::aviso_projeto_ilegivel, {caminho, erro}));
    return faixas;
}

int executar_cli(const QStringList& argumentos) {
    try {
        return executar(argumentos);
    } catch (const erro_korvan& e) {
        escrever_erro(e.texto());
    } catch (const std::exception& e) {
        escrever_erro(QString::fromLocal8Bit(e.what()));
    }
    return saida_falha;
}
