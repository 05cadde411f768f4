#include "listgen/pdf/informacao_pdf.h"

#include <QIODevice>
#include <exception>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include "platform/erro.h"

namespace korvan {

namespace {

QPDFObjectHandle texto_pdf(const QString& texto) {
    return QPDFObjectHandle::newUnicodeString(texto.toStdString());
}

// qpdf's output handed to a Qt device as it is made.
class saida_qt : public Pipeline {
  public:
    explicit saida_qt(QIODevice& saida) : Pipeline("korvan", nullptr), saida_(saida) {}
    void write(unsigned char const* dados, size_t tamanho) override {
        saida_.write(reinterpret_cast<const char*>(dados), static_cast<qint64>(tamanho));
    }
    void finish() override {}

  private:
    QIODevice& saida_;
};

}  // namespace

void definir_informacao_pdf(const QString& origem, QIODevice& saida,
                            const informacao_pdf& informacao) {
    try {
        QPDF documento;
        // qpdf takes UTF-8 names on every system.
        documento.processFile(origem.toUtf8().constData());
        QPDFObjectHandle trailer = documento.getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        if (!info.isDictionary()) {
            info = documento.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        info.replaceKey("/Title", texto_pdf(informacao.titulo));
        info.replaceKey("/Author", texto_pdf(informacao.autor));
        info.replaceKey("/Creator", texto_pdf(informacao.criador));

        saida_qt destino(saida);
        QPDFWriter escritor(documento);
        escritor.setOutputPipeline(&destino);
        escritor.write();
    } catch (const std::exception& e) {
        throw erro_korvan(QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace korvan
