#include "listgen/pdf/informacao_pdf.h"

#include <exception>
#include <memory>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include "platform/erro.h"

namespace korvan {

namespace {

QPDFObjectHandle texto_pdf(const QString& texto) {
    return QPDFObjectHandle::newUnicodeString(texto.toStdString());
}

}  // namespace

QByteArray definir_informacao_pdf(const QByteArray& pdf, const informacao_pdf& informacao) {
    try {
        QPDF documento;
        documento.processMemoryFile("lista.pdf", pdf.constData(), static_cast<size_t>(pdf.size()));
        QPDFObjectHandle trailer = documento.getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        if (!info.isDictionary()) {
            info = documento.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        info.replaceKey("/Title", texto_pdf(informacao.titulo));
        info.replaceKey("/Author", texto_pdf(informacao.autor));
        info.replaceKey("/Creator", texto_pdf(informacao.criador));

        QPDFWriter escritor(documento);
        escritor.setOutputMemory();
        escritor.write();
        const std::shared_ptr<Buffer> saida = escritor.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(saida->getBuffer()),
                          static_cast<qsizetype>(saida->getSize()));
    } catch (const std::exception& e) {
        throw erro_korvan(QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace korvan
