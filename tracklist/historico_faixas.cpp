#include "tracklist/historico_faixas.h"

#include "tracklist/faixa.h"

namespace korvan {

historico_faixas::historico_faixas(modelo_faixas& faixas, QObject* pai)
    : QObject(pai), faixas_(faixas) {}

void historico_faixas::registrar(const std::function<void()>& mudanca) {
    if (em_mudanca_ > 0) {
        mudanca();
        return;
    }
    const estado_faixas antes = faixas_.estado();
    ++em_mudanca_;
    // A change that fails half-way still leaves a step, so what it did can be undone.
    const auto fechar_passo = [&] {
        --em_mudanca_;
        if (faixas_.linhas() == antes.linhas) return;
        desfazer_.push_back({guardar(antes), guardar(faixas_.estado())});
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
    refazer_.push_back(std::move(p));
    Q_EMIT alterado();
    return true;
}

bool historico_faixas::refazer() {
    if (refazer_.empty()) return false;
    passo p = std::move(refazer_.back());
    refazer_.pop_back();
    faixas_.restaurar(montar(p.depois));
    desfazer_.push_back(std::move(p));
    Q_EMIT alterado();
    return true;
}

void historico_faixas::limpar() {
    if (desfazer_.empty() && refazer_.empty()) return;
    desfazer_.clear();
    refazer_.clear();
    pedacos_.clear();
    Q_EMIT alterado();
}

const QString& historico_faixas::unico(const QString& texto) {
    return *pedacos_.insert(texto);
}

historico_faixas::instantaneo historico_faixas::guardar(const estado_faixas& estado) {
    instantaneo g{{}, {}, estado.selecionadas, estado.foco, estado.tamanhos};
    g.numeros.reserve(estado.linhas.size());
    g.restos.reserve(estado.linhas.size());
    for (const QString& linha : estado.linhas) {
        const qsizetype corte = linha.indexOf(separador_campos);
        const qsizetype fim = corte < 0 ? linha.size() : corte;
        g.numeros.append(unico(linha.left(fim)));
        g.restos.append(unico(linha.mid(fim)));
    }
    return g;
}

estado_faixas historico_faixas::montar(const instantaneo& guardado) {
    estado_faixas e{{}, guardado.selecionadas, guardado.foco, guardado.tamanhos};
    e.linhas.reserve(guardado.numeros.size());
    for (qsizetype i = 0; i < guardado.numeros.size(); ++i)
        e.linhas.append(guardado.numeros.at(i) + guardado.restos.at(i));
    return e;
}

}  // namespace korvan
