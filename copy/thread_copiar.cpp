#include "copy/thread_copiar.h"

#include <QDir>
#include <QFileInfo>

#include "copy/copia_arquivo.h"
#include "copy/disco.h"
#include "platform/caminhos.h"
#include "platform/erro.h"
#include "tracklist/funcoes.h"

namespace {

// Translation entries of a run.

// A file exists when its path can be looked up and is not a directory.
bool arquivo_existe(const QString& caminho) {
    const QFileInfo info(caminho);
    return info.exists() && !info.isDir();
}

}  // namespace

qint64 tick_atual() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TCopiarArquivo::TCopiarArquivo(instantaneo_copia instantaneo, painel_copia& painel,
                               tabela_traducao lerid, QObject* pai)
    : QThread(pai),
      instantaneo_(std::move(instantaneo)),
      painel_(painel),
      contexto_(painel.contexto()),
      lerid_(std::move(lerid)) {
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

template <typename F>
void TCopiarArquivo::no_painel(F&& f) {
    if (QThread::currentThread() == contexto_->thread()) {
        f();
        return;
    }
    QMetaObject::invokeMethod(contexto_, std::forward<F>(f), Qt::BlockingQueuedConnection);
}

void TCopiarArquivo::run() {
    // pedido_parar is not cleared here: a worker runs once, and a stop asked between start() and
    // the thread's first step (the window destroyed right after Start) must not be lost.
    no_painel([this] { painel_.definir_travarbtform(false); });
    try {
        preparar();
        copiar_faixas();
    } catch (const erro_korvan& e) {
        interrompida_ = true;
        mensagem(mensagem_copia::erro_inesperado, e.texto(), icone_mensagem::erro, botao_ok);
    } catch (const std::exception& e) {
        interrompida_ = true;
        mensagem(mensagem_copia::erro_inesperado, QString::fromLocal8Bit(e.what()),
                 icone_mensagem::erro, botao_ok);
    }
    encerrar();
}

void TCopiarArquivo::preparar() {
    no_painel([this] {
        painel_.definir_status(lerid_(entrada::copia_status_preparando), imagem_gravar);
    });
    tick_inicio = tick_atual();
    no_painel([this, t = tick_inicio.load()] { painel_.definir_tempo_corrido(true, t); });

    const int total = static_cast<int>(instantaneo_.faixas.size());
    total_faixas_ = completar_zeros(total, 3);
    const bool na_pasta = instantaneo_.opcao_copiar[opcao_copiar_na_pasta];
    const QString pasta = parte_pasta(na_pasta, instantaneo_.pasta_criada);
    if (na_pasta) {
        // One level only. When it cannot be made, every copy into it fails and is reported.
        const QString alvo = com_separador(instantaneo_.diretorio) + pasta;
        if (!QFileInfo(alvo).isDir()) QDir().mkdir(alvo);
    }
    base_destino_ = com_separador(instantaneo_.diretorio) + pasta;
    plano_ = montar_plano_copia(instantaneo_.faixas, instantaneo_.diretorio, pasta,
                                instantaneo_.opcao_copiar[opcao_incluir_numero],
                                instantaneo_.opcao_copiar[opcao_ordem_reversa]);

    no_painel([this, total] {
        painel_.definir_maximo_progresso(total);
        painel_.habilitar_controles(false);
        painel_.habilitar_bt_copiar(false);
        painel_.habilitar_bt_parar(true);
        painel_.definir_animacao(true);
    });
    pausar();
    no_painel(
        [this] { painel_.definir_status(lerid_(entrada::copia_status_iniciando), imagem_gravar); });
    pausar();
    no_painel([this] { painel_.mostrar_info_musicas(); });
}

void TCopiarArquivo::copiar_faixas() {
    for (indice_copia_ = 0; indice_copia_ < plano_.size(); ++indice_copia_) {
        const linha_copia& linha = plano_.at(indice_copia_);
        faixa_atual_ = linha.numero;
        destino_atual_ = linha.destino;
        if (esperar_origem_livre(linha)) copiar_linha(linha);
        if (interrompida_) return;
        no_painel([this, p = indice_copia_ + 1] { painel_.definir_posicao_progresso(p); });
        if (pedido_parar && confirmar_parada()) return;
    }
}

bool TCopiarArquivo::esperar_origem_livre(const linha_copia& linha) {
    const faixa_em_copia faixa{indice_copia_, faixa_atual_, destino_atual_, total_faixas_,
                               linha.origem};
    const QString aviso = lerid_.formatar_ou_juntar(
        entrada::aviso_arquivo_em_uso, {nome_arquivo(linha.origem)}, QLatin1Char('\n'));
    for (;;) {
        no_painel([this, &faixa] { painel_.mostrar_faixa_atual(faixa); });
        if (!arquivo_em_uso(linha.origem)) return true;
        const resposta_mensagem resposta =
            mensagem(mensagem_copia::arquivo_em_uso, aviso, icone_mensagem::aviso,
                     botao_repetir | botao_cancelar);
        if (resposta == resposta_mensagem::repetir) continue;
        mensagem(mensagem_copia::copia_cancelada, lerid_(entrada::aviso_copia_cancelada),
                 icone_mensagem::aviso, botao_ok);
        if (instantaneo_.em_uso_conta_como_falha) registrar_falha(linha, aviso);
        return false;
    }
}

void TCopiarArquivo::copiar_linha(const linha_copia& linha) {
    if (!destino_dentro_de(linha.destino, base_destino_)) {
        registrar_falha(linha, lerid_(entrada::motivo_nome_invalido));
        return;
    }
    if (instantaneo_.opcao_copiar[opcao_nao_substituir] && arquivo_existe(linha.destino)) return;
    try {
        const resultado_copia r = copiar_arquivo(linha.origem, linha.destino);
        if (r.situacao == situacao_copia::origem_indisponivel)
            registrar_falha(linha, lerid_(entrada::motivo_sem_origem));
        else if (r.situacao == situacao_copia::destino_indisponivel)
            registrar_falha(linha, lerid_.formatar_ou_juntar(entrada::motivo_sem_destino, {r.erro},
                                                             QLatin1Char('\n')));
    } catch (const erro_copia& e) {
        // The medium is full or gone: going on would only fail again, file after file.
        interrompida_ = true;
        mensagem(mensagem_copia::falha_gravacao,
                 lerid_.formatar_ou_juntar(entrada::aviso_falha_gravacao,
                                           {nome_arquivo(e.origem()), e.erro_sistema()},
                                           QLatin1Char('\n')),
                 icone_mensagem::aviso, botao_ok);
    }
}

bool TCopiarArquivo::confirmar_parada() {
    no_painel([this] { painel_.definir_animacao(false); });
    const resposta_mensagem resposta =
        mensagem(mensagem_copia::parar_copia, lerid_(entrada::pergunta_parar_copia),
                 icone_mensagem::pergunta, botao_sim | botao_nao);
    if (resposta == resposta_mensagem::sim) return true;
    pedido_parar = false;
    no_painel([this] { painel_.definir_animacao(true); });
    return false;
}

void TCopiarArquivo::encerrar() {
    pausar();
    const QString unidade =
        instantaneo_.unidade.isEmpty() ? instantaneo_.diretorio : instantaneo_.unidade;
    const QString livre = formatar_tamanho(espaco_livre(unidade));
    const bool parada = pedido_parar || interrompida_;
    const entrada status = parada                    ? entrada::copia_status_parada
                           : nao_copiadas_.isEmpty() ? entrada::copia_status_concluida
                                                     : entrada::copia_status_com_falhas;
    const int imagem =
        status == entrada::copia_status_concluida ? imagem_concluida : imagem_cancelada;
    no_painel([&] {
        painel_.habilitar_bt_copiar(true);
        painel_.habilitar_bt_parar(false);
        painel_.habilitar_controles(true);
        painel_.definir_animacao(false);
        painel_.definir_espaco_livre(livre);
        painel_.definir_posicao_progresso(0);
        painel_.definir_status(lerid_(status), imagem);
    });
    plano_.clear();
    no_painel([this] { painel_.definir_tempo_corrido(false, tick_inicio); });
    if (!nao_copiadas_.isEmpty()) mostrar_faixas_nao_copiadas();
    // Last: once the window may close, the worker touches it no more.
    no_painel([this] { painel_.definir_travarbtform(true); });
}

void TCopiarArquivo::mostrar_faixas_nao_copiadas() {
    QStringList linhas;
    for (const faixa_nao_copiada& f : nao_copiadas_)
        linhas << f.numero + QStringLiteral(" - ") + nome_arquivo(f.origem) + QStringLiteral(": ") +
                      f.motivo;
    mensagem(mensagem_copia::faixas_nao_copiadas,
             lerid_.formatar_ou_juntar(
                 entrada::aviso_faixas_nao_copiadas,
                 {static_cast<int>(nao_copiadas_.size()), linhas.join(QLatin1Char('\n'))},
                 QLatin1Char('\n')),
             icone_mensagem::aviso, botao_ok);
}

void TCopiarArquivo::registrar_falha(const linha_copia& linha, const QString& motivo) {
    nao_copiadas_.append({linha.numero, linha.origem, motivo});
}

void TCopiarArquivo::pausar() const {
    if (pausa_.count() > 0) QThread::msleep(static_cast<unsigned long>(pausa_.count()));
}

resposta_mensagem TCopiarArquivo::mensagem(mensagem_copia tipo, const QString& texto,
                                           icone_mensagem icone, unsigned botoes) {
    resposta_mensagem resposta = resposta_mensagem::fechada;
    no_painel([&] { resposta = painel_.mensagem(tipo, texto, icone, botoes); });
    return resposta;
}
