// The main window's handlers for the project file, help and about.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "app/frm_principal.h"
#include "platform/erro.h"
#include "platform/interacao.h"
#include "settings/ajuda.h"
#include "settings/frm_sobre.h"
#include "settings/idioma.h"
#include "settings/lembrancas.h"

using namespace korvan;

void Tform_principal_korvan::novo_arqExecute() {
    projeto_.perguntar_salvar();
}

void Tform_principal_korvan::abrir_arquivoExecute() {
    const QString caminho = ui_.escolher_arquivo_abrir(projeto_.pedido_abrir());
    if (!caminho.isEmpty()) abrir_projeto_escolhido(caminho);
}

void Tform_principal_korvan::abrir_projeto_escolhido(const QString& caminho) {
    // A file that is not a project leaves the open one as it is, so it is read before the
    // unsaved-changes question.
    const std::optional<QStringList> linhas = projeto_.ler_projeto(caminho);
    if (!linhas || !projeto_.perguntar_salvar()) return;
    projeto_.abrir_linhas(caminho, *linhas);
}

void Tform_principal_korvan::preencher_recentes() {
    menu_recentes->clear();
    const QStringList recentes = ler_projetos_recentes();
    for (int i = 0; i < recentes.size(); ++i) {
        const QString& caminho = recentes.at(i);
        // "&1" ... "&8": the number is the menu's key for the project.
        QString nome = QFileInfo(caminho).fileName();
        nome.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* acao = menu_recentes->addAction(QStringLiteral("&%1  ").arg(i + 1) + nome);
        acao->setToolTip(QDir::toNativeSeparators(caminho));
        acao->setStatusTip(QDir::toNativeSeparators(caminho));
        connect(acao, &QAction::triggered, this, [this, caminho] {
            // A project that is gone is said so once and no longer offered.
            if (!QFileInfo(caminho).isFile()) {
                projeto_.ler_projeto(caminho);
                try {
                    esquecer_projeto_recente(caminho);
                } catch (const erro_korvan&) {
                    // It is offered again next time, and said so again.
                }
                return;
            }
            abrir_projeto_escolhido(caminho);
        });
    }
    menu_recentes->setEnabled(!recentes.isEmpty());
}

void Tform_principal_korvan::salvarExecute() {
    if (projeto_.arquivo_aberto().isEmpty()) {
        salvar_arquivo_comoExecute();
    } else {
        projeto_.salvar_projeto(projeto_.arquivo_aberto(), true);
    }
}

void Tform_principal_korvan::salvar_arquivo_comoExecute() {
    const QString caminho = ui_.escolher_arquivo_salvar(projeto_.pedido_salvar());
    if (!caminho.isEmpty()) projeto_.salvar_projeto(caminho, true);
}

void Tform_principal_korvan::Sair1Click() {
    close();
}

void Tform_principal_korvan::Ajuda2Click() {
    abrir_ajuda(ui_, arquivo_ajuda(arquivo_idioma()));
}

void Tform_principal_korvan::Sobre1Click() {
    Tform_sobre form_sobre(lerid_, this);
    executar_modal(form_sobre);
}
