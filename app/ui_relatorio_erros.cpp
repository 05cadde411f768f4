#include "app/ui_relatorio_erros.h"

#include <QMessageBox>

#include "platform/erro.h"
#include "platform/interacao.h"
#include "widgets/frm_loading.h"

using namespace korvan;

QString texto_do_erro(const std::exception_ptr& erro) {
    try {
        std::rethrow_exception(erro);
    } catch (const erro_korvan& e) {
        return e.texto();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Ocorreu um erro inesperado.\nAn unexpected error occurred.");
    }
}

void caixa_erro(const QString& texto) {
    QMessageBox caixa(QMessageBox::Critical, titulo_programa, texto, QMessageBox::Ok,
                      QApplication::activeWindow());
    caixa.exec();
}

aplicacao_korvan::aplicacao_korvan(int& argc, char** argv)
    : QApplication(argc, argv), mostrar_erro(caixa_erro) {}

bool aplicacao_korvan::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        relatar(texto_do_erro(std::current_exception()));
    }
    return false;
}

void aplicacao_korvan::relatar(const QString& texto) {
    // An operation that failed half-way may have left the waiting window up, and with it every
    // other window disabled: the program would look alive but take no input.
    fechar_janelas_aguarde();
    // A handler that keeps failing (a paint handler, say) would otherwise stack one box on top
    // of the other, each from the event loop of the one below.
    if (relatando_) {
        qWarning("%s", qUtf8Printable(texto));
        return;
    }
    relatando_ = true;
    try {
        if (mostrar_erro) mostrar_erro(texto);
    } catch (...) {
        qWarning("%s", qUtf8Printable(texto));
    }
    relatando_ = false;
}
