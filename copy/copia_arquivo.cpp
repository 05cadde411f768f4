#include "copy/copia_arquivo.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

constexpr QFile::Permissions escrita_de_alguem =
    QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;

arquivo_aberto abrir(const QString& caminho, QIODevice::OpenMode modo) {
    auto arquivo = std::make_unique<QFile>(caminho);
    if (!arquivo->open(modo | QIODevice::Unbuffered)) return {nullptr, arquivo->errorString()};
    return {std::move(arquivo), QString()};
}

// True when both paths name one file, so that writing the destination would destroy the source.
bool mesmo_arquivo(const QString& a, const QString& b) {
    std::error_code erro;
    return std::filesystem::equivalent(QFileInfo(a).filesystemFilePath(),
                                       QFileInfo(b).filesystemFilePath(), erro);
}

// Writes everything that was read; a write that stores less is given the rest once more.
void gravar_bloco(QFile& alvo, const char* dados, qint64 tamanho, const QString& origem,
                  const QString& destino) {
    const qint64 primeira = std::max<qint64>(alvo.write(dados, tamanho), 0);
    if (primeira == tamanho) return;
    const qint64 segunda = alvo.write(dados + primeira, tamanho - primeira);
    if (segunda == tamanho - primeira) return;
    const QString erro = alvo.errorString();
    throw erro_copia(origem, destino, erro.isEmpty() ? texto_erro_sistema(EIO) : erro);
}

// Starts writing a block to the medium at once instead of leaving it in memory until the flush, so
// that the medium works while the next block is read; the flush at the end then waits only for the
// last blocks. Only a hint: errors surface at the flush.
void iniciar_gravacao([[maybe_unused]] QFile& alvo, [[maybe_unused]] qint64 posicao,
                      [[maybe_unused]] qint64 tamanho) {
#ifdef Q_OS_LINUX
    ::sync_file_range(alvo.handle(), posicao, tamanho, SYNC_FILE_RANGE_WRITE);
#endif
}

// Makes the written bytes durable: the copy is finished only when the medium holds them.
void gravar_no_meio(QFile& alvo, const QString& origem, const QString& destino) {
#ifdef Q_OS_WIN
    const auto alca = reinterpret_cast<HANDLE>(_get_osfhandle(alvo.handle()));
    if (!FlushFileBuffers(alca)) throw erro_copia(origem, destino, texto_erro_sistema(EIO));
#else
    if (::fsync(alvo.handle()) != 0) throw erro_copia(origem, destino, texto_erro_sistema(errno));
#endif
}

// The new name must reach the medium too. The file's own flush has already reported any trouble
// with the medium, so a folder that cannot be flushed (some file systems refuse) is let pass.
void gravar_pasta_no_meio([[maybe_unused]] const QString& destino) {
#ifndef Q_OS_WIN
    const QByteArray pasta = QFile::encodeName(QFileInfo(destino).absolutePath());
    const int fd = ::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#endif
}

void transferir(QFile& fonte, QFile& alvo, qint64 tamanho, const QString& origem,
                const QString& destino) {
    std::vector<char> bloco(
        static_cast<size_t>(std::clamp<qint64>(tamanho, 1, tamanho_bloco_copia)));
    qint64 copiados = 0;
    int sem_progresso = 0;
    QString erro_leitura;
    while (copiados < tamanho) {
        const qint64 pedido =
            std::min<qint64>(static_cast<qint64>(bloco.size()), tamanho - copiados);
        const qint64 lidos = fonte.read(bloco.data(), pedido);
        if (lidos <= 0) {
            if (lidos < 0) erro_leitura = fonte.errorString();
            if (++sem_progresso >= leituras_sem_progresso_max)
                throw erro_copia(origem, destino,
                                 erro_leitura.isEmpty() ? texto_erro_sistema(EIO) : erro_leitura);
            continue;
        }
        sem_progresso = 0;
        gravar_bloco(alvo, bloco.data(), lidos, origem, destino);
        iniciar_gravacao(alvo, copiados, lidos);
        copiados += lidos;
    }
}

}  // namespace

arquivo_aberto::arquivo_aberto() = default;
arquivo_aberto::arquivo_aberto(std::unique_ptr<QFile> a, QString e)
    : arquivo(std::move(a)), erro(std::move(e)) {}
arquivo_aberto::arquivo_aberto(arquivo_aberto&&) noexcept = default;
arquivo_aberto& arquivo_aberto::operator=(arquivo_aberto&&) noexcept = default;
arquivo_aberto::~arquivo_aberto() = default;

erro_copia::erro_copia(const QString& origem, const QString& destino, const QString& erro_sistema)
    : erro_korvan(destino + QStringLiteral(": ") + erro_sistema),
      origem_(origem),
      destino_(destino),
      erro_sistema_(erro_sistema) {}

QString texto_erro_sistema(int numero) {
    return QString::fromStdString(std::generic_category().message(numero));
}

arquivo_aberto abrir_para_leitura(const QString& caminho, compartilhamento) {
    return abrir(caminho, QIODevice::ReadOnly);
}

arquivo_aberto abrir_para_escrita(const QString& caminho, compartilhamento) {
    const QFileInfo info(caminho);
    if (info.isFile() && !(info.permissions() & escrita_de_alguem))
        return {nullptr, texto_erro_sistema(EACCES)};
    return abrir(caminho, QIODevice::WriteOnly | QIODevice::Truncate);
}

resultado_copia copiar_arquivo(const QString& origem, const QString& destino) {
    const arquivo_aberto fonte = abrir_para_leitura(origem, compartilhamento::nenhum);
    if (!fonte) return {situacao_copia::origem_indisponivel, fonte.erro};
    const qint64 tamanho = fonte.arquivo->size();
    // Where sharing is not enforced, opening the source itself for writing would empty it.
    if (mesmo_arquivo(origem, destino))
        return {situacao_copia::destino_indisponivel, texto_erro_sistema(EBUSY)};
    const arquivo_aberto alvo = abrir_para_escrita(destino, compartilhamento::leitura);
    if (!alvo) return {situacao_copia::destino_indisponivel, alvo.erro};
    try {
        transferir(*fonte.arquivo, *alvo.arquivo, tamanho, origem, destino);
        gravar_no_meio(*alvo.arquivo, origem, destino);
    } catch (...) {
        // A partial file must not stay on the medium looking like a finished track.
        alvo.arquivo->close();
        QFile::remove(destino);
        throw;
    }
    alvo.arquivo->close();
    gravar_pasta_no_meio(destino);
    return {};
}
