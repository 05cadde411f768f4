/*
 * Renames the titles of the selected tracks. aplicar_regras rewrites one title, and
 * renomear_linhas applies it to each selected row, collecting the changed rows and the first
 * invalid new title. auto_renomear checks the rule texts first, then refuses an invalid result,
 * and only then rewrites the model and reselects the changed rows. verificar_renomeacao runs the
 * same computation without touching the model, so a check and the rename that follows it reach the
 * same verdict.
 */
#include "tools/auto_renomear.h"

#include <algorithm>

#include "platform/interacao.h"
#include "settings/idioma.h"
#include "tools/textos_faixa.h"
#include "tracklist/faixa.h"
#include "tracklist/modelo_faixas.h"

namespace korvan {

namespace {

// Names the first track whose new title cannot be a file name; false when there is one.
bool recusar_invalida(const resultado_renomeacao& r, interacao& ui, const tabela_traducao& lerid) {
    // -1 marks that no row got an invalid title, so there is nothing to refuse.
    if (r.invalida < 0) return true;
    // The row comes from r.linhas, so the message shows the track's new, refused title rather than
    // the old one.
    const QString& linha = r.linhas.at(r.invalida);
    ui.mensagem(lerid.formatar(entrada::aviso_renomeacao_invalida,
                               {campo_da_faixa(linha, campo_faixa::numero),
                                campo_da_faixa(linha, campo_faixa::titulo)}),
                icone_mensagem::aviso, botao_ok);
    return false;
}

}  // namespace

QString aplicar_regras(const QString& titulo, const regras_renomeacao& regras) {
    QString t = titulo;
    for (const par_substituicao& par : regras.pares) {
        // An empty pattern is passed over rather than given to replace.
        if (par.substituir.isEmpty()) continue;
        // QString::replace resumes after the inserted text, so "a" -> "aa" cannot loop.
        t.replace(par.substituir, par.por, Qt::CaseInsensitive);
    }
    // The term is added after all pairs: for "Bis" with term " (live)", fim gives "Bis (live)" and
    // inicio gives " (live)Bis".
    if (!regras.termo.isEmpty())
        t = regras.lado == lado_termo::inicio ? regras.termo + t : t + regras.termo;
    return t;
}

resultado_renomeacao renomear_linhas(const QStringList& linhas, const QVector<int>& selecionadas,
                                     const regras_renomeacao& regras) {
    resultado_renomeacao r;
    r.linhas = linhas;
    for (const int i : selecionadas) {
        // Each selected index must be a valid row of linhas, since at() does no bounds recovery.
        const QString& linha = linhas.at(i);
        const QString antigo = campo_da_faixa(linha, campo_faixa::titulo);
        const QString novo = aplicar_regras(antigo, regras);
        // The row is rebuilt even when its title does not change.
        r.linhas[i] = trocar_titulo(linha, novo);
        // The comparison is case-sensitive, so "bis" turning into "Bis" counts as a change.
        if (novo == antigo) continue;
        r.alteradas.append(i);
        // Only the first offending row is kept, and only changed titles are tested, so an already
        // invalid title that the rules leave alone is not refused.
        if (r.invalida < 0 && titulo_invalido(novo)) r.invalida = i;
    }
    // The selection may arrive in any order, so the changed rows are sorted here.
    std::sort(r.alteradas.begin(), r.alteradas.end());
    return r;
}

bool aceitar_regras(const regras_renomeacao& regras, interacao& ui, const tabela_traducao& lerid) {
    for (const par_substituicao& par : regras.pares) {
        // Stops at the first text refused, so later texts are not checked.
        if (!aceitar_texto(par.substituir, ui, lerid) || !aceitar_texto(par.por, ui, lerid))
            return false;
    }
    return aceitar_texto(regras.termo, ui, lerid);
}

bool verificar_renomeacao(const modelo_faixas& faixas, const regras_renomeacao& regras,
                          interacao& ui, const tabela_traducao& lerid) {
    // The computed rows are discarded; only the verdict is kept.
    return recusar_invalida(renomear_linhas(faixas.linhas(), faixas.indices_selecionados(), regras),
                            ui, lerid);
}

int auto_renomear(modelo_faixas& faixas, interacao& ui, const tabela_traducao& lerid,
                  const regras_renomeacao& regras) {
    if (!aceitar_regras(regras, ui, lerid)) return 0;
    const resultado_renomeacao r =
        renomear_linhas(faixas.linhas(), faixas.indices_selecionados(), regras);
    if (!recusar_invalida(r, ui, lerid)) return 0;
    int alteradas = 0;
    {
        aguarde_escopo aguarde(ui, lerid(entrada::aguarde_renomeando));
        // Every row is rewritten, including those the rules left unchanged.
        faixas.reescrever_linhas(r.linhas);
        faixas.selecionar_indices(r.alteradas);
        alteradas = r.alteradas.size();
    }
    // This runs after the waiting window's scope has closed, so the result is reported once it is
    // gone.
    if (alteradas == 0) {
        ui.mensagem(lerid(entrada::aviso_nenhuma_renomeada), icone_mensagem::aviso, botao_ok);
    } else {
        ui.informar(lerid.formatar(entrada::aviso_faixas_renomeadas, {alteradas}));
    }
    return alteradas;
}

}  // namespace korvan
