// The command line's PDF module: the list writer behind the functions of cli/modulo_pdf.h.
#include "cli/modulo_pdf.h"

#include <QGuiApplication>
#include <exception>

#include "listgen/pdf/escritor_pdf.h"
#include "platform/erro.h"

namespace {

QCoreApplication* criar_aplicacao(int& argc, char** argv) {
    // The command shows nothing, and a terminal or a script may have no display to offer: a
    // platform without windows. It must still see the system's fonts, which Windows's offscreen
    // platform does not (its text would come out as boxes); the minimal one does when asked.
#ifdef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", "minimal:enable_fonts");
#else
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    return new QGuiApplication(argc, argv);
}

QString escrever(const korvan::tabela_traducao& lerid, const korvan::documento_lista& documento,
                 QIODevice& saida) {
    try {
        korvan::escritor_pdf(lerid).escrever(documento, saida, nullptr);
        return {};
    } catch (const korvan::erro_korvan& e) {
        return e.texto();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    }
}

const korvan::modulo_pdf funcoes{criar_aplicacao, escrever};

}  // namespace

extern "C" Q_DECL_EXPORT const korvan::modulo_pdf* korvan_modulo_pdf_1() {
    return &funcoes;
}
