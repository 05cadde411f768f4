#include "copy/thread_copiar.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <system_error>

#include "copy/copia_arquivo.h"
#include "copy/disco.h"
#include "copy/ordem_midia.h"
#include "copy/sistema_arquivos.h"
#include "copy/volumes.h"
#include "platform/caminhos.h"
#include "platform/erro.h"
#include "tracklist/funcoes.h"

namespace korvan {

qint64 tick_atual() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

TCopiarArquivo::TCopiarArquivo(instantaneo_copia instantaneo, painel_copia& painel,
                               tabela_traducao lerid, QObject* pai)
    : QThread(pai),
      instantaneo_(std::move(instantaneo)),
      painel_(painel),
      lerid_(std::move(lerid)) {
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

// Every call to the front end goes through one queue, run in order on the user-interface thread
// through the worker object itself, which lives there until the run has ended: a front end that
// let the run go (desligar_painel) may be gone by then. However many calls the run makes while
// the window is busy, one posted event carries them all.
void TCopiarArquivo::postar(std::function<void()> chamada) {
    const std::lock_guard<std::mutex> guarda(trava_painel_);
    enfileirar(std::move(chamada));
}

void TCopiarArquivo::enfileirar(std::function<void()> chamada) {
    if (!painel_ligado_) return;
    fila_painel_.push_back(std::move(chamada));
    if (entrega_marcada_) return;
    entrega_marcada_ = true;
    QMetaObject::invokeMethod(
        this, [this] { entregar_fila(); }, Qt::QueuedConnection);
}

// One call at a time from the queue: a call may show a modal box, during which the front end may
// let the run go, and the calls queued meanwhile wait for it rather than overtake it.
void TCopiarArquivo::entregar_fila() {
    for (;;) {
        std::function<void()> chamada;
        {
            const std::lock_guard<std::mutex> guarda(trava_painel_);
            if (fila_painel_.empty()) {
                entrega_marcada_ = false;
                return;
            }
            chamada = std::move(fila_painel_.front());
            fila_painel_.pop_front();
        }
        if (painel_ligado()) chamada();
    }
}

// The worker waits for the call, and for every call queued before it, unless the front end lets
// it go first: then the worker goes on without it, and a call not yet begun does nothing when it
// comes.
template <typename F>
void TCopiarArquivo::no_painel(F&& f) {
    if (QThread::currentThread() == thread()) {
        entregar_fila();
        if (painel_ligado()) f();
        return;
    }
    enum class passo { pendente, em_curso, feita };
    const auto estado = std::make_shared<passo>(passo::pendente);
    std::unique_lock<std::mutex> trava(trava_painel_);
    if (!painel_ligado_) return;
    enfileirar([this, estado, &f] {
        {
            const std::lock_guard<std::mutex> guarda(trava_painel_);
            if (!painel_ligado_) return;
            *estado = passo::em_curso;
        }
        f();
        const std::lock_guard<std::mutex> guarda(trava_painel_);
        *estado = passo::feita;
        painel_respondeu_.notify_all();
    });
    painel_respondeu_.wait(trava, [&] {
        return *estado == passo::feita || (*estado == passo::pendente && !painel_ligado_);
    });
}

bool TCopiarArquivo::painel_ligado() const {
    const std::lock_guard<std::mutex> guarda(trava_painel_);
    return painel_ligado_;
}

void TCopiarArquivo::desligar_painel() {
    const std::lock_guard<std::mutex> guarda(trava_painel_);
    painel_ligado_ = false;
    painel_respondeu_.notify_all();
}

bool iniciar_thread(QThread& thread, QThread::Priority prioridade) {
    thread.start(prioridade);
    // QThread::start sets neither flag when the system gives no thread.
    return thread.isRunning() || thread.isFinished();
}

bool TCopiarArquivo::iniciar() {
    return iniciar_thread(*this, QThread::NormalPriority);
}

QString texto_sem_thread() {
    return QString::fromStdString(std::generic_category().message(EAGAIN));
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
    // Now, not when the worker is deleted later: Start is already enabled again.
    instantaneo_.trava_destino.reset();
}

void TCopiarArquivo::preparar() {
    no_painel([this] {
        painel_.definir_status(lerid_(entrada::copia_status_preparando), imagem_gravar);
    });
    tick_inicio = tick_atual();
    no_painel([this, t = tick_inicio.load()] { painel_.definir_tempo_corrido(true, t); });

    // The device the chosen folder is on now; every file must still go to it.
    dispositivo_ = dispositivo_de(instantaneo_.diretorio);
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
    // The progress follows the pipeline at once, also while a long file is written; the window
    // runs the calls when it can, without holding the copy. The plan is only read meanwhile.
    esteira_copia::avisos avisos;
    avisos.verificando = [this](int indice) {
        postar([this, faixa = faixa_de(indice)] {
            painel_.definir_fase(fase_copia::verificando, faixa);
        });
    };
    avisos.concluida = [this](int indice) {
        postar([this, indice] { painel_.definir_posicao_progresso(indice + 1); });
    };
    esteira_copia esteira(base_destino_, instantaneo_.verificar, std::move(avisos));
    esteira.registrar_em(instantaneo_.pasta_registros);
    esteira.controlar_com(controle_);
    for (int i = 0; i < plano_.size(); ++i) {
        tratar_eventos(esteira.colher(false));
        // The bounds keep a stop soon and the files in flight few.
        while (!interrompida_ && esteira.cheia()) tratar_eventos(esteira.colher(true));
        if (interrompida_ || esteira.falhou()) break;
        if (i == anunciadas_ate_) anunciar(i, esteira);
        tratar_linha(i, esteira);
        if (interrompida_) break;
        if (pedido_parar && confirmar_parada()) break;
    }
    // The files written are flushed and reported, also after a stop: they are whole.
    while (!esteira.vazia()) tratar_eventos(esteira.colher(true));
}

// The size the check found, or else the source's own; -1 for no regular file, which is not
// written. A source changed since the check is recorded again when it is written.
qint64 TCopiarArquivo::tamanho_a_anunciar(const linha_copia& linha, meio& m) const {
    if (instantaneo_.tamanhos.size() == instantaneo_.faixas.size() && linha.faixa >= 0 &&
        linha.faixa < instantaneo_.tamanhos.size())
        return instantaneo_.tamanhos.at(linha.faixa);
    const std::optional<ficha_arquivo> fonte = m.ficha(linha.origem, nullptr);
    return fonte && fonte->comum ? fonte->tamanho : -1;
}

void TCopiarArquivo::anunciar(int inicio, esteira_copia& esteira) {
    // The rows of one announcement, as many as the record takes (see arquivos_por_anuncio).
    const int ultima = std::min(inicio + arquivos_por_anuncio, static_cast<int>(plano_.size()));
    std::vector<gravacao_prevista> previstas;
    qint64 caracteres = 0;
    int fim = inicio;
    for (; fim < ultima; ++fim) {
        const linha_copia& linha = plano_.at(fim);
        caracteres += linha.origem.size() + linha.destino.size();
        if (caracteres > caracteres_por_anuncio && fim > inicio) break;
        if (!destino_dentro_de(linha.destino, base_destino_)) continue;
        const qint64 tamanho = tamanho_a_anunciar(linha, esteira.meio_da_copia());
        if (tamanho >= 0) previstas.push_back({linha.origem, linha.destino, tamanho});
    }
    esteira.anunciar(previstas);
    anunciadas_ate_ = fim;
}

faixa_em_copia TCopiarArquivo::faixa_de(int indice) const {
    const linha_copia& linha = plano_.at(indice);
    return {indice, linha.numero, linha.destino, total_faixas_, linha.origem};
}

// A medium pulled out or unmounted leaves its mount point behind as an ordinary folder of the
// computer's own disk: writing on would put the tracks there and call them copied.
bool TCopiarArquivo::destino_no_mesmo_dispositivo() {
    const std::optional<quint64> agora = dispositivo_de(base_destino_);
    if (dispositivo_ && agora == dispositivo_) return true;
    interrompida_ = true;
    mensagem(mensagem_copia::dispositivo_mudou,
             formatar(entrada::aviso_dispositivo_mudou, {QDir::toNativeSeparators(base_destino_)}),
             icone_mensagem::aviso, botao_ok);
    return false;
}

// Posted: the run does not wait for the window to show it.
void TCopiarArquivo::mostrar_linha(int indice, bool sera_gravada) {
    faixa_em_copia faixa = faixa_de(indice);
    faixa.sera_gravada = sera_gravada;
    postar([this, faixa = std::move(faixa)] {
        painel_.mostrar_faixa_atual(faixa);
        if (faixa.sera_gravada) painel_.definir_fase(fase_copia::gravando, faixa);
    });
}

void TCopiarArquivo::tratar_linha(int indice, esteira_copia& esteira) {
    const linha_copia& linha = plano_.at(indice);
    if (!destino_dentro_de(linha.destino, base_destino_)) {
        mostrar_linha(indice, false);
        esteira.passar(indice, [this, indice] {
            registrar_falha(indice, lerid_(entrada::motivo_nome_invalido));
        });
        return;
    }
    // A file of another size is not this track: perhaps one left half written by a run that was
    // cut off. It is replaced.
    const bool manter = instantaneo_.opcao_copiar[opcao_nao_substituir] &&
                        destino_pode_ficar(linha.origem, linha.destino);
    mostrar_linha(indice, !manter);
    if (manter) {
        esteira.passar(indice, [this] { ++resumo_.puladas; });
        return;
    }
    std::optional<origem_aberta> fonte = esperar_origem_livre(indice, esteira);
    if (!fonte) {
        if (instantaneo_.em_uso_conta_como_falha)
            esteira.passar(indice, [this, indice] {
                registrar_falha(indice, formatar(entrada::aviso_arquivo_em_uso,
                                                 {nome_arquivo(plano_.at(indice).origem)}));
            });
        else
            esteira.passar(indice, [] {});
        return;
    }
    // Asked last, right before the file is made, so that nothing goes to a mount point left
    // behind.
    if (!destino_no_mesmo_dispositivo()) return;
    esteira.gravar(indice, linha.origem, linha.destino, std::move(fonte->arquivo));
}

std::optional<origem_aberta> TCopiarArquivo::esperar_origem_livre(int indice,
                                                                  esteira_copia& esteira) {
    const QString origem = plano_.at(indice).origem;
    const QString aviso = formatar(entrada::aviso_arquivo_em_uso, {nome_arquivo(origem)});
    for (;;) {
        origem_aberta aberta = esteira.meio_da_copia().abrir_origem_livre(origem);
        if (!aberta.em_uso) return aberta;
        const resposta_mensagem resposta =
            mensagem(mensagem_copia::arquivo_em_uso, aviso, icone_mensagem::aviso,
                     botao_repetir | botao_cancelar);
        if (resposta != resposta_mensagem::repetir) break;
        mostrar_linha(indice, true);
    }
    mensagem(mensagem_copia::copia_cancelada, lerid_(entrada::aviso_copia_cancelada),
             icone_mensagem::aviso, botao_ok);
    return std::nullopt;
}

void TCopiarArquivo::tratar_eventos(const std::vector<evento_esteira>& eventos) {
    for (const evento_esteira& evento : eventos) concluir_linha(evento);
}

void TCopiarArquivo::concluir_linha(const evento_esteira& evento) {
    if (evento.falha_meio)
        falha_do_meio(*evento.falha_meio);
    else if (evento.acao)
        evento.acao();
    else
        tratar_resultado(evento.indice, evento.resultado);
}

void TCopiarArquivo::tratar_resultado(int indice, const resultado_copia& r) {
    const QString nome = nome_arquivo(plano_.at(indice).destino);
    const auto restou = [&](const QString& motivo) {
        return r.removido ? motivo
                          : motivo + QStringLiteral(". ") +
                                formatar(entrada::arquivo_pode_ter_ficado, {nome});
    };
    switch (r.situacao) {
        case situacao_copia::copiado:
            ++resumo_.copiadas;
            if (r.verificado) ++resumo_.verificadas;
            escritas_.append(indice);
            return;
        case situacao_copia::origem_indisponivel:
            // A file that is there but refused (its permissions) is not a missing file.
            registrar_falha(indice, QFileInfo::exists(plano_.at(indice).origem)
                                        ? formatar(entrada::motivo_origem_nao_abriu, {r.erro})
                                        : lerid_(entrada::motivo_sem_origem));
            return;
        case situacao_copia::origem_nao_comum:
            registrar_falha(indice, lerid_(entrada::origem_nao_comum));
            return;
        case situacao_copia::origem_falhou: {
            // The next track has a source of its own: the run goes on.
            const QString erro = !r.erro.isEmpty()  ? r.erro
                                 : r.origem_cresceu ? lerid_(entrada::origem_cresceu_erro)
                                                    : lerid_(entrada::origem_diferente_erro);
            registrar_falha(indice, restou(formatar(entrada::motivo_origem_falhou, {erro})));
            return;
        }
        case situacao_copia::destino_indisponivel:
            registrar_falha(indice, formatar(entrada::motivo_sem_destino, {r.erro}));
            return;
        case situacao_copia::removido_na_parada:
            registrar_falha(indice, restou(lerid_(entrada::motivo_removida_na_parada)));
            return;
        case situacao_copia::alterado_por_outro:
            // Not the medium's fault: the next files are not at risk.
            registrar_falha(indice, restou(lerid_(entrada::motivo_alterado_por_outro)));
            return;
        case situacao_copia::difere_na_leitura:
            // The medium hands back other bytes than it was given: every later file would be at
            // risk as well.
            registrar_falha(indice, restou(lerid_(entrada::motivo_difere)));
            interrompida_ = true;
            mensagem(mensagem_copia::copia_difere, formatar(entrada::aviso_difere, {nome}),
                     icone_mensagem::aviso, botao_ok);
            return;
    }
}

void TCopiarArquivo::falha_do_meio(const erro_copia& e) {
    // The medium is full or gone: going on would only fail again, file after file.
    interrompida_ = true;
    const QString origem = nome_arquivo(e.origem());
    const QString texto =
        e.removido() ? formatar(entrada::aviso_falha_gravacao, {origem, e.erro_sistema()})
                     : formatar(entrada::aviso_falha_sem_remocao,
                                {origem, e.erro_sistema(), QDir::toNativeSeparators(e.destino())});
    mensagem(mensagem_copia::falha_gravacao, texto, icone_mensagem::aviso, botao_ok);
}

bool TCopiarArquivo::confirmar_parada() {
    // With nobody to ask any more, the run stops. The animation rests while the question waits,
    // with nothing else of the run between.
    resposta_mensagem resposta = resposta_mensagem::sim;
    const QString texto = lerid_(entrada::pergunta_parar_copia);
    no_painel([&] {
        painel_.definir_animacao(false);
        resposta = painel_.mensagem(mensagem_copia::parar_copia, texto, icone_mensagem::pergunta,
                                    botao_sim | botao_nao);
        if (resposta != resposta_mensagem::sim) painel_.definir_animacao(true);
    });
    if (resposta == resposta_mensagem::sim) return true;
    pedido_parar = false;
    return false;
}

// One directory read: are the files of this run in the folder in the order they were written? Only
// where that order is the order a player meets them in.
void TCopiarArquivo::conferir_ordem() {
    if (escritas_.isEmpty()) return;
    // A folder no longer on the medium of the start says nothing of the medium.
    if (dispositivo_de(base_destino_) != dispositivo_) return;
    QStringList escritos;
    for (const int i : escritas_) escritos << nome_arquivo(plano_.at(i).destino);
    const QString pasta = base_destino_.isEmpty() ? instantaneo_.diretorio : base_destino_;
    if (!ordem_do_disco_legivel(pasta)) return;
    const int fora = primeira_fora_de_ordem(nomes_em_ordem_no_disco(pasta), escritos,
                                            ignora_caixa(identificar_sistema(pasta)));
    if (fora < 0) {
        resumo_.ordem = ordem_gravada::conferida;
        return;
    }
    resumo_.ordem = ordem_gravada::diferente;
    resumo_.pasta_ordem = pasta;
    resumo_.nomes_escritos = escritos;
    const linha_copia& linha = plano_.at(escritas_.at(fora));
    mensagem(mensagem_copia::ordem_diferente,
             formatar(entrada::ordem_diferente, {linha.numero, escritos.at(fora)}),
             icone_mensagem::aviso, botao_ok);
}

void TCopiarArquivo::encerrar() {
    pausar();
    conferir_ordem();
    const QString unidade =
        instantaneo_.unidade.isEmpty() ? instantaneo_.diretorio : instantaneo_.unidade;
    // Read here, not by the window: a medium that stopped answering holds up the run, not the
    // window.
    const QString livre = texto_espaco_livre(unidade);
    const bool parada = pedido_parar || interrompida_;
    const entrada status = parada                     ? entrada::copia_status_parada
                           : !nao_copiadas_.isEmpty() ? entrada::copia_status_com_falhas
                           : resumo_.ordem == ordem_gravada::diferente
                               ? entrada::status_ordem_diferente
                               : entrada::copia_status_concluida;
    const int imagem =
        status == entrada::copia_status_concluida ? imagem_concluida : imagem_cancelada;
    resumo_.nao_copiadas = static_cast<int>(nao_copiadas_.size());
    resumo_.parada = parada;
    const QString resumo = texto_resumo(resumo_, lerid_);
    no_painel([&] {
        painel_.habilitar_bt_copiar(true);
        painel_.habilitar_bt_parar(false);
        painel_.habilitar_controles(true);
        painel_.definir_animacao(false);
        painel_.definir_espaco_livre(livre);
        // The bar stays where the run ended: full once every row was gone through.
        if (!parada) painel_.definir_posicao_progresso(static_cast<int>(plano_.size()));
        painel_.definir_status(lerid_(status), imagem);
        painel_.mostrar_resumo(resumo_, resumo);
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

void TCopiarArquivo::registrar_falha(int indice, const QString& motivo) {
    const linha_copia& linha = plano_.at(indice);
    nao_copiadas_.append({linha.numero, linha.origem, motivo});
}

void TCopiarArquivo::pausar() const {
    if (pausa_.count() > 0) QThread::msleep(static_cast<unsigned long>(pausa_.count()));
}

resposta_mensagem TCopiarArquivo::mensagem(mensagem_copia tipo, const QString& texto,
                                           icone_mensagem icone, unsigned botoes) {
    // With nobody to ask any more, the run stops and waits for no file.
    resposta_mensagem resposta = tipo == mensagem_copia::parar_copia ? resposta_mensagem::sim
                                 : tipo == mensagem_copia::arquivo_em_uso
                                     ? resposta_mensagem::cancelar
                                     : resposta_mensagem::ok;
    no_painel([&] { resposta = painel_.mensagem(tipo, texto, icone, botoes); });
    return resposta;
}

QString TCopiarArquivo::formatar(entrada e, std::initializer_list<QVariant> argumentos) const {
    return lerid_.formatar_ou_juntar(e, argumentos, QLatin1Char('\n'));
}

}  // namespace korvan
