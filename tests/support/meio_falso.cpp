/*
 * Keeps every file as an entry of bytes, identity and version in one hash guarded by a single
 * mutex, which the medium's methods and the handles it hands out all lock. A handle holds only its
 * path and position, so reading through one whose file was removed or renamed fails with EIO.
 * Failures registered through falhar are looked up by file name each time an operation runs. A
 * version clock, bumped by every put, truncation and write, stands in for the modification time.
 */
#include "support/meio_falso.h"

#include <algorithm>
#include <cstring>

namespace korvan::teste {

namespace {

// The part after the last '/', or the whole path when it has none: lastIndexOf gives -1, and -1 +
// 1 starts at 0.
QString nome_de(const QString& caminho) {
    return caminho.mid(caminho.lastIndexOf(QLatin1Char('/')) + 1);
}

QString pasta_de(const QString& caminho) {
    // The part before the last '/': "a/b.mp3" gives "a", and for "b.mp3" the index -1 is clamped
    // to 0, giving an empty folder.
    return caminho.left(std::max<qsizetype>(caminho.lastIndexOf(QLatin1Char('/')), 0));
}

}  // namespace

class meio_falso::arquivo : public arquivo_meio {
  public:
    enum class modo { leitura, escrita, conferencia };
    arquivo(meio_falso& m, QString caminho, modo como)
        : m_(m), caminho_(std::move(caminho)), modo_(como) {}
    ~arquivo() override { fechar(); }

    qint64 ler(char* dados, qint64 tamanho) override {
        const std::lock_guard<std::mutex> trava(m_.mutex_);
        const auto achado = m_.arquivos_.constFind(caminho_);
        // ler and gravar report failures as negative errno values.
        if (achado == m_.arquivos_.constEnd()) return -EIO;
        if (modo_ == modo::conferencia)
            if (const falha_meio_falso* f = m_.falha_de(caminho_, momento_falha::conferencia))
                return -f->erro;
        // Clamped to the bytes left after posicao_; at or past the end n is 0 or less, and the
        // read reports end of file.
        const qint64 n = std::min<qint64>(tamanho, achado->bytes.size() - posicao_);
        if (n <= 0) return 0;
        std::memcpy(dados, achado->bytes.constData() + posicao_, static_cast<size_t>(n));
        // Only the first chunk of a read-back is altered, by inverting its first byte, so a
        // comparison sees one differing byte while the stored bytes stay as written.
        if (modo_ == modo::conferencia && posicao_ == 0 &&
            m_.falha_de(caminho_, momento_falha::outros_bytes))
            dados[0] = static_cast<char>(~dados[0]);
        posicao_ += n;
        return n;
    }
    qint64 gravar(const char* dados, qint64 tamanho) override {
        const std::lock_guard<std::mutex> trava(m_.mutex_);
        qint64 n = tamanho;
        if (const falha_meio_falso* f = m_.falha_de(caminho_, momento_falha::gravacao)) {
            // With depois_de 100, a 100-byte write at position 60 stores 40 bytes and returns 40.
            // The next write, at 100, returns the failure's error negated.
            if (posicao_ >= f->depois_de) return -f->erro;
            n = std::min(n, f->depois_de - posicao_);
        }
        entrada& e = m_.arquivos_[caminho_];
        // Past the end the bytes are appended; after voltar_ao_inicio they overwrite in place.
        if (posicao_ >= e.bytes.size())
            e.bytes.append(dados, n);
        else
            e.bytes.replace(posicao_, n, QByteArray(dados, n));
        e.versao = ++m_.relogio_;
        posicao_ += n;
        return n;
    }
    int descarregar() override {
        const std::lock_guard<std::mutex> trava(m_.mutex_);
        const falha_meio_falso* f = m_.falha_de(caminho_, momento_falha::descarga);
        // Unlike ler and gravar, a flush failure comes back as a positive errno.
        return f ? f->erro : 0;
    }
    int fechar() override {
        // Cleared before locking, so the destructor's call after an explicit fechar does nothing.
        if (!aberto_) return 0;
        aberto_ = false;
        const std::lock_guard<std::mutex> trava(m_.mutex_);
        const auto achado = m_.arquivos_.find(caminho_);
        if (modo_ == modo::escrita && achado != m_.arquivos_.end())
            achado->aberto_para_escrita = false;
        return 0;
    }
    std::optional<ficha_arquivo> ficha() override { return m_.ficha(caminho_, nullptr); }
    bool voltar_ao_inicio() override {
        posicao_ = 0;
        return true;
    }

  private:
    meio_falso& m_;
    const QString caminho_;
    const modo modo_;
    qint64 posicao_ = 0;
    bool aberto_ = true;
};

class meio_falso::pasta : public pasta_meio {
  public:
    explicit pasta(meio_falso& m) : m_(m) {}
    void descarregar_entradas() override {}
    bool descarga_unica_confiavel() override { return m_.descarga_unica_; }
    bool descarregar_sistema() override { return m_.descarregar_tudo(); }

  private:
    meio_falso& m_;
};

// Replacing an existing path keeps its place in ordem_ but gives it a new identity, as a newly
// made file would have.
void meio_falso::por(const QString& caminho, const QByteArray& bytes) {
    const std::lock_guard<std::mutex> trava(mutex_);
    if (!arquivos_.contains(caminho)) ordem_ << caminho;
    entrada& e = arquivos_[caminho];
    e.bytes = bytes;
    e.identidade = proxima_identidade_++;
    e.versao = ++relogio_;
}

void meio_falso::falhar(const falha_meio_falso& falha) {
    const std::lock_guard<std::mutex> trava(mutex_);
    falhas_ << falha;
}

bool meio_falso::existe(const QString& caminho) const {
    const std::lock_guard<std::mutex> trava(mutex_);
    return arquivos_.contains(caminho);
}

QByteArray meio_falso::conteudo(const QString& caminho) const {
    const std::lock_guard<std::mutex> trava(mutex_);
    return arquivos_.value(caminho).bytes;
}

QStringList meio_falso::remocoes() const {
    const std::lock_guard<std::mutex> trava(mutex_);
    return remocoes_;
}

int meio_falso::descargas_do_sistema() const {
    const std::lock_guard<std::mutex> trava(mutex_);
    return descargas_do_sistema_;
}

const falha_meio_falso* meio_falso::falha_de(const QString& caminho, momento_falha quando) const {
    const QString nome = nome_de(caminho);
    for (const falha_meio_falso& f : falhas_)
        if (f.quando == quando && (f.arquivo.isEmpty() || f.arquivo == nome)) return &f;
    return nullptr;
}

// Fails, as the kernel's flush of a file system does, when any file written since fails.
bool meio_falso::descarregar_tudo() {
    const std::lock_guard<std::mutex> trava(mutex_);
    // Counted before checking, so refused flushes also show in descargas_do_sistema.
    ++descargas_do_sistema_;
    for (auto it = arquivos_.cbegin(); it != arquivos_.cend(); ++it)
        if (it->aberto_para_escrita && falha_de(it.key(), momento_falha::descarga)) return false;
    return true;
}

std::unique_ptr<arquivo_meio> meio_falso::abrir_origem(const QString& caminho, int* erro) {
    if (!existe(caminho)) {
        if (erro) *erro = ENOENT;
        return nullptr;
    }
    return std::make_unique<arquivo>(*this, caminho, arquivo::modo::leitura);
}

std::unique_ptr<arquivo_meio> meio_falso::criar_destino(const QString& caminho, int*, bool) {
    {
        const std::lock_guard<std::mutex> trava(mutex_);
        // A new path gets a new identity and a place at the end of ordem_. An existing one keeps
        // both and is emptied, as opening with truncation does.
        if (!arquivos_.contains(caminho)) {
            ordem_ << caminho;
            arquivos_[caminho].identidade = proxima_identidade_++;
        }
        entrada& e = arquivos_[caminho];
        e.bytes.clear();
        e.versao = ++relogio_;
        e.aberto_para_escrita = true;
    }
    return std::make_unique<arquivo>(*this, caminho, arquivo::modo::escrita);
}

std::unique_ptr<arquivo_meio> meio_falso::abrir_conferencia(const QString& caminho, int* erro) {
    if (!existe(caminho)) {
        if (erro) *erro = ENOENT;
        return nullptr;
    }
    return std::make_unique<arquivo>(*this, caminho, arquivo::modo::conferencia);
}

std::unique_ptr<pasta_meio> meio_falso::abrir_pasta(const QString&) {
    return std::make_unique<pasta>(*this);
}

std::optional<ficha_arquivo> meio_falso::ficha(const QString& caminho, int* erro) {
    const std::lock_guard<std::mutex> trava(mutex_);
    const auto achado = arquivos_.constFind(caminho);
    if (achado == arquivos_.constEnd()) {
        if (erro) *erro = ENOENT;
        return std::nullopt;
    }
    ficha_arquivo f;
    // Every file is a regular file on device 1, the same value dispositivo_de returns for any
    // path.
    f.comum = true;
    f.tamanho = achado->bytes.size();
    f.dispositivo = 1;
    f.identidade = achado->identidade;
    f.modificado_ns = achado->versao;
    return f;
}

int meio_falso::remover(const QString& caminho) {
    const std::lock_guard<std::mutex> trava(mutex_);
    remocoes_ << caminho;
    // The path is recorded before the failure check, so refused removals also show in remocoes. A
    // missing file gives ENOENT.
    if (const falha_meio_falso* f = falha_de(caminho, momento_falha::remocao)) return f->erro;
    if (!arquivos_.remove(caminho)) return ENOENT;
    ordem_.removeOne(caminho);
    return 0;
}

resultado_renomeacao meio_falso::renomear(const QString& de, const QString& para) {
    const std::lock_guard<std::mutex> trava(mutex_);
    // The failure is looked up by the source's name, and it is checked before whether the target
    // exists.
    if (const falha_meio_falso* f = falha_de(de, momento_falha::renomeacao))
        return {situacao_renomeacao::falha_meio, texto_erro_sistema(f->erro)};
    if (arquivos_.contains(para)) return {situacao_renomeacao::destino_existe, QString()};
    if (!arquivos_.contains(de))
        return {situacao_renomeacao::falha_meio, texto_erro_sistema(ENOENT)};
    // take moves the entry whole, so identity, version and bytes follow the new name. The new path
    // also takes the old one's place in ordem_.
    arquivos_.insert(para, arquivos_.take(de));
    ordem_[ordem_.indexOf(de)] = para;
    return {};
}

QStringList meio_falso::listar(const QString& pasta, bool) {
    const std::lock_guard<std::mutex> trava(mutex_);
    QStringList nomes;
    // Names come out in the order the paths were made, not in the hash's order. Only direct
    // children match, since pasta_de takes everything before the last '/'.
    for (const QString& caminho : ordem_)
        if (pasta_de(caminho) == pasta) nomes << nome_de(caminho);
    return nomes;
}

}  // namespace korvan::teste
