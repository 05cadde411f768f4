/*
 * Turns a copy plan into the texts that stop Start. Destinations that would collide under the
 * medium's case rule are gathered into a single text. On FAT media, each source larger than the
 * FAT limit adds one text naming its track. The refusal text is appended only when something was
 * found, so an empty list is the only sign the copy may begin.
 */
#include "copy/verificacao_inicio.h"

#include <QFileInfo>

#include "copy/nomes_midia.h"
#include "copy/sistema_arquivos.h"
#include "tracklist/funcoes.h"

namespace korvan {

namespace {

// "003 - Canção.mp3, 007 - CANÇÃO.mp3": the tracks of one group of colliding names.
QString linha_do_grupo(const plano_copia& plano, const QVector<int>& grupo) {
    QStringList partes;
    for (const int i : grupo)
        partes << plano.at(i).numero + QStringLiteral(" - ") +
                      QFileInfo(plano.at(i).destino).fileName();
    return partes.join(QStringLiteral(", "));
}

}  // namespace

QStringList problemas_ao_iniciar(const plano_copia& plano, const QString& diretorio,
                                 const tabela_traducao& lerid,
                                 const tamanhos_conhecidos& conhecidos) {
    const sistema_midia sistema = identificar_sistema(diretorio);
    QStringList problemas;
    // The case rule depends on the file system identified from the directory, so identification
    // has to come before the collision search.
    const QVector<QVector<int>> grupos = destinos_em_colisao(plano, ignora_caixa(sistema));
    if (!grupos.isEmpty()) {
        QStringList linhas;
        for (const QVector<int>& grupo : grupos) linhas << linha_do_grupo(plano, grupo);
        // All groups share one problem text, one group per line, rather than one text per group.
        problemas << lerid.formatar_ou_juntar(entrada::nomes_em_colisao,
                                              {linhas.join(QLatin1Char('\n'))});
    }
    if (sistema == sistema_midia::fat) {
        for (const linha_copia& linha : plano) {
            const qint64 tamanho = tamanho_da_origem(linha.origem, linha.faixa, conhecidos);
            // The comparison is strict, so a source of exactly maior_arquivo_fat bytes passes.
            if (tamanho > maior_arquivo_fat)
                problemas << lerid.formatar_ou_juntar(entrada::arquivo_grande_fat,
                                                      {linha.numero, formatar_tamanho(tamanho)});
        }
    }
    if (!problemas.isEmpty()) problemas << lerid(entrada::inicio_recusado);
    return problemas;
}

}  // namespace korvan
