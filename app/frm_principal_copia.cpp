// The copy command: every track is checked before the copy window may open.
#include <QCoreApplication>
#include <QListWidget>

#include "app/frm_principal.h"
#include "app/ui_acoes_edicao.h"
#include "copy/frm_copiall.h"
#include "copy/registro_gravacao.h"
#include "copy/verificacao.h"
#include "platform/interacao.h"
#include "settings/configuracao.h"
#include "tracklist/faixa.h"
#include "tracklist/funcoes.h"

using namespace korvan;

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
    acoes_texto->usar_em(form_copiar.pasta_criada);
    executar_modal(form_copiar);
}

void Tform_principal_korvan::avisar_gravacoes_interrompidas() {
    const QStringList avisos = korvan::avisos_gravacoes_interrompidas(pasta_estado(), lerid_);
    if (!avisos.isEmpty())
        ui_.mensagem(avisos.join(QStringLiteral("\n\n")), icone_mensagem::aviso, botao_ok);
}
