#include "listgen/escritores_texto.h"

#include "listgen/texto_lista.h"
#include "platform/interacao.h"
#include "platform/texto_arquivo.h"
#include "settings/entradas.h"
#include "tracklist/funcoes.h"

namespace korvan {

namespace {

const QString recuo = QStringLiteral("   ");
constexpr int largura_regra = 86;

void processar(interacao* ui) {
    if (ui) ui->processar_eventos();
}

QByteArray arquivo_texto(const QStringList& linhas) {
    return codificar_texto(juntar_linhas(linhas));
}

}  // namespace

formato_exportacao escritor_txt::formato() const {
    return {QStringLiteral("txt"), entrada::gerar_lista_arquivo_txt, entrada::filtro_texto, true};
}

QString escritor_txt::titulo_centralizado(const QString& titulo) {
    const QString t = aparar(titulo);
    const int k = largura_regra / 2 - static_cast<int>(t.size()) / 2;
    if (k <= 0) return t;
    const QString margem(k, QLatin1Char(' '));
    return margem + t + margem;
}

QStringList escritor_txt::linhas(const documento_lista& documento, interacao* ui) {
    const QString regra = recuo + QString(largura_regra, QLatin1Char('-'));
    QStringList r;
    r.reserve(documento.linhas.size() + 8);
    r << QString() << QString() << regra << recuo + titulo_centralizado(documento.titulo) << regra
      << QString();
    for (const QString& linha : documento.linhas) {
        r << recuo + texto_documento(documento, linha);
        processar(ui);
    }
    const QString total = linha_total(documento);
    if (!total.isEmpty()) r << QString() << recuo + total;
    r << QString() << QString();
    return r;
}

QByteArray escritor_txt::gerar(const documento_lista& documento, interacao* ui) const {
    return arquivo_texto(linhas(documento, ui));
}

QStringList linhas_sem_formatacao(const QStringList& linhas_faixa, interacao* ui) {
    const QString separador = QStringLiteral(";");
    QStringList r;
    r.reserve(linhas_faixa.size());
    for (const QString& linha : linhas_faixa) {
        r << pegar_campo(1, separador, linha) + QStringLiteral(". ") +
                 pegar_campo(2, separador, linha);
        processar(ui);
    }
    return r;
}

formato_exportacao formato_sem_formatacao() {
    return {QStringLiteral("txt"), entrada::gerar_lista_arquivo_txt, entrada::filtro_texto, false};
}

QByteArray gerar_sem_formatacao(const QStringList& linhas_faixa, interacao* ui) {
    return arquivo_texto(linhas_sem_formatacao(linhas_faixa, ui));
}

}  // namespace korvan
