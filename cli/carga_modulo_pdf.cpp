#include "cli/carga_modulo_pdf.h"

#include <QLibrary>
#include <QStringList>

#include "platform/caminhos.h"
#include "platform/erro.h"
#include "settings/configuracao.h"

// Where an installation puts the module, relative to the program's folder.
#ifndef KORVAN_MODULOS_RELATIVO
#define KORVAN_MODULOS_RELATIVO "../lib/korvan-mp3"
#endif

namespace korvan {

namespace {

// Only these two places: a module is code run with the user's rights, so it is never looked for
// along a search path or in the working folder.
QStringList lugares_do_modulo() {
    const QString programa = pasta_programa();
    return {programa + QLatin1String(nome_modulo_pdf),
            com_separador(programa + QStringLiteral(KORVAN_MODULOS_RELATIVO)) +
                QLatin1String(nome_modulo_pdf)};
}

}  // namespace

carga_modulo_pdf::carga_modulo_pdf() {
    QStringList falhas;
    for (const QString& lugar : lugares_do_modulo()) {
        QLibrary modulo(lugar);
        const auto funcao = reinterpret_cast<funcao_modulo_pdf>(modulo.resolve(simbolo_modulo_pdf));
        if (funcao != nullptr && (funcoes_ = funcao()) != nullptr) return;
        falhas << modulo.errorString();
    }
    erro_ =
        QStringLiteral("The PDF writer could not be loaded: ") + falhas.join(QStringLiteral("; "));
}

std::unique_ptr<QCoreApplication> criar_aplicacao_lista(int& argc, char** argv) {
    const carga_modulo_pdf modulo;
    if (modulo.funcoes() != nullptr)
        return std::unique_ptr<QCoreApplication>(modulo.funcoes()->criar_aplicacao(argc, argv));
    return std::make_unique<QCoreApplication>(argc, argv);
}

void escritor_pdf_modulo::escrever(const documento_lista& documento, QIODevice& saida,
                                   interacao*) const {
    const carga_modulo_pdf modulo;
    if (modulo.funcoes() == nullptr) throw erro_korvan(modulo.erro());
    const QString erro = modulo.funcoes()->escrever(lerid_, documento, saida);
    if (!erro.isEmpty()) throw erro_korvan(erro);
}

}  // namespace korvan
