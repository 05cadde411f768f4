/*
 * Keeps the track rows behind the list control, each with its cached file size and selected flag.
 * It keeps the derived state in step with the rows: the running size total and the selected count,
 * which recontar rebuilds from the rows, and a title index that is rebuilt lazily. Each edit is
 * wrapped in a reset, insert, layout or dataChanged notification so that attached views stay
 * consistent. Edits that change texts or order invalidate the title index, while appends extend it
 * when it is valid. A file's size is read again only when a row's text from the path on changes.
 */
#include "tracklist/modelo_faixas.h"

#include <algorithm>

#include "platform/texto.h"
#include "tracklist/faixa.h"
#include "tracklist/funcoes.h"

namespace korvan {

namespace {

// The text after the third separator: the path and whatever follows it.
QStringView a_partir_do_caminho(const QString& linha) {
    // Each pass looks for the next separator after the previous one, so the third hit is the
    // separator just before the path. A row with fewer than three separators gives an empty view.
    qsizetype corte = -1;
    for (int campo = 0; campo < 3; ++campo) {
        corte = linha.indexOf(separador_campos, corte + 1);
        if (corte < 0) return {};
    }
    return QStringView(linha).mid(corte + 1);
}

// Rows that agree from the path on name the same file: its size need not be read again.
bool mesmo_arquivo(const QString& antes, const QString& depois) {
    // Equal texts match at once. Otherwise only the fields before the path may differ, as after
    // renumerar or a title edit.
    return antes == depois || a_partir_do_caminho(antes) == a_partir_do_caminho(depois);
}

}  // namespace

modelo_faixas::modelo_faixas(QObject* pai) : QAbstractTableModel(pai) {}

QStringList modelo_faixas::linhas() const {
    QStringList textos;
    textos.reserve(linhas_.size());
    for (const linha_modelo& l : linhas_) textos.append(l.texto);
    return textos;
}

bool modelo_faixas::mesmas_linhas(const QStringList& linhas) const {
    if (linhas.size() != linhas_.size()) return false;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas_.at(i).texto != linhas.at(i)) return false;
    return true;
}

void modelo_faixas::recontar() {
    total_ = 0;
    n_selecionadas_ = 0;
    for (const linha_modelo& l : linhas_) {
        total_ += l.tamanho;
        n_selecionadas_ += l.selecionada ? 1 : 0;
    }
}

void modelo_faixas::definir_linhas(const QStringList& linhas) {
    QVector<linha_modelo> novas;
    novas.reserve(linhas.size());
    // Every row is new, so every file's size is read.
    for (const QString& linha : linhas) novas.append({linha, tamanho_da_faixa(linha), false});
    trocar_linhas(std::move(novas));
}

void modelo_faixas::reorganizar_linhas(const QStringList& linhas) {
    // The keys are views into the old rows' texts. They stay valid because linhas_ is replaced
    // only in trocar_linhas, after every lookup.
    QHash<QStringView, qint64> conhecidos;
    conhecidos.reserve(linhas_.size());
    for (const linha_modelo& l : linhas_)
        conhecidos.insert(a_partir_do_caminho(l.texto), l.tamanho);
    QVector<linha_modelo> novas;
    novas.reserve(linhas.size());
    for (const QString& linha : linhas) {
        const auto it = conhecidos.constFind(a_partir_do_caminho(linha));
        novas.append(
            {linha, it != conhecidos.cend() ? it.value() : tamanho_da_faixa(linha), false});
    }
    trocar_linhas(std::move(novas));
}

// The callers build every row unselected, so the focus and scroll position are reset too.
// selecao_alterada is emitted after endResetModel, so listeners already see the new rows.
void modelo_faixas::trocar_linhas(QVector<linha_modelo> linhas) {
    beginResetModel();
    linhas_ = std::move(linhas);
    recontar();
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
    const int inicio = quantidade();
    // The new rows take indices inicio to inicio+n-1. For example, 5 rows plus 2 gives rows 5 and
    // 6.
    beginInsertRows(QModelIndex(), inicio, inicio + static_cast<int>(linhas.size()) - 1);
    for (const QString& linha : linhas) {
        // An earlier row with the same title stays the one found.
        if (indice_valido_) {
            const QString chave = dobrar_a_z(campo_da_faixa(linha, campo_faixa::titulo));
            // quantidade() is the index the row is about to get, because the row is appended just
            // below.
            if (!primeiro_por_titulo_.contains(chave))
                primeiro_por_titulo_.insert(chave, quantidade());
        }
        linhas_.append({linha, tamanho_da_faixa(linha), false});
        // Appended rows are unselected, so only the total changes and n_selecionadas_ stays as it
        // is.
        total_ += linhas_.constLast().tamanho;
    }
    endInsertRows();
}

void modelo_faixas::substituir_linha(int i, const QString& linha) {
    linha_modelo& l = linhas_[i];
    // Only a changed path rereads the size, and the total moves by the difference. For example, an
    // old size of 100 and a new one of 250 add 150.
    if (!mesmo_arquivo(l.texto, linha)) {
        total_ -= l.tamanho;
        l.tamanho = tamanho_da_faixa(linha);
        total_ += l.tamanho;
    }
    l.texto = linha;
    // The new text may carry another title, so the index is rebuilt at the next lookup.
    invalidar_indice();
    Q_EMIT dataChanged(index(i, 0), index(i, 3));
}

void modelo_faixas::reescrever_linhas(const QStringList& linhas) {
    // Precondition: one new text per existing row. Rows are matched by position.
    Q_ASSERT(linhas.size() == linhas_.size());
    for (int i = 0; i < linhas.size(); ++i) {
        linha_modelo& l = linhas_[i];
        if (!mesmo_arquivo(l.texto, linhas.at(i))) {
            total_ -= l.tamanho;
            l.tamanho = tamanho_da_faixa(linhas.at(i));
            total_ += l.tamanho;
        }
        l.texto = linhas.at(i);
    }
    invalidar_indice();
    // An empty list emits nothing, since index(-1, 0) would be invalid.
    if (!linhas_.isEmpty()) Q_EMIT dataChanged(index(0, 0), index(quantidade() - 1, 3));
}

void modelo_faixas::remover(QVector<int> indices) {
    // The merge walk below and the lower_bound on the focus both need ascending, unique indices.
    // For example, {4,1,4} becomes {1,4}.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    if (indices.isEmpty()) return;
    beginResetModel();
    QVector<linha_modelo> restantes;
    restantes.reserve(linhas_.size());
    int k = 0;
    for (int i = 0; i < linhas_.size(); ++i) {
        // k walks the sorted indices alongside i, so each row is tested in constant time. Indices
        // past the end are never reached.
        if (k < indices.size() && indices.at(k) == i) {
            ++k;
            continue;
        }
        restantes.append(std::move(linhas_[i]));
    }
    linhas_ = std::move(restantes);
    recontar();
    // The focus follows its row; when its row went, it stays at the same place in the list.
    if (foco_ >= 0) {
        // acima - begin counts the removed rows above the focus. Focus 5 with {1,3} removed gives
        // 3. With {1,3,5} removed, the focus stays 5, and it is then clamped if the list has
        // become shorter. An emptied list gives -1.
        const auto acima = std::lower_bound(indices.begin(), indices.end(), foco_);
        const bool removido = acima != indices.end() && *acima == foco_;
        if (!removido) foco_ -= static_cast<int>(acima - indices.begin());
        if (foco_ >= quantidade()) foco_ = quantidade() - 1;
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
    const int n = quantidade();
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
    QVector<linha_modelo> linhas;
    linhas.reserve(n);
    for (int nova = 0; nova < n; ++nova) {
        const int antiga = ordem.at(nova);
        // nova_posicao maps each old row to its new place. In the example, old 1 goes to 2 and old
        // 2 goes to 1.
        nova_posicao[antiga] = nova;
        linhas.append(std::move(linhas_[antiga]));
    }
    linhas_ = std::move(linhas);
    // The focus follows its row; the selected flags move with the rows themselves.
    if (foco_ >= 0) foco_ = nova_posicao.at(foco_);
    // Persistent indices held by views are remapped to follow their rows, as layoutChanged
    // requires.
    const QModelIndexList persistentes = persistentIndexList();
    for (const QModelIndex& p : persistentes)
        changePersistentIndex(p, index(nova_posicao.at(p.row()), p.column()));
    invalidar_indice();
    Q_EMIT layoutChanged();
    Q_EMIT selecao_alterada();
}

void modelo_faixas::renumerar() {
    for (int i = 0; i < linhas_.size(); ++i)
        linhas_[i].texto = numerar_linha(linhas_.at(i).texto, i);
    // Only the number column changes.
    if (!linhas_.isEmpty()) Q_EMIT dataChanged(index(0, 0), index(quantidade() - 1, 0));
}

QString modelo_faixas::titulo(int i) const {
    return campo_da_faixa(linha(i), campo_faixa::titulo);
}

QString modelo_faixas::caminho(int i) const {
    return campo_da_faixa(linha(i), campo_faixa::caminho);
}

void modelo_faixas::selecionar(int i, bool marcada) {
    linha_modelo& l = linhas_[i];
    // Asking for the flag a row already has changes nothing and emits nothing, so n_selecionadas_
    // stays exact.
    if (l.selecionada == marcada) return;
    l.selecionada = marcada;
    n_selecionadas_ += marcada ? 1 : -1;
    Q_EMIT selecao_alterada();
}

void modelo_faixas::selecionar_indices(const QVector<int>& indices) {
    for (linha_modelo& l : linhas_) l.selecionada = false;
    for (const int i : indices) linhas_[i].selecionada = true;
    // Duplicate indices are harmless, because recontar counts flags rather than indices.
    recontar();
    Q_EMIT selecao_alterada();
}

void modelo_faixas::selecionar_todas() {
    for (linha_modelo& l : linhas_) l.selecionada = true;
    // Every row is now selected, so the count is simply the row count.
    n_selecionadas_ = quantidade();
    Q_EMIT selecao_alterada();
}

void modelo_faixas::desmarcar_todas() {
    for (linha_modelo& l : linhas_) l.selecionada = false;
    n_selecionadas_ = 0;
    Q_EMIT selecao_alterada();
}

QVector<int> modelo_faixas::indices_selecionados() const {
    QVector<int> indices;
    indices.reserve(n_selecionadas_);
    for (int i = 0; i < linhas_.size(); ++i)
        if (linhas_.at(i).selecionada) indices.append(i);
    return indices;
}

estado_faixas modelo_faixas::estado() const {
    QVector<qint64> tamanhos;
    tamanhos.reserve(linhas_.size());
    for (const linha_modelo& l : linhas_) tamanhos.append(l.tamanho);
    return {linhas(), indices_selecionados(), foco_, std::move(tamanhos)};
}

void modelo_faixas::restaurar(const estado_faixas& estado) {
    // Stored sizes are reused only when there is exactly one per row; any other count rereads
    // every file.
    const bool com_tamanhos = estado.tamanhos.size() == estado.linhas.size();
    QVector<linha_modelo> linhas;
    linhas.reserve(estado.linhas.size());
    for (int i = 0; i < estado.linhas.size(); ++i) {
        const QString& texto = estado.linhas.at(i);
        linhas.append(
            {texto, com_tamanhos ? estado.tamanhos.at(i) : tamanho_da_faixa(texto), false});
    }
    // Selection indices outside the new rows are dropped, just as an out-of-range focus becomes
    // -1.
    for (int i : estado.selecionadas)
        if (i >= 0 && i < linhas.size()) linhas[i].selecionada = true;
    // Every row and its size is ready before the reset begins, so the reset only wraps the swap.
    beginResetModel();
    linhas_ = std::move(linhas);
    recontar();
    foco_ = (estado.foco >= 0 && estado.foco < quantidade()) ? estado.foco : -1;
    invalidar_indice();
    endResetModel();
    Q_EMIT selecao_alterada();
}

int modelo_faixas::linha_atual() const {
    if (n_selecionadas_ == 1) {
        // With n_selecionadas_ at 1, find_if stops at the single selected row.
        const auto it = std::find_if(linhas_.begin(), linhas_.end(),
                                     [](const linha_modelo& l) { return l.selecionada; });
        return static_cast<int>(it - linhas_.begin());
    }
    return foco_;
}

void modelo_faixas::definir_foco(int i) {
    foco_ = (i >= 0 && i < quantidade()) ? i : -1;
}

void modelo_faixas::definir_primeira_visivel(int i) {
    // Negative values become 0; no upper bound is applied here.
    primeira_visivel_ = std::max(0, i);
    Q_EMIT primeira_visivel_alterada(primeira_visivel_);
}

int modelo_faixas::indice_por_titulo(const QString& titulo) const {
    // A const lookup may rebuild the index, which is why primeiro_por_titulo_ and indice_valido_
    // are mutable.
    if (!indice_valido_) reconstruir_indice();
    const auto it = primeiro_por_titulo_.constFind(dobrar_a_z(titulo));
    return it == primeiro_por_titulo_.cend() ? -1 : it.value();
}

void modelo_faixas::reconstruir_indice() const {
    primeiro_por_titulo_.clear();
    primeiro_por_titulo_.reserve(linhas_.size());
    // From the last row to the first, so the first row with a title is the one kept.
    for (int i = quantidade() - 1; i >= 0; --i)
        primeiro_por_titulo_.insert(dobrar_a_z(titulo(i)), i);
    indice_valido_ = true;
}

void modelo_faixas::definir_cabecalhos(const QStringList& cabecalhos) {
    cabecalhos_ = cabecalhos;
    // Sections 0 to 3 cover the model's four columns.
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, 3);
}

int modelo_faixas::rowCount(const QModelIndex& pai) const {
    // A flat table: only the root has rows.
    return pai.isValid() ? 0 : quantidade();
}

int modelo_faixas::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : 4;
}

QVariant modelo_faixas::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= quantidade()) return {};
    if (papel != Qt::DisplayRole && papel != Qt::ToolTipRole) return {};
    // Column c shows field c+1: column 0 is the number and column 3 is the path. Tooltips show the
    // same text as the cell.
    return campo_da_faixa(linha(indice.row()), static_cast<campo_faixa>(indice.column() + 1));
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
    // The root index is not draggable.
    return indice.isValid() ? base | Qt::ItemIsDragEnabled : base;
}

}  // namespace korvan
