// The copy window's offer when a run ends out of order: the folder of that run is put in the
// plan's order by renames, and the result joins the end-of-run summary.
#include <QLabel>
#include <QProgressBar>
#include <QStringList>
#include <QToolButton>

#include "copy/frm_copiall.h"
#include "copy/reparo_em_segundo_plano.h"
#include "copy/texto_reparo.h"

using namespace korvan;

// Hidden until a summary offers it; the end panel's layout then places it beside the eject button.
void Tform_copiar::criar_bt_corrigir_ordem() {
    bt_corrigir_ordem = new QToolButton(painel_info);
    bt_corrigir_ordem->setObjectName(QStringLiteral("bt_corrigir_ordem"));
    bt_corrigir_ordem->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bt_corrigir_ordem->hide();
    connect(bt_corrigir_ordem, &QToolButton::clicked, this, &Tform_copiar::bt_corrigir_ordemClick);
}

void Tform_copiar::mostrar_bt_corrigir_ordem(const resumo_copia& resumo, const QString& texto) {
    resumo_ordem_ = resumo;
    texto_resumo_ = texto;
    // Offered only when the order came out different and the run left both its folder and the
    // names it wrote, since the repair needs both.
    const bool oferecer = resumo.ordem == ordem_gravada::diferente &&
                          !resumo.pasta_ordem.isEmpty() && !resumo.nomes_escritos.isEmpty();
    bt_corrigir_ordem->setText(lerid_(entrada::acao_corrigir_ordem));
    bt_corrigir_ordem->adjustSize();
    bt_corrigir_ordem->setEnabled(true);
    bt_corrigir_ordem->setVisible(oferecer);
    dispor_botoes_do_fim();
}

void Tform_copiar::bt_corrigir_ordemClick() {
    if (executando() || resumo_ordem_.pasta_ordem.isEmpty()) return;
    bt_corrigir_ordem->setEnabled(false);
    bt_ejetar->setEnabled(false);
    // Setting this flag also makes an eject click return early, so the renames and the eject never
    // run at once.
    trabalho_no_fim_ = true;
    habilitar_bt_copiar(false);
    definir_travarbtform(false);
    // A maximum of 1 keeps the bar showing an ordinary empty bar until the first progress report
    // gives the real total.
    progresso_musica->setMaximum(1);
    trabalho_reparo trabalho;
    // The folder and names are captured as copies, so the task does not read the window's members.
    trabalho.tarefa = [pasta = resumo_ordem_.pasta_ordem,
                       nomes = resumo_ordem_.nomes_escritos](const avisos_reparo& avisos) {
        return reparar_ordem(pasta, nomes, avisos);
    };
    trabalho.progresso = [this](int feitos, int total) {
        progresso_musica->setMaximum(total);
        progresso_musica->setValue(feitos);
    };
    trabalho.fim = [this](const resultado_reparo& r) { fim_corrigir_ordem(r); };
    reparar_em_segundo_plano(this, std::move(trabalho), nullptr);
}

void Tform_copiar::fim_corrigir_ordem(const resultado_reparo& r) {
    progresso_musica->setValue(0);
    trabalho_no_fim_ = false;
    definir_travarbtform(true);
    habilitar_bt_copiar(true);
    resumo_copia resumo = resumo_ordem_;
    const bool em_ordem = r.fim == fim_reparo::em_ordem;
    // The run counts as checked only when the renames reached the plan's order; the status turns
    // to done only if no track is also left out and the run was not stopped.
    if (em_ordem) resumo.ordem = ordem_gravada::conferida;
    const QString texto =
        texto_resumo_ + QLatin1Char('\n') + texto_reparo(r, lerid_).join(QLatin1Char('\n'));
    if (em_ordem && resumo.nao_copiadas == 0 && !resumo.parada)
        definir_status(lerid_(entrada::copia_status_concluida), imagem_concluida);
    tipo_operacao->move(tipo_operacao->x(), 0);
    // Showing the summary again hides the repair button once the order is checked, and offers
    // ejection again; if the option is ticked and the run now ended well, the medium is ejected at
    // once.
    mostrar_resumo(resumo, texto);
}
