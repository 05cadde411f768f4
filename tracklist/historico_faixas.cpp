/*
 * Keeps the undo history of modelo_faixas. registrar reads the model's state, runs the change, and
 * when the rows differ pushes a step holding both states. desfazer and refazer move a step between
 * the two stacks and restore the model from it. Each stored row is split at its first separator
 * into a number and the rest, both interned in pedacos_. ultimas_linhas_ and ultimo_ remember the
 * last list stored or restored, so rows that are still the very same texts reuse their pieces.
 */
#include "tracklist/historico_faixas.h"

#include "tracklist/faixa.h"

namespace korvan {

historico_faixas::historico_faixas(modelo_faixas& faixas, QObject* pai)
    : QObject(pai), faixas_(faixas) {}

void historico_faixas::registrar(const std::function<void()>& mudanca, const QString& nome) {
    // A nested call only runs its change; the outer call's before and after states cover it.
    if (em_mudanca_ > 0) {
        mudanca();
        return;
    }
    const estado_faixas antes = faixas_.estado();
    ++em_mudanca_;
    // A change that fails half-way still leaves a step, so what it did can be undone.
    const auto fechar_passo = [&] {
        --em_mudanca_;
        // Only the rows are compared: a change of selection or focus alone keeps no step.
        if (faixas_.linhas() == antes.linhas) return;
        instantaneo guardado_antes = guardar(antes);
        // The before state is remembered first, so storing the after state reuses every row the
        // change left untouched.
        lembrar_ultimo(antes.linhas, guardado_antes);
        const estado_faixas depois = faixas_.estado();
        instantaneo guardado_depois = guardar(depois);
        lembrar_ultimo(depois.linhas, guardado_depois);
        desfazer_.push_back({std::move(guardado_antes), std::move(guardado_depois), nome});
        // The 101st step drops the oldest, keeping at most limite_passos.
        if (static_cast<int>(desfazer_.size()) > limite_passos) desfazer_.pop_front();
        refazer_.clear();
        Q_EMIT alterado();
    };
    try {
        mudanca();
    } catch (...) {
        fechar_passo();
        throw;
    }
    fechar_passo();
}

bool historico_faixas::desfazer() {
    if (desfazer_.empty()) return false;
    passo p = std::move(desfazer_.back());
    desfazer_.pop_back();
    faixas_.restaurar(montar(p.antes));
    // The restored list becomes the reference, so the next step reuses its pieces.
    lembrar_ultimo(faixas_.linhas(), p.antes);
    refazer_.push_back(std::move(p));
    Q_EMIT alterado();
    return true;
}

bool historico_faixas::refazer() {
    if (refazer_.empty()) return false;
    passo p = std::move(refazer_.back());
    refazer_.pop_back();
    faixas_.restaurar(montar(p.depois));
    lembrar_ultimo(faixas_.linhas(), p.depois);
    desfazer_.push_back(std::move(p));
    Q_EMIT alterado();
    return true;
}

void historico_faixas::limpar() {
    lembrar_ultimo({}, {});
    // The cache is always reset. When there are no steps, the function returns without emitting
    // alterado.
    if (desfazer_.empty() && refazer_.empty()) return;
    desfazer_.clear();
    refazer_.clear();
    pedacos_.clear();
    Q_EMIT alterado();
}

const QString& historico_faixas::unico(const QString& texto) {
    // The set's stored copy is returned, so equal pieces across all steps share one text buffer.
    // Callers copy it at once.
    return *pedacos_.insert(texto);
}

historico_faixas::instantaneo historico_faixas::guardar(const estado_faixas& estado) {
    instantaneo g{{}, {}, estado.selecionadas, estado.foco, estado.tamanhos};
    g.numeros.reserve(estado.linhas.size());
    g.restos.reserve(estado.linhas.size());
    for (qsizetype i = 0; i < estado.linhas.size(); ++i) {
        const QString& linha = estado.linhas.at(i);
        // The same text, not merely an equal one: an edit of a few rows of a large list costs
        // those rows only.
        if (i < ultimas_linhas_.size() && linha.constData() == ultimas_linhas_.at(i).constData() &&
            linha.size() == ultimas_linhas_.at(i).size()) {
            g.numeros.append(ultimo_.numeros.at(i));
            g.restos.append(ultimo_.restos.at(i));
            continue;
        }
        // "001;Song;..." becomes "001" and ";Song;...". Renumbering changes only the numbers, so
        // every rest is shared. A row without a separator is all number, with an empty rest.
        const qsizetype corte = linha.indexOf(separador_campos);
        const qsizetype fim = corte < 0 ? linha.size() : corte;
        g.numeros.append(unico(linha.left(fim)));
        g.restos.append(unico(linha.mid(fim)));
    }
    return g;
}

void historico_faixas::lembrar_ultimo(const QStringList& linhas, const instantaneo& guardado) {
    ultimas_linhas_ = linhas;
    ultimo_ = guardado;
}

estado_faixas historico_faixas::montar(const instantaneo& guardado) {
    estado_faixas e{{}, guardado.selecionadas, guardado.foco, guardado.tamanhos};
    e.linhas.reserve(guardado.numeros.size());
    for (qsizetype i = 0; i < guardado.numeros.size(); ++i)
        e.linhas.append(guardado.numeros.at(i) + guardado.restos.at(i));
    return e;
}

}  // namespace korvan
