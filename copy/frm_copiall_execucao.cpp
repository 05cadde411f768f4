// The copy window's handlers and the operations the copy worker asks of it.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileSystemModel>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMovie>
#include <QProgressBar>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "copy/aviso_espaco.h"
#include "copy/disco.h"
#include "copy/fim_forcado.h"
#include "copy/formatar_tempo.h"
#include "copy/frm_copiall.h"
#include "copy/registro_gravacao.h"
#include "copy/thread_copiar.h"
#include "copy/trava_destino.h"
#include "copy/ui_imagens_copia.h"
#include "copy/verificacao_inicio.h"
#include "platform/canal_trabalhadores.h"
#include "platform/erro.h"
#include "settings/configuracao.h"
#include "settings/lembrancas.h"
#include "tracklist/funcoes.h"
#include "tracklist/modelo_faixas.h"
#include "widgets/modelo_arvore_pastas.h"

using namespace korvan;

Tform_copiar::~Tform_copiar() {
    // Only with a worker running when the program itself goes away. The run is let go: it gives
    // up the file it writes (removing it) and stops, answering its own questions, and it never
    // calls this window again. It gets a short while to end; one held by a medium that stopped
    // answering is left to end on its own.
    if (executando()) {
        worker_->pedido_parar = true;
        worker_->controle()->desistir = true;
        worker_->desligar_painel();
        worker_->wait(QDeadlineTimer(espera_trabalhadores));
    }
    // A folder opened in the tree on a volume that stopped answering must not keep the window
    // from closing.
    descartar_modelo(modelo_diretorios);
}

bool Tform_copiar::executando() const {
    return worker_ && !worker_->isFinished();
}

// Window events.

void Tform_copiar::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

void Tform_copiar::FormShow() {
    posicionar_espaco_livre();
}

void Tform_copiar::closeEvent(QCloseEvent* evento) {
    if (!FormCloseQuery()) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

// Escape, the Exit button and the close box all end here; none may close during a run.
void Tform_copiar::done(int resultado) {
    if (!FormCloseQuery()) return;
    QDialog::done(resultado);
}

// Enter starts the copy, wherever the focus is, as the window's default button.
void Tform_copiar::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        if (bt_copiar->isEnabled()) bt_copiar->click();
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// Control handlers.

void Tform_copiar::drive_listaChange() {
    pedir_volume(volume_escolhido());
}

void Tform_copiar::diretorios_listaChange() {
    const QModelIndex atual = static_cast<QSortFilterProxyModel*>(diretorios_lista->model())
                                  ->mapToSource(diretorios_lista->currentIndex());
    if (!atual.isValid()) return;
    diretorio_ = QDir::toNativeSeparators(modelo_diretorios->filePath(atual));
    if (form_ativa) mostrar_dir->setText(diretorio_);
    bt_copiar->setEnabled(!executando());
}

void Tform_copiar::opcao_copiarChange(int, bool) {
    mostrar_pasta(itens_opcao[opcao_copiar_na_pasta]->isChecked());
}

void Tform_copiar::mostrar_pasta(bool visivel) {
    pasta_criada->setVisible(visivel);
    title_04->setVisible(visivel);
    if (visivel) pasta_criada->setFocus();
}

// A volume that gives no sizes has an unknown free space: the copy is not refused for it, and a
// medium that fills up stops the copy cleanly. A failed query refuses.
bool Tform_copiar::espaco_suficiente() {
    const avaliacao_espaco espaco = avaliar_espaco(faixas_.linhas(), volume_escolhido());
    if (espaco.cabe()) return true;
    ui_->mensagem(texto_sem_espaco(espaco, lerid_), icone_mensagem::erro, botao_ok);
    return false;
}

bool Tform_copiar::plano_aceito() {
    const bool na_pasta = itens_opcao[opcao_copiar_na_pasta]->isChecked();
    const plano_copia plano = montar_plano_copia(faixas_.linhas(), diretorio_,
                                                 parte_pasta(na_pasta, pasta_criada->text()),
                                                 itens_opcao[opcao_incluir_numero]->isChecked(),
                                                 itens_opcao[opcao_ordem_reversa]->isChecked());
    const QStringList problemas = problemas_ao_iniciar(plano, diretorio_, lerid_);
    if (problemas.isEmpty()) {
        andamento_ = andamento_copia(plano);
        return true;
    }
    ui_->mensagem(problemas.join(QStringLiteral("\n\n")), icone_mensagem::aviso, botao_ok);
    return false;
}

void Tform_copiar::bt_copiarClick() {
    if (executando() || diretorio_.isEmpty()) return;
    if (!espaco_suficiente()) return;
    if (itens_opcao[opcao_copiar_na_pasta]->isChecked() && pasta_criada->text().isEmpty()) {
        ui_->mensagem(lerid_(entrada::aviso_nome_pasta), icone_mensagem::aviso, botao_ok);
        pasta_criada->setFocus();
        return;
    }
    if (!plano_aceito() || !destino_confirmado()) return;
    const QString pasta = pasta_dos_arquivos(
        diretorio_, itens_opcao[opcao_copiar_na_pasta]->isChecked(), pasta_criada->text());
    std::shared_ptr<trava_arquivo> trava = travar_pasta_destino(pasta, pasta_estado());
    if (!trava) {
        ui_->mensagem(lerid_.formatar_ou_juntar(entrada::pasta_em_uso_por_outra_copia,
                                                {QDir::toNativeSeparators(QDir::cleanPath(pasta))}),
                      icone_mensagem::aviso, botao_ok);
        return;
    }
    iniciar_copia(std::move(trava));
}

// Writing every track into the computer's own disk is seldom what was meant: it is asked first.
bool Tform_copiar::destino_confirmado() {
    if (!no_disco_do_sistema(diretorio_)) return true;
    return ui_->mensagem(lerid_.formatar(entrada::pergunta_disco_do_sistema, {diretorio_}),
                         icone_mensagem::pergunta,
                         botao_sim | botao_nao | botao_padrao_nao) == resposta_mensagem::sim;
}

void Tform_copiar::iniciar_copia(std::shared_ptr<trava_arquivo> trava) {
    instantaneo_copia instantaneo;
    instantaneo.trava_destino = std::move(trava);
    instantaneo.faixas = faixas_.linhas();
    for (int i = 0; i < 4; ++i) instantaneo.opcao_copiar[i] = itens_opcao[i]->isChecked();
    instantaneo.pasta_criada = pasta_criada->text();
    instantaneo.diretorio = diretorio_;
    instantaneo.unidade = volume_escolhido();
    instantaneo.verificar = opcao_verificar->isChecked();
    instantaneo.pasta_registros = pasta_registros(pasta_estado());
    try {
        salvar_opcoes_copia({instantaneo.unidade, instantaneo.pasta_criada,
                             instantaneo.opcao_copiar, instantaneo.verificar,
                             opcao_ejetar->isChecked()});
    } catch (const erro_korvan&) {
        // Remembering the choices is not worth refusing the copy: they are made again next time.
    }
    // Locked from here, not only from the worker's first hand-over: a close already queued must
    // not destroy the window under a worker that has started.
    travarbtform = false;
    worker_ = new TCopiarArquivo(std::move(instantaneo), *this, lerid_);
    worker_->definir_pausa(pausa_status);
    connect(worker_, &QThread::finished, this, &Tform_copiar::ejetar_se_pedido);
    if (!worker_->iniciar()) {
        // Never ran: the window is free again, and the destination folder with the worker.
        delete worker_;
        travarbtform = true;
        ui_->mensagem(texto_sem_thread(), icone_mensagem::erro, botao_ok);
    }
}

void Tform_copiar::bt_pararClick() {
    if (!worker_) return;
    // The first press stops the run after the file being written; a second one cannot wait.
    if (worker_->pedido_parar.exchange(true)) encerrar_a_forca();
}

void Tform_copiar::encerrar_a_forca() {
    if (forcado_ || !executando()) return;
    forcado_ = true;
    worker_->controle()->desistir = true;
    desde_forcado_.start();
    vigia_forcado_->start();
}

void Tform_copiar::vigiar_fim_forcado() {
    if (!executando()) {
        // The run gave the file up and ended on its own, telling the user itself.
        vigia_forcado_->stop();
        forcado_ = false;
        return;
    }
    if (em_mensagem_ || desde_forcado_.elapsed() < 2000) return;
    vigia_forcado_->stop();
    largar_copia();
}

void Tform_copiar::largar_copia() {
    worker_->desligar_painel();
    const incompleto_largado largado =
        largar_incompleto(pasta_registros(pasta_estado()), worker_->controle());
    worker_ = nullptr;
    forcado_ = false;
    habilitar_controles(true);
    habilitar_bt_copiar(true);
    habilitar_bt_parar(false);
    definir_animacao(false);
    definir_tempo_corrido(false, tick_inicio_);
    definir_posicao_progresso(0);
    definir_status(lerid_(entrada::copia_status_parada), imagem_cancelada);
    travarbtform = true;
    QString texto = lerid_(entrada::cli_interrompida);
    const QString arquivo = QDir::toNativeSeparators(largado.destino);
    if (largado.fim == fim_do_incompleto::removido)
        texto +=
            QLatin1Char('\n') + lerid_.formatar_ou_juntar(entrada::cli_arquivo_removido, {arquivo});
    else if (largado.fim == fim_do_incompleto::pode_ter_ficado)
        texto += QLatin1Char('\n') +
                 lerid_.formatar_ou_juntar(entrada::arquivo_pode_ter_ficado, {arquivo});
    ui_->mensagem(texto, icone_mensagem::aviso, botao_ok);
    done(QDialog::Rejected);
}

void Tform_copiar::tempo_corridoTimer() {
    // Unsigned, so that a clock that went back cannot give a negative time.
    const auto decorridos = static_cast<quint64>(tick_atual() - tick_inicio_) / 1000;
    contagem_tempo->setText(formatar_tempo(decorridos));
    contagem_tempo->adjustSize();
}

namespace {

// A status is one phrase: it is set smaller until it fits on its line rather than broken in the
// middle. Only a text too long even at the smallest size goes on to a second line.
void encaixar_status(QLabel* rotulo, const QString& texto) {
    QFont fonte = rotulo->font();
    constexpr int menor_pixel = 10;
    constexpr int pixel_projeto = 13;
    fonte.setPixelSize(pixel_projeto);
    if (QLayout* linha = rotulo->parentWidget()->layout()) linha->activate();
    const int largura = rotulo->parentWidget()->width() - rotulo->x();
    while (fonte.pixelSize() > menor_pixel &&
           QFontMetrics(fonte).horizontalAdvance(texto) > largura)
        fonte.setPixelSize(fonte.pixelSize() - 1);
    rotulo->setWordWrap(QFontMetrics(fonte).horizontalAdvance(texto) > largura);
    rotulo->setFont(fonte);
    rotulo->setText(texto);
    rotulo->setToolTip(texto);
}

}  // namespace

// What the worker asks for.

void Tform_copiar::definir_status(const QString& texto, int imagem) {
    painel_info_musicas->hide();
    rz_resumo->hide();
    bt_corrigir_ordem->hide();
    bt_ejetar->hide();
    tipo_operacao->move(tipo_operacao->x(), 33);
    progresso_musica->setTextVisible(false);
    encaixar_status(texto_operacao, texto);
    imagem_operacao->setPixmap(imagem_status_copia(imagem));
    painel_info->show();
}

void Tform_copiar::mostrar_info_musicas() {
    painel_info->hide();
    painel_info_musicas->show();
}

void Tform_copiar::mostrar_faixa_atual(const faixa_em_copia& faixa) {
    rz_faixa->setText(faixa.faixa_atual);
    rz_musica->setText(faixa.musica());
    contagem_faixa->setText(faixa.contagem());
    contagem_faixa->adjustSize();
}

void Tform_copiar::habilitar_controles(bool habilitados) {
    for (QWidget* controle :
         {static_cast<QWidget*>(drive_lista), static_cast<QWidget*>(diretorios_lista),
          static_cast<QWidget*>(mostrar_dir), static_cast<QWidget*>(opcao_copiar),
          static_cast<QWidget*>(bt_close)})
        controle->setEnabled(habilitados);
}

void Tform_copiar::definir_travarbtform(bool pode_fechar) {
    travarbtform = pode_fechar;
}

void Tform_copiar::habilitar_bt_copiar(bool habilitado) {
    bt_copiar->setEnabled(habilitado);
}

void Tform_copiar::habilitar_bt_parar(bool habilitado) {
    bt_parar->setEnabled(habilitado);
}

void Tform_copiar::definir_animacao(bool rodando) {
    if (rodando) {
        filme_animacao->start();
    } else {
        filme_animacao->stop();
        filme_animacao->jumpToFrame(0);
    }
}

void Tform_copiar::definir_tempo_corrido(bool ativo, qint64 tick_inicio) {
    if (ativo) {
        tick_inicio_ = tick_inicio;
        tempo_corrido->start();
    } else {
        tempo_corrido->stop();
    }
}

void Tform_copiar::definir_maximo_progresso(int maximo) {
    // A new run: the bar left full or where the last run stopped starts over.
    progresso_musica->setValue(0);
    progresso_musica->setMaximum(maximo);
}

void Tform_copiar::definir_posicao_progresso(int posicao) {
    progresso_musica->setValue(posicao);
    mostrar_andamento();
}

// The phase, the bytes done of the run's total and, once there is a pace, the time left.
void Tform_copiar::mostrar_andamento() {
    const int concluidas = progresso_musica->value();
    QStringList partes{fase_};
    partes << lerid_.formatar(
        entrada::copia_bytes,
        {formatar_tamanho(andamento_.feitos(concluidas)), formatar_tamanho(andamento_.total())});
    const std::optional<quint64> restante =
        andamento_.restante(concluidas, tick_atual() - tick_inicio_);
    if (restante && executando())
        partes << lerid_.formatar(entrada::copia_restante, {formatar_tempo(*restante)});
    partes.removeAll(QString());
    progresso_musica->setFormat(partes.join(QStringLiteral("  —  ")));
}

void Tform_copiar::definir_espaco_livre(const QString& texto) {
    consulta_espaco_.reset();
    rz_espacolivre->setText(texto);
    rz_espacolivre->adjustSize();
}

void Tform_copiar::definir_fase(fase_copia fase, const faixa_em_copia&) {
    fase_ = lerid_(fase == fase_copia::verificando ? entrada::fase_verificando
                                                   : entrada::fase_gravando);
    mostrar_andamento();
    progresso_musica->setTextVisible(true);
}

namespace {

// The summary's lines grow with the language and with what the run did; the window keeps its
// size, so a text that would be cut off is set smaller instead, and the whole of it stays in the
// tooltip.
void encaixar_texto(QLabel* rotulo, const QString& texto) {
    QFont fonte = rotulo->parentWidget()->font();
    constexpr int menor_pixel = 9;
    int pixels = QFontInfo(fonte).pixelSize();
    const auto altura_do_texto = [&] {
        return QFontMetrics(fonte)
            .boundingRect(QRect(0, 0, rotulo->width(), 10000), Qt::TextWordWrap, texto)
            .height();
    };
    while (pixels > menor_pixel && altura_do_texto() > rotulo->height())
        fonte.setPixelSize(--pixels);
    rotulo->setFont(fonte);
    rotulo->setText(texto);
    rotulo->setToolTip(texto);
}

}  // namespace

// The status moves up to leave room for the summary under it.
void Tform_copiar::mostrar_resumo(const resumo_copia& resumo, const QString& texto) {
    tipo_operacao->move(tipo_operacao->x(), 0);
    mostrar_bt_corrigir_ordem(resumo, texto);
    encaixar_texto(rz_resumo, texto);
    rz_resumo->show();
    oferecer_ejecao(resumo);
}

// An empty line adds nothing: the summary is only shown again as it stands.
void Tform_copiar::acrescentar_ao_resumo(const QString& linha) {
    if (!linha.isEmpty()) texto_resumo_ += QLatin1Char('\n') + linha;
    encaixar_texto(rz_resumo, texto_resumo_);
}

resposta_mensagem Tform_copiar::mensagem(mensagem_copia tipo, const QString& texto,
                                         icone_mensagem icone, unsigned botoes) {
    // Stop was pressed twice: the question it raises is answered already.
    if (forcado_ && tipo == mensagem_copia::parar_copia) return resposta_mensagem::sim;
    em_mensagem_ = true;
    const resposta_mensagem resposta = ui_->mensagem(texto, icone, botoes);
    em_mensagem_ = false;
    return resposta;
}
