// The copy window's safe removal of the medium: offered on the end panel after a run that wrote to
// a removable medium, and done by itself after a run that ended well when the user asked for it.
// The desktop's disk service may take its time to flush and unmount, so it is asked on a thread of
// its own; the window only hears the outcome.
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QThread>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <utility>

#include "copy/frm_copiall.h"
#include "copy/thread_copiar.h"
#include "copy/volumes.h"
#include "platform/ejetar_midia.h"

using namespace korvan;

void Tform_copiar::criar_bt_ejetar() {
    bt_ejetar = new QToolButton(painel_info);
    bt_ejetar->setObjectName(QStringLiteral("bt_ejetar"));
    bt_ejetar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bt_ejetar->hide();
    connect(bt_ejetar, &QToolButton::clicked, this, &Tform_copiar::bt_ejetarClick);
}

void Tform_copiar::dispor_botoes_do_fim() {
    int altura = 0;
    int x = 1;
    for (QToolButton* botao : {bt_corrigir_ordem, bt_ejetar}) {
        if (botao->isHidden()) continue;
        botao->move(x, painel_info->height() - botao->height());
        x += botao->width() + 4;
        altura = std::max(altura, botao->height());
    }
    // The summary keeps the room above the buttons.
    rz_resumo->setGeometry(1, 40, 250, 80 - (altura > 0 ? altura + 2 : 0));
}

void Tform_copiar::oferecer_ejecao(const resumo_copia& resumo) {
    const bool escreveu = resumo.copiadas > 0 || resumo.puladas > 0;
    // The computer's own disk is never offered: ejecting it is not what anyone means.
    pasta_ejetavel_ = escreveu && !no_disco_do_sistema(diretorio_) ? diretorio_ : QString();
    bt_ejetar->setText(lerid_(entrada::acao_ejetar));
    bt_ejetar->adjustSize();
    bt_ejetar->setEnabled(true);
    bt_ejetar->setVisible(!pasta_ejetavel_.isEmpty());
    dispor_botoes_do_fim();
    const bool terminou_bem =
        !resumo.parada && resumo.nao_copiadas == 0 && resumo.ordem != ordem_gravada::diferente;
    ejetar_ao_fim_ = opcao_ejetar->isChecked() && terminou_bem && !pasta_ejetavel_.isEmpty();
    // The summary comes while the run is still ending: the medium is ejected once it has ended.
    if (ejetar_ao_fim_ && !executando()) ejetar_se_pedido();
}

void Tform_copiar::ejetar_se_pedido() {
    if (!std::exchange(ejetar_ao_fim_, false)) return;
    bt_ejetarClick();
}

void Tform_copiar::bt_ejetarClick() {
    if (executando() || trabalho_no_fim_ || pasta_ejetavel_.isEmpty()) return;
    trabalho_no_fim_ = true;
    bt_ejetar->setEnabled(false);
    bt_corrigir_ordem->setEnabled(false);
    habilitar_bt_copiar(false);
    acrescentar_ao_resumo(lerid_(entrada::ejetando));
    auto resultado = std::make_shared<resultado_ejecao>();
    QThread* fio =
        QThread::create([resultado, pasta = pasta_ejetavel_] { *resultado = ejetar_midia(pasta); });
    connect(fio, &QThread::finished, this, [this, resultado] { fim_ejetar(*resultado); });
    connect(fio, &QThread::finished, fio, &QObject::deleteLater);
    if (iniciar_thread(*fio)) return;
    // No thread to be had: the medium stays, the button comes back, and the user reads why.
    delete fio;
    resultado->situacao = situacao_ejecao::recusada;
    resultado->erro = texto_sem_thread();
    QMetaObject::invokeMethod(
        this, [this, resultado] { fim_ejetar(*resultado); }, Qt::QueuedConnection);
}

void Tform_copiar::fim_ejetar(const resultado_ejecao& r) {
    trabalho_no_fim_ = false;
    habilitar_bt_copiar(!diretorio_.isEmpty());
    bt_corrigir_ordem->setEnabled(true);
    texto_resumo_.remove(QLatin1Char('\n') + lerid_(entrada::ejetando));
    if (r.situacao == situacao_ejecao::ejetada) {
        pasta_ejetavel_.clear();
        bt_ejetar->hide();
        bt_corrigir_ordem->hide();
        dispor_botoes_do_fim();
        acrescentar_ao_resumo(lerid_(entrada::ejecao_feita));
        return;
    }
    acrescentar_ao_resumo(QString());
    bt_ejetar->setEnabled(true);
    // The reason can be long (the service's own words): it gets a box of its own, and the button
    // stays for another try.
    QString motivo = r.erro;
    if (r.situacao == situacao_ejecao::sem_servico) motivo = lerid_(entrada::ejecao_sem_servico);
    if (r.situacao == situacao_ejecao::desconhecida) motivo = lerid_(entrada::ejecao_desconhecida);
    ui_->mensagem(lerid_.formatar(entrada::ejecao_falhou, {motivo}), icone_mensagem::aviso,
                  botao_ok);
}
