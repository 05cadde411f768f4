/*
 * Finds track rows whose title contains a typed piece by folding both the piece and each title
 * with dobrar_a_z before testing containment. Each hit keeps its 0-based row, its number field and
 * its unfolded title.
 */
#include "tools/localizar.h"

#include "platform/texto.h"
#include "tracklist/faixa.h"

namespace korvan {

QVector<faixa_localizada> localizar_faixas(const QStringList& linhas, const QString& trecho) {
    QVector<faixa_localizada> achadas;
    if (trecho.isEmpty()) return achadas;
    const QString procurado = dobrar_a_z(trecho);
    for (int i = 0; i < linhas.size(); ++i) {
        const QString titulo = campo_da_faixa(linhas.at(i), campo_faixa::titulo);
        if (dobrar_a_z(titulo).contains(procurado))
            achadas.append({i, campo_da_faixa(linhas.at(i), campo_faixa::numero), titulo});
    }
    return achadas;
}

}  // namespace korvan
