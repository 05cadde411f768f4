#include "app/ui_inicio.h"

#include <QApplication>
#include <QMessageBox>

#include "app/frm_principal.h"
#include "platform/arquivo_ini.h"
#include "platform/erro.h"
#include "platform/ui_interacao_qt.h"
#include "settings/frm_splash.h"
#include "settings/idioma.h"

namespace {

const QString versao_programa = QStringLiteral("1.0.0.0");

}  // namespace

textos_splash ler_textos_splash(const QString& arquivo_idioma) {
    const arquivo_ini idioma(arquivo_idioma);
    const QString secao = QStringLiteral("splash");
    textos_splash textos{idioma.ler_texto(secao, QStringLiteral("versao")),
                         idioma.ler_texto(secao, QStringLiteral("loading"))};
    try {
        textos.versao = formatar_texto(textos.versao, {versao_programa});
    } catch (const erro_korvan&) {
        // A version line whose placeholders do not fit is shown as it stands.
    }
    return textos;
}

int executar_korvan(QApplication& aplicacao) {
    const QString idioma = arquivo_idioma();
    if (idioma == idioma_nao_encontrado) {
        QMessageBox::warning(nullptr, titulo_programa,
                             QStringLiteral("Não foi encontrado o arquivo de idioma!\r\n"
                                            "Not found file language!"));
        return 1;
    }
    QApplication::setApplicationName(titulo_programa);

    const textos_splash textos = ler_textos_splash(idioma);
    auto* form_splash = new Tform_splash(textos.versao, textos.loading);
    form_splash->show();
    form_splash->repaint();
    QApplication::processEvents();

    interacao_qt ui;
    Tform_principal_korvan form_principal_korvan(ui, QApplication::arguments().value(1));
    ui.definir_janela_principal(&form_principal_korvan);

    form_splash->hide();
    delete form_splash;

    form_principal_korvan.show();
    return aplicacao.exec();
}
