#include "listgen/gerar_lista.h"

#include <QCollator>
#include <algorithm>
#include <utility>
#include <vector>

#include "listgen/texto_lista.h"
#include "platform/interacao.h"
#include "tracklist/funcoes.h"

namespace korvan {

namespace {

const QString ponto_virgula = QStringLiteral(";");

void processar(interacao* ui) {
    if (ui) ui->processar_eventos();
}

// The sort row of the key: the three fields joined by ";" in the order of the key.
QString linha_ordenacao(const campos_lista& c, int chave) {
    switch (chave) {
        case ordenar_artista:
            return c.artista + ponto_virgula + c.musica + ponto_virgula + c.faixa;
        case ordenar_musica:
            return c.musica + ponto_virgula + c.artista + ponto_virgula + c.faixa;
        default:
            return c.faixa + ponto_virgula + c.artista + ponto_virgula + c.musica;
    }
}

// The delimiter as typed when the text holds it, so that " - " leaves "AC-DC" whole; the trimmed
// one otherwise. A delimiter of blanks only stays empty and never matches.
QString delimitador_do_texto(const QString& texto, const QString& aparado,
                             const QString& digitado) {
    if (aparado.isEmpty() || digitado == aparado) return aparado;
    return texto.contains(digitado, Qt::CaseInsensitive) ? digitado : aparado;
}

}  // namespace

campos_lista campos_da_linha(const linha_lista& linha) {
    return {pegar_campo(1, ponto_virgula, linha), pegar_campo(2, ponto_virgula, linha),
            pegar_campo(3, ponto_virgula, linha)};
}

linha_lista montar_linha_lista(const campos_lista& campos) {
    return campos.faixa + ponto_virgula + campos.artista + ponto_virgula + campos.musica;
}

QStringList linhas_origem_faixas(const QStringList& linhas_faixa) {
    QStringList origem;
    origem.reserve(linhas_faixa.size());
    for (const QString& linha : linhas_faixa) {
        origem << pegar_campo(1, ponto_virgula, linha) + ponto_virgula +
                      pegar_campo(2, ponto_virgula, linha);
    }
    return origem;
}

QStringList linhas_origem_lista(const QStringList& linhas, const QString& delimitador) {
    QStringList origem;
    origem.reserve(linhas.size());
    for (const QString& linha : linhas) {
        const campos_lista c = campos_da_linha(linha);
        origem << c.faixa + ponto_virgula + c.artista + delimitador + c.musica;
    }
    return origem;
}

campos_lista extrair_campos(const QString& linha_origem, const QString& delimitador,
                            const opcoes_lista& opcoes) {
    const QString r = remover_termos(linha_origem, opcoes.lista_remover);
    const QString texto = remover_numeros_iniciais(pegar_campo(2, ponto_virgula, r));
    const QString d = delimitador_do_texto(texto, delimitador, opcoes.delimitador_musica);
    campos_lista c{pegar_campo(1, ponto_virgula, r), pegar_campo(1, d, texto),
                   pegar_campo(2, d, texto)};
    ajustar_campos(c, opcoes);
    return c;
}

void ajustar_campos(campos_lista& c, const opcoes_lista& opcoes) {
    c.musica = aparar(c.musica);
    if (opcoes.remove_artista) c.artista = remover_numeros_iniciais(c.artista);
    if (opcoes.remove_musicas) c.musica = remover_numeros_iniciais(c.musica);
    if (opcoes.formata_artista) c.artista = formatar_caixa(c.artista, opcoes.tipo_artista);
    if (opcoes.formata_musica) c.musica = formatar_caixa(c.musica, opcoes.tipo_musica);
}

QStringList ordenar_linhas(QVector<campos_lista> campos, const opcoes_lista& opcoes,
                           interacao* ui) {
    QCollator colacao;
    colacao.setCaseSensitivity(Qt::CaseInsensitive);
    // The collator of the C and POSIX locales (cron, ssh, containers) ignores the flag above:
    // folded texts sort without regard to case in every locale.
    struct chave {
        QCollatorSortKey ordem;
        int indice;
    };
    std::vector<chave> chaves;
    chaves.reserve(campos.size());
    for (int i = 0; i < campos.size(); ++i) {
        chaves.push_back(
            {colacao.sortKey(linha_ordenacao(campos.at(i), opcoes.ordenar_por).toCaseFolded()), i});
        processar(ui);
    }
    // Stable, so rows that compare equal keep their order and descending is exactly the reverse.
    std::stable_sort(chaves.begin(), chaves.end(),
                     [](const chave& a, const chave& b) { return a.ordem.compare(b.ordem) < 0; });
    if (opcoes.na_ordem == ordem_decrescente) std::reverse(chaves.begin(), chaves.end());
    // The keys go before the rows are made: a long list never holds both.
    std::vector<int> ordem;
    ordem.reserve(chaves.size());
    for (const chave& k : chaves) ordem.push_back(k.indice);
    std::vector<chave>().swap(chaves);
    QStringList linhas;
    linhas.reserve(campos.size());
    for (const int i : ordem) {
        linhas << montar_linha_lista(campos.at(i));
        campos[i] = campos_lista();
        processar(ui);
    }
    return linhas;
}

QStringList gerar_linhas_lista(QStringList linhas_origem, const opcoes_lista& opcoes,
                               interacao* ui) {
    const QString delimitador = aparar(opcoes.delimitador_musica);
    QVector<campos_lista> campos;
    campos.reserve(linhas_origem.size());
    for (const QString& linha : std::as_const(linhas_origem)) {
        campos << extrair_campos(linha, delimitador, opcoes);
        processar(ui);
    }
    linhas_origem = QStringList();
    return ordenar_linhas(std::move(campos), opcoes, ui);
}

}  // namespace korvan
