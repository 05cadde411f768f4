#include "app/ui_inicio.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>

#include "app/frm_principal.h"
#include "app/ui_traducao_qt.h"
#include "platform/arquivo_ini.h"
#include "platform/erro.h"
#include "platform/preparo_inicio.h"
#include "settings/frm_splash.h"
#include "settings/idioma.h"
#include "settings/sobre.h"
#include "settings/ui_logotipo.h"
#include "widgets/estilo_programa.h"
#include "widgets/ui_interacao_qt.h"

using namespace korvan;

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

namespace {

// The icon installed with the program, as the desktop shows it in its menus, wins over our drawing.
void usar_icone_do_tema() {
    const QIcon tema = QIcon::fromTheme(QStringLiteral("com.talvenix.korvan_mp3"));
    if (!tema.isNull()) QApplication::setWindowIcon(tema);
}

}  // namespace

int executar_korvan(QApplication& aplicacao, tarefa_antecipada& fontes) {
    // Connected while the settings are read and the splash is drawn: the first window waits for it.
    const tarefa_antecipada barramento(ligar_barramento_sessao);
    QString idioma;
    try {
        idioma = arquivo_idioma();
    } catch (const erro_korvan& erro) {
        // The settings file could not be written before any window exists: say why and stop.
        QMessageBox::critical(nullptr, titulo_programa, erro.texto());
        return 1;
    }
    if (idioma == idioma_nao_encontrado) {
        QMessageBox::warning(nullptr, titulo_programa,
                             QStringLiteral("Não foi encontrado o arquivo de idioma!\r\n"
                                            "Not found file language!"));
        return 1;
    }
    QApplication::setApplicationName(titulo_programa);
    // The desktop matches the windows to the menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.talvenix.korvan_mp3"));
    instalar_traducao_qt(localidade_idioma(idioma));
    QApplication::setStyle(novo_estilo_programa());

    const textos_splash textos = ler_textos_splash(idioma);
    fontes.esperar();
    auto* form_splash = new Tform_splash(textos.versao, textos.loading);
    form_splash->show();
    form_splash->repaint();
    QApplication::processEvents();
    // Our own drawing until the main window is up: asking the desktop theme walks its folders and
    // made the start visibly slower. Every window created after this sends its pixels to the
    // display: the splash, without a taskbar entry, goes without, and the size is a taskbar's.
    QApplication::setWindowIcon(QIcon(desenhar_logotipo(128)));

    interacao_qt ui;
    Tform_principal_korvan form_principal_korvan(ui, QApplication::arguments().value(1));
    ui.definir_janela_principal(&form_principal_korvan);

    form_splash->hide();
    delete form_splash;

    form_principal_korvan.show();
    QTimer::singleShot(0, &form_principal_korvan, [] { usar_icone_do_tema(); });
    return aplicacao.exec();
}
