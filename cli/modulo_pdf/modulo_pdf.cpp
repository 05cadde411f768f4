// The command line's PDF module: the list writer behind the functions of cli/modulo_pdf.h.
#include "cli/modulo_pdf.h"

#include <QGuiApplication>
#include <exception>

#include "listgen/pdf/escritor_pdf.h"
#include "platform/erro.h"

namespace {

QCoreApplication* criar_aplicacao(int& argc, char** argv) {
    // A terminal or a script has no display to offer, and the command shows nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
