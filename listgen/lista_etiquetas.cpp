/*
 * Builds the generated list for a first generation, taking artist and title from a track's tags
 * when its file has them and from its title otherwise, and sorts both kinds of row together
 * through ordenar_linhas. gerar_lista_etiquetas drives the whole run: it reads the tags under the
 * caller's waiting window, returns early if the user stopped the reading, collects playing times
 * when asked, generates the rows, and checks the stop request once more at the end.
 */
#include "listgen/lista_etiquetas.h"

#include "listgen/texto_lista.h"
#include "platform/interacao.h"
#include "settings/entradas.h"
#include "settings/idioma.h"
#include "tracklist/funcoes.h"

namespace korvan {

namespace {

const QString ponto_virgula = QStringLiteral(";");

}  // namespace

campos_lista extrair_campos_etiquetas(const QString& faixa, const etiquetas_faixa& etiquetas,
                                      const opcoes_lista& opcoes) {
    // The whole row is rebuilt as "track;artist;title" so the terms are removed the same way as
    // from a source row, and campos_da_linha then splits it at ";" again.
    const QString r =
        remover_termos(faixa + ponto_virgula + etiquetas.artista + ponto_virgula + etiquetas.titulo,
                       opcoes.lista_remover);
    campos_lista c = campos_da_linha(r);
    ajustar_campos(c, opcoes);
    return c;
}

QStringList gerar_linhas_lista_etiquetas(const QStringList& linhas_origem,
                                         const QVector<etiquetas_faixa>& etiquetas,
                                         const opcoes_lista& opcoes, interacao* ui) {
    const QString delimitador = aparar(opcoes.delimitador_musica);
    QVector<campos_lista> campos;
    campos.reserve(linhas_origem.size());
    for (int i = 0; i < linhas_origem.size(); ++i) {
        const QString& linha = linhas_origem.at(i);
        // Rows and tags pair by index. A row past the end of etiquetas, or one whose file has no
        // tags, falls back to the split at the delimiter.
        if (i < etiquetas.size() && etiquetas.at(i).tem_etiquetas()) {
            // Only the track field of the source row is kept; the tags supply artist and title.
            campos << extrair_campos_etiquetas(pegar_campo(1, ponto_virgula, linha),
                                               etiquetas.at(i), opcoes);
        } else {
            campos << extrair_campos(linha, delimitador, opcoes);
        }
        if (ui) ui->processar_eventos();
    }
    return ordenar_linhas(std::move(campos), opcoes, ui);
}

geracao_etiquetas gerar_lista_etiquetas(const QStringList& linhas_faixa, const opcoes_lista& opcoes,
                                        interacao& ui, const tabela_traducao& lerid,
                                        bool com_duracoes) {
    ui.mudar_aguarde(lerid(entrada::etiquetas_lendo));
    ui.oferecer_parada(lerid(entrada::copia_parar));
    const leitura_etiquetas leitura =
        ler_etiquetas_faixas(caminhos_das_faixas(linhas_faixa), ui, com_duracoes);
    geracao_etiquetas geracao;
    geracao.interrompida = leitura.interrompida;
    // A stopped reading returns with no rows, no unreadable count and no playing times.
    if (leitura.interrompida) return geracao;
    geracao.ilegiveis = leitura.ilegiveis;
    if (com_duracoes) geracao.duracoes = duracoes_por_faixa(linhas_faixa, leitura.faixas);
    geracao.linhas = gerar_linhas_lista_etiquetas(linhas_origem_faixas(linhas_faixa),
                                                  leitura.faixas, opcoes, &ui);
    // The stop button stays up while the rows are made: a press then is honoured too.
    if (ui.parada_pedida()) return geracao_etiquetas{{}, 0, true, {}};
    return geracao;
}

QString mensagem_etiquetas_ilegiveis(const tabela_traducao& lerid, int ilegiveis) {
    return lerid.formatar_ou_juntar(entrada::etiquetas_ilegiveis, {ilegiveis});
}

}  // namespace korvan
