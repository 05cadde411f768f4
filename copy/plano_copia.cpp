/*
 * Builds the copy plan from track rows, as text only. montar_plano_copia walks the rows forward or
 * backward and makes one linha_copia per row. Each linha_copia holds the row's source path, a
 * destination from nome_destino (directory, folder part, optional position, title, and the
 * source's extension lowered) and the row's number field. destino_dentro_de lets a caller check
 * that a built destination stays directly inside its base.
 */
#include "copy/plano_copia.h"

#include <algorithm>

#include "platform/caminhos.h"
#include "platform/texto.h"
#include "tracklist/faixa.h"
#include "tracklist/funcoes.h"

namespace korvan {

namespace {

// The extension of the source with its dot, only A to Z lowered: "Track.Live.MP3" gives ".mp3".
QString extensao_destino(const QString& origem) {
    const QString nome = nome_arquivo(origem);
    // The dot is searched in the file name alone, so a dot in a folder of the path is never taken;
    // a name without a dot gives no extension.
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    if (ponto < 0) return QString();
    return dobrar_a_z(nome.mid(ponto));
}

}  // namespace

QString linha_copia::texto() const {
    return origem + separador_campos + destino + separador_campos + numero;
}

bool linha_copia::operator==(const linha_copia& outra) const {
    return origem == outra.origem && destino == outra.destino && numero == outra.numero &&
           faixa == outra.faixa;
}

QString parte_pasta(bool copiar_na_pasta, const QString& pasta_criada) {
    return copiar_na_pasta ? pasta_criada + separador_pasta() : QString();
}

QString nome_destino(const QString& diretorio, const QString& pasta, int posicao,
                     const QString& linha_faixa, bool incluir_numero) {
    QString destino = com_separador(diretorio) + pasta;
    // The position comes before the title. The title is used as it stands, so a separator in it is
    // caught only by destino_dentro_de.
    if (incluir_numero) destino += completar_zeros(posicao, 3) + QLatin1Char('.');
    destino += campo_da_faixa(linha_faixa, campo_faixa::titulo);
    destino += extensao_destino(campo_da_faixa(linha_faixa, campo_faixa::caminho));
    return destino;
}

bool destino_dentro_de(const QString& destino, const QString& base) {
    // The comparison is exact and case-sensitive. A destination built under another spelling of
    // the base is refused.
    if (!destino.startsWith(base)) return false;
    const QString nome = destino.mid(base.size());
    // The system ends a name at a null character, so the file would be written under a shorter
    // name than the one reported as copied.
    return !nome.contains(QLatin1Char('/')) && !nome.contains(separador_pasta()) &&
           !nome.contains(QChar(0));
}

plano_copia montar_plano_copia(const QStringList& linhas_faixa, const QString& diretorio,
                               const QString& pasta, bool incluir_numero, bool ordem_reversa) {
    plano_copia plano;
    plano.reserve(linhas_faixa.size());
    const int total = static_cast<int>(linhas_faixa.size());
    for (int i = 0; i < total; ++i) {
        // Only the order changes. With three rows and ordem_reversa, i = 0 gives indice 2, so that
        // row still uses position 3 and keeps faixa 2.
        const int indice = ordem_reversa ? total - 1 - i : i;
        const QString& linha = linhas_faixa.at(indice);
        plano.append({campo_da_faixa(linha, campo_faixa::caminho),
                      nome_destino(diretorio, pasta, indice + 1, linha, incluir_numero),
                      campo_da_faixa(linha, campo_faixa::numero), indice});
    }
    return plano;
}

}  // namespace korvan
