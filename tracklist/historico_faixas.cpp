#include "tracklist/historico_faixas.h"

historico_faixas::historico_faixas(modelo_faixas& faixas, QObject* pai)
    : QObject(pai), faixas_(faixas) {}

void historico_faixas::registrar(const std::function<void()>& mudanca) {
    if (em_mudanca_ > 0) {
        mudanca();
        return;
    }
    passo p{faixas_.estado(), {}};
    ++em_mudanca_;
    // A change that fails half-way still leaves a step, so what it did can be undone.
    const auto guardar = [&] {
        --em_mudanca_;
        if (faixas_.linhas() == p.antes.linhas) return;
        p.depois = faixas_.estado();
        desfazer_.push_back(std::move(p));
        if (static_cast<int>(desfazer_.size()) > limite_passos) desfazer_.pop_front();
        refazer_.clear();
        Q_EMIT alterado();
    };
    try {
        mudanca();
    } catch (...) {
        guardar();
        throw;
    }
    guardar();
}

bool historico_faixas::desfazer() {
    if (desfazer_.empty()) return false;
    passo p = std::move(desfazer_.back());
    desfazer_.pop_back();
    faixas_.restaurar(p.antes);
    refazer_.push_back(std::move(p));
    Q_EMIT alterado();
    return true;
}

bool historico_faixas::refazer() {
    if (refazer_.empty()) return false;
    passo p = std::move(refazer_.back());
    refazer_.pop_back();
    faixas_.restaurar(p.depois);
    desfazer_.push_back(std::move(p));
    Q_EMIT alterado();
    return true;
}

void historico_faixas::limpar() {
    if (desfazer_.empty() && refazer_.empty()) return;
    desfazer_.clear();
    refazer_.clear();
    Q_EMIT alterado();
}
