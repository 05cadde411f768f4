#include "tracklist/lista_arquivos.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/caminhos.h"
#include "platform/interacao.h"
#include "tracklist/funcoes.h"
#include "tracklist/modelo_faixas.h"

namespace korvan {

void ordenar_nomes(QStringList& nomes) {
    QCollator ordem;
    ordem.setCaseSensitivity(Qt::CaseInsensitive);
    ordem.setNumericMode(false);
    std::sort(nomes.begin(), nomes.end(),
              [&](const QString& a, const QString& b) { return ordem.compare(a, b) < 0; });
}

QStringList musicas_da_pasta(const QString& pasta) {
    const QDir dir(pasta);
    QStringList nomes = dir.entryList(mascaras_musica.split(QLatin1Char(';')), QDir::Files);
    ordenar_nomes(nomes);
    return nomes;
}

QStringList musicas_fora_do_projeto(const QString& pasta, const modelo_faixas& faixas,
                                    interacao& ui) {
    QStringList caminhos;
    listar_arquivos(caminhos, pasta, mascaras_musica, false, false);
    QStringList nomes;
    nomes.reserve(caminhos.size());
    for (const QString& caminho : caminhos) {
        ui.processar_eventos();
        // A folder whose name matches a mask is no file to add.
        if (caminho.endsWith(separador_pasta()) || caminho.endsWith(QLatin1Char('/'))) continue;
        const QString nome = nome_arquivo(caminho);
        if (indice_faixa_por_nome(faixas, nome) < 0) nomes.append(nome);
    }
    ordenar_nomes(nomes);
    return nomes;
}

}  // namespace korvan
