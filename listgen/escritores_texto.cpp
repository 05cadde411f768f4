/*
 * Writes the plain-text exports: the formatted list, with a ruled and centred title, indented rows
 * and an optional total, and an unformatted list made from two fields of each track row. Each
 * export builds its lines through a produzir function that hands every line to a callback, so the
 * same lines can be collected (linhas, linhas_sem_formatacao) or written. escrever_texto runs the
 * producer twice: first to decide the encoding, then to write. The producer must therefore give
 * the same lines on both passes.
 */
#include "listgen/escritores_texto.h"

#include <QBuffer>

#include "listgen/texto_lista.h"
#include "platform/interacao.h"
#include "platform/texto_arquivo.h"
#include "settings/entradas.h"
#include "tracklist/funcoes.h"

namespace korvan {

namespace {

// Every list line, rule, title and total is indented by these three spaces.
const QString recuo = QStringLiteral("   ");
constexpr int largura_regra = 86;

void processar(interacao* ui) {
    if (ui) ui->processar_eventos();
}

// A text file of lines that "produzir" gives twice: once to choose the encoding, once to write.
void escrever_texto(
    QIODevice& saida,
    const std::function<void(const std::function<void(const QString&)>&)>& produzir) {
    // The first pass only records whether every line fits Windows-1252 and what the first line is.
    // precisa_utf8 chooses the encoding from these before the second pass writes.
    bool cabe = true;
    bool primeira = true;
    QString inicio;
    produzir([&](const QString& linha) {
        if (primeira) inicio = linha;
        primeira = false;
        cabe = cabe && cabe_em_1252(linha);
    });
    saida_texto texto(saida, precisa_utf8(cabe, inicio));
    produzir([&](const QString& linha) { texto.linha(linha); });
}

}  // namespace

formato_exportacao escritor_txt::formato() const {
    return {QStringLiteral("txt"), entrada::gerar_lista_arquivo_txt, entrada::filtro_texto, true};
}

QString escritor_txt::titulo_centralizado(const QString& titulo) {
    const QString t = aparar(titulo);
    // Pads both sides by the same amount: a 20-character title gets 43 - 10 = 33 spaces on each
    // side. A title of 86 or more characters gives k <= 0 and is written trimmed but unpadded.
    const int k = largura_regra / 2 - static_cast<int>(t.size()) / 2;
    if (k <= 0) return t;
    const QString margem(k, QLatin1Char(' '));
    return margem + t + margem;
}

void escritor_txt::produzir(const documento_lista& documento, interacao* ui,
                            const std::function<void(const QString&)>& receber) {
    const QString regra = recuo + QString(largura_regra, QLatin1Char('-'));
    // The file opens with two blank lines, the rule, the centred title, the rule again and one
    // blank line.
    for (const QString& linha : {QString(), QString(), regra,
                                 recuo + titulo_centralizado(documento.titulo), regra, QString()})
        receber(linha);
    for (const QString& linha : documento.linhas) {
        receber(recuo + texto_documento(documento, linha));
        processar(ui);
    }
    const QString total = linha_total(documento);
    // When times are shown, the total follows the rows after one blank line.
    if (!total.isEmpty()) {
        receber(QString());
        receber(recuo + total);
    }
    // Two blank lines close the file.
    receber(QString());
    receber(QString());
}

QStringList escritor_txt::linhas(const documento_lista& documento, interacao* ui) {
    QStringList r;
    produzir(documento, ui, [&](const QString& linha) { r << linha; });
    return r;
}

void escritor_txt::escrever(const documento_lista& documento, QIODevice& saida,
                            interacao* ui) const {
    escrever_texto(saida, [&](const std::function<void(const QString&)>& receber) {
        produzir(documento, ui, receber);
    });
}

namespace {

void produzir_sem_formatacao(const QStringList& linhas_faixa, interacao* ui,
                             const std::function<void(const QString&)>& receber) {
    const QString separador = QStringLiteral(";");
    for (const QString& linha : linhas_faixa) {
        // Each track row gives the fields pegar_campo returns for 1 and 2, split on ';' and joined
        // by ". ".
        receber(pegar_campo(1, separador, linha) + QStringLiteral(". ") +
                pegar_campo(2, separador, linha));
        processar(ui);
    }
}

}  // namespace

QStringList linhas_sem_formatacao(const QStringList& linhas_faixa, interacao* ui) {
    QStringList r;
    r.reserve(linhas_faixa.size());
    produzir_sem_formatacao(linhas_faixa, ui, [&](const QString& linha) { r << linha; });
    return r;
}

formato_exportacao formato_sem_formatacao() {
    // Unlike escritor_txt's format, this one has com_aguarde false, so no waiting window is shown.
    return {QStringLiteral("txt"), entrada::gerar_lista_arquivo_txt, entrada::filtro_texto, false};
}

void escrever_sem_formatacao(const QStringList& linhas_faixa, QIODevice& saida, interacao* ui) {
    escrever_texto(saida, [&](const std::function<void(const QString&)>& receber) {
        produzir_sem_formatacao(linhas_faixa, ui, receber);
    });
}

// Mirrors escritor_lista::gerar: the output goes into a QBuffer over the returned byte array.
QByteArray gerar_sem_formatacao(const QStringList& linhas_faixa, interacao* ui) {
    QByteArray bytes;
    QBuffer saida(&bytes);
    saida.open(QIODevice::WriteOnly);
    escrever_sem_formatacao(linhas_faixa, saida, ui);
    return bytes;
}

}  // namespace korvan
