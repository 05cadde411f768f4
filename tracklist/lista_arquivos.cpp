/*
 * Lists a folder's music files as bare names for the file list, sorted case-insensitively by
 * QCollator. listar_musicas builds two lists for one folder: one through the mask filter with
 * QDir::Files, and one through listar_arquivos with folders that match a mask dropped.
 * nomes_fora_do_projeto keeps the names whose titles no track row has.
 */
#include "tracklist/lista_arquivos.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/caminhos.h"
#include "tracklist/funcoes.h"
#include "tracklist/modelo_faixas.h"

namespace korvan {

void ordenar_nomes(QStringList& nomes) {
    QCollator ordem;
    ordem.setCaseSensitivity(Qt::CaseInsensitive);
    // Numeric mode is off, so digits compare as characters: "track10" sorts before "track2",
    // because '1' comes before '2'.
    ordem.setNumericMode(false);
    std::sort(nomes.begin(), nomes.end(),
              [&](const QString& a, const QString& b) { return ordem.compare(a, b) < 0; });
}

QStringList musicas_da_pasta(const QString& pasta) {
    QStringList nomes =
        nomes_por_mascaras(pasta, mascaras_musica.split(QLatin1Char(';')), QDir::Files);
    ordenar_nomes(nomes);
    return nomes;
}

namespace {

// Every music file of the folder, hidden ones included: folders whose names match a mask are no
// files to add.
QStringList todas_as_musicas(const QString& pasta) {
    QStringList caminhos;
    listar_arquivos(caminhos, pasta, mascaras_musica, false, false);
    QStringList nomes;
    nomes.reserve(caminhos.size());
    for (const QString& caminho : caminhos) {
        // A path ending in a separator names a folder whose name matched a mask. Both the platform
        // separator and '/' are checked.
        if (caminho.endsWith(separador_pasta()) || caminho.endsWith(QLatin1Char('/'))) continue;
        nomes.append(nome_arquivo(caminho));
    }
    return nomes;
}

}  // namespace

listagem_pasta listar_musicas(const QString& pasta) {
    listagem_pasta listagem{pasta, musicas_da_pasta(pasta), todas_as_musicas(pasta)};
    // musicas_da_pasta has already sorted its own list; the full list is sorted here so that both
    // lists show in the same order.
    ordenar_nomes(listagem.todas);
    return listagem;
}

QStringList nomes_fora_do_projeto(const QStringList& nomes, const modelo_faixas& faixas) {
    QStringList fora;
    fora.reserve(nomes.size());
    for (const QString& nome : nomes)
        if (indice_faixa_por_nome(faixas, nome) < 0) fora.append(nome);
    return fora;
}

}  // namespace korvan
