#include "tools/localizar.h"

#include "tracklist/funcoes.h"
#include "tracklist/modelo_faixas.h"

QVector<faixa_localizada> localizar_faixas(const QStringList& linhas, const QString& trecho) {
    QVector<faixa_localizada> achadas;
    if (trecho.isEmpty()) return achadas;
    const QString procurado = dobrar_titulo(trecho);
    const QString sep = QStringLiteral(";");
    for (int i = 0; i < linhas.size(); ++i) {
        const QString titulo = pegar_campo(2, sep, linhas.at(i));
        if (dobrar_titulo(titulo).contains(procurado))
            achadas.append({i, pegar_campo(1, sep, linhas.at(i)), titulo});
    }
    return achadas;
}
