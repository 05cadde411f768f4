/*
 * Turns the tag reader's results into playing times keyed by track number and formats them for
 * display. ler_duracoes sets the waiting text and stop button, reads the tags of the track files,
 * and hands the results to duracoes_por_faixa, which pairs them with the track rows by position.
 */
#include "listgen/duracoes.h"

#include <algorithm>

#include "platform/interacao.h"
#include "settings/entradas.h"
#include "settings/idioma.h"
#include "tracklist/faixa.h"

namespace korvan {

namespace {

QString dois_digitos(qint64 n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString formatar_duracao(qint64 milissegundos, bool com_horas) {
    // Negative times count as zero, and adding 500 before the division rounds to the nearest
    // second: 1499 ms gives 1 s and 1500 ms gives 2 s; 3723400 ms gives 3723 s, shown as
    // "1:02:03".
    const qint64 segundos = (std::max<qint64>(milissegundos, 0) + 500) / 1000;
    const qint64 horas = segundos / 3600;
    const qint64 minutos = segundos / 60 % 60;
    const QString resto = dois_digitos(segundos % 60);
    // Under an hour and without com_horas the minutes have no leading zero: 225000 ms gives
    // "3:45", and with com_horas "0:03:45".
    if (horas == 0 && !com_horas) return QString::number(minutos) + QLatin1Char(':') + resto;
    return QString::number(horas) + QLatin1Char(':') + dois_digitos(minutos) + QLatin1Char(':') +
           resto;
}

duracoes_faixas duracoes_por_faixa(const QStringList& linhas_faixa,
                                   const QVector<etiquetas_faixa>& lidas) {
    duracoes_faixas duracoes;
    // Rows and files are paired by position, so the shorter list bounds the loop. A negative
    // duracao_ms marks a time not read. When two rows share a track number, the later time
    // replaces the earlier one.
    for (int i = 0; i < linhas_faixa.size() && i < lidas.size(); ++i) {
        if (lidas.at(i).duracao_ms >= 0)
            duracoes.insert(campo_da_faixa(linhas_faixa.at(i), campo_faixa::numero),
                            lidas.at(i).duracao_ms);
    }
    return duracoes;
}

leitura_duracoes ler_duracoes(const QStringList& linhas_faixa, interacao& ui,
                              const tabela_traducao& lerid) {
    ui.mudar_aguarde(lerid(entrada::duracoes_lendo));
    ui.oferecer_parada(lerid(entrada::copia_parar));
    const leitura_etiquetas leitura =
        ler_etiquetas_faixas(caminhos_das_faixas(linhas_faixa), ui, true);
    leitura_duracoes r;
    r.interrompida = leitura.interrompida;
    // A stopped read returns no times and no unreadable count, so nothing partial is kept.
    if (r.interrompida) return r;
    r.ilegiveis = leitura.ilegiveis;
    r.duracoes = duracoes_por_faixa(linhas_faixa, leitura.faixas);
    return r;
}

QString mensagem_duracoes_ilegiveis(const tabela_traducao& lerid, int ilegiveis) {
    return lerid.formatar_ou_juntar(entrada::duracoes_ilegiveis, {ilegiveis});
}

}  // namespace korvan
