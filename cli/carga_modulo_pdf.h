#pragma once
// The command line's side of its PDF module (cli/modulo_pdf.h): finding and loading it, the
// application a list command runs in, and the list writer that hands its document to the module.

#include <QCoreApplication>
#include <QString>
#include <memory>

#include "cli/modulo_pdf.h"
#include "listgen/escritor_lista.h"

namespace korvan {

class carga_modulo_pdf {
  public:
    // Loads the module from beside the program, else from the installation's folder of the
    // program's libraries. A module already loaded is the same one again.
    carga_modulo_pdf();

    // Its functions; nullptr when it could not be loaded, erro() saying why.
    const modulo_pdf* funcoes() const { return funcoes_; }
    const QString& erro() const { return erro_; }

  private:
    const modulo_pdf* funcoes_ = nullptr;
    QString erro_;
};

// The application of a list command: the module's GUI application, or a plain one when the
// module is missing (only a PDF needs it, and tells why it cannot be made). The toolkit keeps
// "argc" by reference: it must outlive the application.
std::unique_ptr<QCoreApplication> criar_aplicacao_lista(int& argc, char** argv);

class escritor_pdf_modulo : public escritor_lista {
  public:
    explicit escritor_pdf_modulo(const tabela_traducao& lerid) : lerid_(lerid) {}

    formato_exportacao formato() const override { return formato_pdf(); }
    // Raises erro_korvan when the module is missing or the PDF cannot be made.
    void escrever(const documento_lista& documento, QIODevice& saida, interacao* ui) const override;

  private:
    const tabela_traducao& lerid_;
};

}  // namespace korvan
