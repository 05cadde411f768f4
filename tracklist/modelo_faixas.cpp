#include "tracklist/modelo_faixas.h"

#include <algorithm>
#include <numeric>

#include "platform/texto.h"
#include "tracklist/faixa.h"
#include "tracklist/funcoes.h"

namespace korvan {

namespace {

QVector<qint64> ler_tamanhos(const QStringList& linhas) {
    QVector<qint64> tamanhos;
    tamanhos.reserve(linhas.size());
    for (const QString& linha : linhas) tamanhos.append(tamanho_da_faixa(linha));
    return tamanhos;
}

// The text after the third separator: the path and whatever follows it.
QStringView a_partir_do_caminho(const QString& linha) {
    qsizetype corte = -1;
    for (int campo = 0; campo < 3; ++campo) {
        corte = linha.indexOf(separador_campos, corte + 1);
        if (corte < 0) return {};
    }
    return QStringView(linha).mid(corte + 1);
}

// Rows that agree from the path on name the same file: its size need not be read again.
bool mesmo_arquivo(const QString& antes, const QString& depois) {
    return antes == depois || a_partir_do_caminho(antes) == a_partir_do_caminho(depois);
}

}  // namespace

modelo_faixas::modelo_faixas(QObject* pai) : QAbstractTableModel(pai) {}

void modelo_faixas::definir_tamanhos(QVector<qint64> tamanhos) {
    tamanhos_ = std::move(tamanhos);
    total_ = std::accumulate(tamanhos_.cbegin(), tamanhos_.cend(), qint64{0});
}

void modelo_faixas::definir_linhas(const QStringList& linhas) {
    trocar_linhas(linhas, ler_tamanhos(linhas));
}

void modelo_faixas::reorganizar_linhas(const QStringList& linhas) {
    QHash<QStringView, qint64> conhecidos;
    conhecidos.reserve(linhas_.size());
    for (int i = 0; i < linhas_.size(); ++i)
        conhecidos.insert(a_partir_do_caminho(linhas_.at(i)), tamanhos_.at(i));
    QVector<qint64> tamanhos;
    tamanhos.reserve(linhas.size());
    for (const QString& linha : linhas) {
        const auto it = conhecidos.constFind(a_partir_do_caminho(linha));
        tamanhos.append(it != conhecidos.cend() ? it.value() : tamanho_da_faixa(linha));
    }
    trocar_linhas(linhas, std::move(tamanhos));
}

void modelo_faixas::trocar_linhas(const QStringList& linhas, QVector<qint64> tamanhos) {
    beginResetModel();
    linhas_ = linhas;
    definir_tamanhos(std::move(tamanhos));
    selecionadas_ = QVector<char>(linhas_.size(), 0);
    n_selecionadas_ = 0;
    foco_ = -1;
    primeira_visivel_ = 0;
    invalidar_indice();
    endResetModel();
    Q_EMIT selecao_alterada();
}

void modelo_faixas::acrescentar(const QString& linha) {
    acrescentar_varias({linha});
}

void modelo_faixas::acrescentar_varias(const QStringList& linhas) {
    if (linhas.isEmpty()) return;
    const int inicio = linhas_.size();
    beginInsertRows(QModelIndex(), inicio, inicio + linhas.size() - 1);
    for (const QString& linha : linhas) {
        // An earlier row with the same title stays the one found.
        if (indice_valido_) {
            const QString chave = dobrar_a_z(campo_da_faixa(linha, campo_faixa::titulo));
            if (!primeiro_por_titulo_.contains(chave))
                primeiro_por_titulo_.insert(chave, linhas_.size());
        }
        linhas_.append(linha);
        selecionadas_.append(0);
        tamanhos_.append(tamanho_da_faixa(linha));
        total_ += tamanhos_.constLast();
    }
    endInsertRows();
}

void modelo_faixas::substituir_linha(int i, const QString& linha) {
    if (!mesmo_arquivo(linhas_.at(i), linha)) {
        total_ -= tamanhos_.at(i);
        tamanhos_[i] = tamanho_da_faixa(linha);
        total_ += tamanhos_.at(i);
    }
    linhas_[i] = linha;
    invalidar_indice();
    Q_EMIT dataChanged(index(i, 0), index(i, 3));
}

void modelo_faixas::reescrever_linhas(const QStringList& linhas) {
    Q_ASSERT(linhas.size() == linhas_.size());
    for (int i = 0; i < linhas.size(); ++i) {
        if (mesmo_arquivo(linhas_.at(i), linhas.at(i))) continue;
        total_ -= tamanhos_.at(i);
        tamanhos_[i] = tamanho_da_faixa(linhas.at(i));
        total_ += tamanhos_.at(i);
    }
    linhas_ = linhas;
    invalidar_indice();
    if (!linhas_.isEmpty()) Q_EMIT dataChanged(index(0, 0), index(linhas_.size() - 1, 3));
}

void modelo_faixas::remover(QVector<int> indices) {
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    if (indices.isEmpty()) return;
    beginResetModel();
    QStringList restantes;
    QVector<char> marcas;
    QVector<qint64> tamanhos;
    restantes.reserve(linhas_.size());
    tamanhos.reserve(linhas_.size());
    int k = 0;
    for (int i = 0; i < linhas_.size(); ++i) {
        if (k < indices.size() && indices.at(k) == i) {
            ++k;
            total_ -= tamanhos_.at(i);
            continue;
        }
        restantes.append(linhas_.at(i));
        marcas.append(selecionadas_.at(i));
        tamanhos.append(tamanhos_.at(i));
    }
    linhas_ = restantes;
    selecionadas_ = marcas;
    tamanhos_ = tamanhos;
    n_selecionadas_ = static_cast<int>(std::count(marcas.begin(), marcas.end(), 1));
    // The focus follows its row; when its row went, it stays at the same place in the list.
    if (foco_ >= 0) {
        const auto acima = std::lower_bound(indices.begin(), indices.end(), foco_);
        const bool removido = acima != indices.end() && *acima == foco_;
        if (!removido) foco_ -= static_cast<int>(acima - indices.begin());
        if (foco_ >= linhas_.size()) foco_ = linhas_.size() - 1;
    }
    invalidar_indice();
    endResetModel();
    Q_EMIT selecao_alterada();
}

void modelo_faixas::limpar() {
    definir_linhas({});
}

void modelo_faixas::mover_linhas(QVector<int> indices, int destino) {
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    if (indices.isEmpty()) return;
    const int n = linhas_.size();
    // The new order as a list of old indices: the rows left, with the moved block put in.
    QVector<char> movida(n, 0);
    for (int i : indices) movida[i] = 1;
    QVector<int> ordem;
    ordem.reserve(n);
    for (int i = 0; i < n; ++i)
        if (!movida.at(i)) ordem.append(i);
    destino = std::clamp(destino, 0, static_cast<int>(ordem.size()));
    ordem.insert(destino, indices.size(), 0);
    std::copy(indices.begin(), indices.end(), ordem.begin() + destino);

    Q_EMIT layoutAboutToBeChanged();
    QVector<int> nova_posicao(n);
    QStringList linhas;
    QVector<char> marcas;
    QVector<qint64> tamanhos;
    linhas.reserve(n);
    marcas.reserve(n);
    tamanhos.reserve(n);
    for (int nova = 0; nova < n; ++nova) {
        const int antiga = ordem.at(nova);
        nova_posicao[antiga] = nova;
        linhas.append(linhas_.at(antiga));
        marcas.append(selecionadas_.at(antiga));
        tamanhos.append(tamanhos_.at(antiga));
    }
    linhas_ = linhas;
    selecionadas_ = marcas;
    tamanhos_ = tamanhos;
    if (foco_ >= 0) foco_ = nova_posicao.at(foco_);
    const QModelIndexList persistentes = persistentIndexList();
    for (const QModelIndex& p : persistentes)
        changePersistentIndex(p, index(nova_posicao.at(p.row()), p.column()));
    invalidar_indice();
    Q_EMIT layoutChanged();
    Q_EMIT selecao_alterada();
}

void modelo_faixas::renumerar() {
    for (int i = 0; i < linhas_.size(); ++i) linhas_[i] = numerar_linha(linhas_.at(i), i);
    if (!linhas_.isEmpty()) Q_EMIT dataChanged(index(0, 0), index(linhas_.size() - 1, 0));
}

QString modelo_faixas::titulo(int i) const {
    return campo_da_faixa(linhas_.at(i), campo_faixa::titulo);
}

QString modelo_faixas::caminho(int i) const {
    return campo_da_faixa(linhas_.at(i), campo_faixa::caminho);
}

void modelo_faixas::selecionar(int i, bool marcada) {
    const char nova = marcada ? 1 : 0;
    if (selecionadas_.at(i) == nova) return;
    selecionadas_[i] = nova;
    n_selecionadas_ += marcada ? 1 : -1;
    Q_EMIT selecao_alterada();
}

void modelo_faixas::selecionar_indices(const QVector<int>& indices) {
    std::fill(selecionadas_.begin(), selecionadas_.end(), 0);
    for (const int i : indices) selecionadas_[i] = 1;
    n_selecionadas_ = static_cast<int>(std::count(selecionadas_.begin(), selecionadas_.end(), 1));
    Q_EMIT selecao_alterada();
}

void modelo_faixas::selecionar_todas() {
    std::fill(selecionadas_.begin(), selecionadas_.end(), 1);
    n_selecionadas_ = selecionadas_.size();
    Q_EMIT selecao_alterada();
}

void modelo_faixas::desmarcar_todas() {
    std::fill(selecionadas_.begin(), selecionadas_.end(), 0);
    n_selecionadas_ = 0;
    Q_EMIT selecao_alterada();
}

QVector<int> modelo_faixas::indices_selecionados() const {
    QVector<int> indices;
    indices.reserve(n_selecionadas_);
    for (int i = 0; i < selecionadas_.size(); ++i)
        if (selecionadas_.at(i)) indices.append(i);
    return indices;
}

estado_faixas modelo_faixas::estado() const {
    return {linhas_, indices_selecionados(), foco_, tamanhos_};
}

void modelo_faixas::restaurar(const estado_faixas& estado) {
    beginResetModel();
    linhas_ = estado.linhas;
    definir_tamanhos(estado.tamanhos.size() == linhas_.size() ? estado.tamanhos
                                                              : ler_tamanhos(linhas_));
    selecionadas_ = QVector<char>(linhas_.size(), 0);
    n_selecionadas_ = 0;
    for (int i : estado.selecionadas) {
        if (i < 0 || i >= linhas_.size() || selecionadas_.at(i)) continue;
        selecionadas_[i] = 1;
        ++n_selecionadas_;
    }
    foco_ = (estado.foco >= 0 && estado.foco < linhas_.size()) ? estado.foco : -1;
    invalidar_indice();
    endResetModel();
    Q_EMIT selecao_alterada();
}

int modelo_faixas::linha_atual() const {
    if (n_selecionadas_ == 1) {
        const auto it = std::find(selecionadas_.begin(), selecionadas_.end(), 1);
        return static_cast<int>(it - selecionadas_.begin());
    }
    return foco_;
}

void modelo_faixas::definir_foco(int i) {
    foco_ = (i >= 0 && i < linhas_.size()) ? i : -1;
}

void modelo_faixas::definir_primeira_visivel(int i) {
    primeira_visivel_ = std::max(0, i);
    Q_EMIT primeira_visivel_alterada(primeira_visivel_);
}

int modelo_faixas::indice_por_titulo(const QString& titulo) const {
    if (!indice_valido_) reconstruir_indice();
    const auto it = primeiro_por_titulo_.constFind(dobrar_a_z(titulo));
    return it == primeiro_por_titulo_.cend() ? -1 : it.value();
}

void modelo_faixas::reconstruir_indice() const {
    primeiro_por_titulo_.clear();
    primeiro_por_titulo_.reserve(linhas_.size());
    // From the last row to the first, so the first row with a title is the one kept.
    for (int i = linhas_.size() - 1; i >= 0; --i)
        primeiro_por_titulo_.insert(dobrar_a_z(titulo(i)), i);
    indice_valido_ = true;
}

void modelo_faixas::definir_cabecalhos(const QStringList& cabecalhos) {
    cabecalhos_ = cabecalhos;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 3);
}

int modelo_faixas::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : linhas_.size();
}

int modelo_faixas::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : 4;
}

QVariant modelo_faixas::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= linhas_.size()) return {};
    if (papel != Qt::DisplayRole && papel != Qt::ToolTipRole) return {};
    return campo_da_faixa(linhas_.at(indice.row()), static_cast<campo_faixa>(indice.column() + 1));
}

QVariant modelo_faixas::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole) return {};
    return secao < cabecalhos_.size() ? QVariant(cabecalhos_.at(secao)) : QVariant();
}

int indice_faixa_por_nome(const modelo_faixas& faixas, const QString& caminho) {
    return faixas.indice_por_titulo(titulo_arquivo(caminho));
}

Qt::ItemFlags modelo_faixas::flags(const QModelIndex& indice) const {
    const Qt::ItemFlags base = QAbstractTableModel::flags(indice);
    return indice.isValid() ? base | Qt::ItemIsDragEnabled : base;
}

}  // namespace korvan
