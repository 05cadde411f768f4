/*
 * gerar collects a writer's whole output in memory by pointing escrever at a QBuffer over the
 * returned bytes.
 */
#include "listgen/escritor_lista.h"

#include <QBuffer>

namespace korvan {

formato_exportacao formato_pdf() {
    return {QStringLiteral("pdf"), entrada::gerar_lista_arquivo_pdf, entrada::filtro_pdf, true};
}

QByteArray escritor_lista::gerar(const documento_lista& documento, interacao* ui) const {
    QByteArray bytes;
    QBuffer saida(&bytes);
    saida.open(QIODevice::WriteOnly);
    escrever(documento, saida, ui);
    return bytes;
}

}  // namespace korvan
