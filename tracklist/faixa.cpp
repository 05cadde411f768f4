#include "tracklist/faixa.h"

#include "tracklist/funcoes.h"

namespace korvan {

QString campo_da_faixa(const QString& linha, campo_faixa campo) {
    // Every file and title is read through here, once per row of a large project: a row without
    // line breaks (as rows are) is cut at its separators directly, with the same result.
    const QChar separador = separador_campos.front();
    if (linha.contains(QLatin1Char('\n')) || linha.contains(QLatin1Char('\r')))
        return pegar_campo(static_cast<int>(campo), separador_campos, linha);
    qsizetype inicio = 0;
    for (int n = 1; n < static_cast<int>(campo); ++n) {
        const qsizetype corte = linha.indexOf(separador, inicio);
        if (corte < 0) return QString();
        inicio = corte + 1;
    }
    const qsizetype fim = linha.indexOf(separador, inicio);
    return linha.mid(inicio, fim < 0 ? -1 : fim - inicio);
}

QString montar_linha_faixa(int indice, const QString& caminho) {
    return QStringList{completar_zeros(indice + 1, 3), titulo_arquivo(caminho),
                       formatar_tamanho(tamanho_arquivo(caminho)), caminho}
        .join(separador_campos);
}

QString numerar_linha(const QString& linha, int indice) {
    const qsizetype corte = linha.indexOf(separador_campos);
    const QString numero = completar_zeros(indice + 1, 3);
    // The same text, not a new one, when the number is already right: undo snapshots share it.
    if (corte == numero.size() && linha.startsWith(numero)) return linha;
    return corte < 0 ? numero : numero + linha.mid(corte);
}

QString trocar_titulo(const QString& linha, const QString& titulo) {
    return QStringList{campo_da_faixa(linha, campo_faixa::numero), titulo,
                       campo_da_faixa(linha, campo_faixa::tamanho),
                       campo_da_faixa(linha, campo_faixa::caminho)}
        .join(separador_campos);
}

qint64 tamanho_da_faixa(const QString& linha) {
    return tamanho_arquivo(campo_da_faixa(linha, campo_faixa::caminho));
}

long double tamanho_total_projeto(const QStringList& linhas) {
    long double total = 0;
    for (const QString& linha : linhas) total += tamanho_da_faixa(linha);
    return total;
}

}  // namespace korvan
