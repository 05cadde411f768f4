// The copy command: every track is checked before the copy window may open.
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

#include "app/frm_principal.h"
#include "app/ui_acoes_edicao.h"
#include "copy/frm_copiall.h"
#include "copy/verificacao.h"
#include "platform/interacao.h"
#include "tracklist/faixa.h"
#include "tracklist/funcoes.h"

namespace {

// The folder edit of the copy window uses the program's shared edit menu.
void usar_menu_edicao(QLineEdit* caixa, acoes_edicao* acoes) {
    caixa->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(caixa, &QWidget::customContextMenuRequested, caixa,
                     [caixa, acoes](const QPoint& ponto) {
                         acoes->atualizar();
                         acoes->pop_edit_geral->exec(caixa->mapToGlobal(ponto));
                     });
}

}  // namespace

void Tform_principal_korvan::copiar_arquivosExecute() {
    const QStringList alertas = verificar_faixas(faixas_.linhas(), lerid_, ui_);
    if (!alertas.isEmpty()) {
        mostrar_alertas(alertas);
        ui_.mensagem(lerid_(entrada::aviso_faixas_com_problema), icone_mensagem::aviso, botao_ok);
        return;
    }
    // A panel that was showing stays, emptied of the lines of the previous check.
    lista_alerta->clear();
    MB_Projeto = tamanho_total_projeto(faixas_.linhas());
    Tform_copiar form_copiar(faixas_, lerid_, this);
    form_copiar.preparar(MB_Projeto, QCoreApplication::applicationFilePath());
    usar_menu_edicao(form_copiar.pasta_criada, acoes_texto);
    executar_modal(form_copiar);
}
