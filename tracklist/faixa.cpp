#include "tracklist/faixa.h"

#include "tracklist/funcoes.h"

QString campo_da_faixa(const QString& linha, campo_faixa campo) {
    return pegar_campo(static_cast<int>(campo), separador_campos, linha);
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

long double tamanho_total_projeto(const QStringList& linhas) {
    long double total = 0;
    for (const QString& linha : linhas)
        total += tamanho_arquivo(campo_da_faixa(linha, campo_faixa::caminho));
    return total;
}
