/*
 * Answers the copy's disk questions by passing each to the system's medium, trimming blanks and
 * control characters off the path first for the volume queries. avaliar_espaco combines these: it
 * adds up each source's size rounded up to the destination's allocation unit and sets the sum
 * against the volume's free space.
 */
#include "copy/disco.h"

#include <QFileInfo>
#include <algorithm>

#include "platform/meio.h"
#include "tracklist/faixa.h"

namespace korvan {

namespace {

// The path without the characters of code 32 or less at either end.
QString sem_brancos_nas_pontas(const QString& texto) {
    // A path of only blanks trims to an empty string.
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= 32) ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= 32) --fim;
    return texto.mid(inicio, fim - inicio);
}

}  // namespace

bool arquivo_em_uso(const QString& caminho) {
    return meio_do_sistema().em_uso(caminho);
}

bool arquivo_legivel(const QString& caminho) {
    return meio_do_sistema().legivel(caminho);
}

qint64 espaco_livre(const QString& caminho) {
    return meio_do_sistema().espaco_livre(sem_brancos_nas_pontas(caminho));
}

bool tamanho_informado(const QString& caminho) {
    return meio_do_sistema().tamanho_informado(sem_brancos_nas_pontas(caminho));
}

bool arquivo_comum(const QString& caminho) {
    const std::optional<ficha_arquivo> ficha = meio_do_sistema().ficha(caminho, nullptr);
    // A path the medium cannot describe counts as not regular.
    return ficha && ficha->comum;
}

qint64 unidade_alocacao(const QString& caminho) {
    return meio_do_sistema().unidade_alocacao(sem_brancos_nas_pontas(caminho));
}

qint64 espaco_ocupado(qint64 tamanho, qint64 unidade) {
    // Unknown unit: the plain size is used; a negative size, such as a known -1, counts as 0.
    if (unidade <= 0 || tamanho <= 0) return std::max<qint64>(tamanho, 0);
    // Rounds up to whole units: 5000 bytes on 4096-byte units gives (5000+4095)/4096 = 2 units, so
    // 8192.
    return (tamanho + unidade - 1) / unidade * unidade;
}

std::optional<quint64> dispositivo_de(const QString& caminho) {
    return meio_do_sistema().dispositivo_de(caminho);
}

bool remocao_de_aberto_sem_rastro(const QString& pasta) {
    return meio_do_sistema().remocao_de_aberto_sem_rastro(pasta);
}

qint64 tamanho_da_origem(const QString& caminho, int faixa, const tamanhos_conhecidos& conhecidos) {
    // A known -1 passes through here and counts as 0 in espaco_ocupado.
    if (faixa >= 0 && faixa < conhecidos.size()) return conhecidos.at(faixa);
    return QFileInfo(caminho).size();
}

avaliacao_espaco avaliar_espaco(const QStringList& faixas, const QString& destino,
                                const tamanhos_conhecidos& conhecidos) {
    avaliacao_espaco a;
    if (!tamanho_informado(destino)) {
        // Returns before any size is added, so cabe() is true whatever was asked.
        a.conhecido = false;
        return a;
    }
    const qint64 unidade = unidade_alocacao(destino);
    const tamanhos_conhecidos& alinhados =
        conhecidos.size() == faixas.size() ? conhecidos : tamanhos_conhecidos();
    for (int i = 0; i < faixas.size(); ++i) {
        const QString caminho = campo_da_faixa(faixas.at(i), campo_faixa::caminho);
        a.necessario += espaco_ocupado(tamanho_da_origem(caminho, i, alinhados), unidade);
    }
    a.livre = espaco_livre(destino);
    return a;
}

}  // namespace korvan
