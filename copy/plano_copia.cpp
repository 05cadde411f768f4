#include "copy/plano_copia.h"

#include <algorithm>

#include "tracklist/funcoes.h"

namespace {

const QString separador_campos = QStringLiteral(";");

// The file name part of a path: after the last separator (and, on Windows, after a drive colon).
QString nome_do_arquivo(const QString& caminho) {
    qsizetype corte = caminho.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
    corte = std::max(
        {corte, caminho.lastIndexOf(QLatin1Char('\\')), caminho.lastIndexOf(QLatin1Char(':'))});
#endif
    return caminho.mid(corte + 1);
}

// The extension of the source with its dot, only A to Z lowered: "Track.Live.MP3" gives ".mp3".
QString extensao_destino(const QString& origem) {
    const QString nome = nome_do_arquivo(origem);
    const qsizetype ponto = nome.lastIndexOf(QLatin1Char('.'));
    if (ponto < 0) return QString();
    QString extensao = nome.mid(ponto);
    for (QChar& c : extensao)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + ('a' - 'A'));
    return extensao;
}

}  // namespace

QString linha_copia::texto() const {
    return origem + separador_campos + destino + separador_campos + numero;
}

bool linha_copia::operator==(const linha_copia& outra) const {
    return origem == outra.origem && destino == outra.destino && numero == outra.numero;
}

QString parte_pasta(bool copiar_na_pasta, const QString& pasta_criada) {
    return copiar_na_pasta ? pasta_criada + separador_pasta() : QString();
}

QString nome_destino(const QString& diretorio, const QString& pasta, int posicao,
                     const QString& linha_faixa, bool incluir_numero) {
    QString destino = com_separador(diretorio) + pasta;
    if (incluir_numero) destino += completar_zeros(posicao, 3) + QLatin1Char('.');
    destino += pegar_campo(2, separador_campos, linha_faixa);
    destino += extensao_destino(pegar_campo(4, separador_campos, linha_faixa));
    return destino;
}

bool destino_dentro_de(const QString& destino, const QString& base) {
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
        const int indice = ordem_reversa ? total - 1 - i : i;
        const QString& linha = linhas_faixa.at(indice);
        plano.append({pegar_campo(4, separador_campos, linha),
                      nome_destino(diretorio, pasta, indice + 1, linha, incluir_numero),
                      pegar_campo(1, separador_campos, linha)});
    }
    return plano;
}
