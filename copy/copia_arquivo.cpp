#include "copy/copia_arquivo.h"

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace korvan {

namespace {

// How moving a file's bytes ended.
struct fim_transferencia {
    enum tipo {
        completa,
        desistida,      // the caller gave the file up between two blocks
        origem_falhou,  // the source ended early, grew (no error text) or failed to be read
        meio_falhou,    // the medium refused a write
    };
    tipo como = completa;
    QString erro;
    bool cresceu = false;
};

fim_transferencia falha_da_origem(qint64 n) {
    return {fim_transferencia::origem_falhou, n < 0 ? texto_erro_sistema(int(-n)) : QString()};
}

// Writes all of the bytes; a write that stores nothing is a full medium. 0, or the error.
int gravar_tudo(arquivo_meio& alvo, const char* dados, qint64 tamanho) {
    while (tamanho > 0) {
        const qint64 n = alvo.gravar(dados, tamanho);
        if (n <= 0) return n < 0 ? int(-n) : ENOSPC;
        dados += n;
        tamanho -= n;
    }
    return 0;
}

// Reads at the current position until "esperados" bytes are there or the file ends; fewer only
// at the end of the file, minus the error number when a read fails. Every read asks for the rest
// of "capacidade" bytes: reading the medium past the cache wants whole blocks, and such a read
// usually comes back whole at once.
qint64 ler_ate(arquivo_meio& arquivo, char* dados, qint64 esperados, qint64 capacidade) {
    qint64 lidos = 0;
    while (lidos < esperados) {
        const qint64 n = arquivo.ler(dados + lidos, capacidade - lidos);
        if (n < 0) return n;
        if (n == 0) break;
        lidos += n;
    }
    return lidos;
}

// Moves the bytes inside the system when the two files allow it, else through this program's
// memory. The source's size was taken when it was opened: bytes added since would be missing from
// the copy, and are looked for at the end.
fim_transferencia transferir(arquivo_meio& fonte, arquivo_meio& alvo, qint64 tamanho,
                             const std::function<bool()>& desistir) {
    std::unique_ptr<char[]> bloco;
    bool no_sistema = true;
    qint64 copiados = 0;
    while (copiados < tamanho) {
        if (desistir && desistir()) return {fim_transferencia::desistida, QString()};
        const qint64 pedido = std::min(tamanho_bloco_copia, tamanho - copiados);
        qint64 n = no_sistema ? alvo.receber_de(fonte, pedido) : -1;
        if (n < 0) {
            no_sistema = false;
            if (!bloco) bloco.reset(new char[static_cast<size_t>(tamanho_bloco_copia)]);
            n = fonte.ler(bloco.get(), pedido);
            if (n < 0) return falha_da_origem(n);
            if (const int erro = n > 0 ? gravar_tudo(alvo, bloco.get(), n) : 0)
                return {fim_transferencia::meio_falhou, texto_erro_sistema(erro)};
        }
        // The source holds fewer bytes than when it was opened.
        if (n == 0) return falha_da_origem(0);
        copiados += n;
    }
    char mais = 0;
    const qint64 resto = fonte.ler(&mais, 1);
    if (resto < 0) return falha_da_origem(resto);
    if (resto > 0) return {fim_transferencia::origem_falhou, QString(), true};
    return {fim_transferencia::completa, QString()};
}

// How the file read back compares with the source.
struct comparacao {
    enum tipo { igual, diferente, origem_falhou, meio_falhou };
    tipo como = igual;
    QString erro;
};

comparacao comparar_com_a_origem(arquivo_meio& lido, arquivo_meio& fonte, qint64 tamanho) {
    const std::optional<ficha_arquivo> gravado = lido.ficha();
    if (!gravado || gravado->tamanho != tamanho) return {comparacao::diferente, QString()};
    if (!fonte.voltar_ao_inicio()) return {comparacao::origem_falhou, texto_erro_sistema(EIO)};
    const bloco_alinhado do_meio(tamanho_bloco_copia);
    const std::unique_ptr<char[]> da_origem(new char[static_cast<size_t>(tamanho_bloco_copia)]);
    for (qint64 conferidos = 0; conferidos < tamanho;) {
        const qint64 pedido = std::min(tamanho_bloco_copia, tamanho - conferidos);
        // Reads past the cache want whole blocks at whole offsets; the end of the file shortens
        // the last one.
        const qint64 n = ler_ate(lido, do_meio.get(), pedido, tamanho_bloco_copia);
        if (n < 0) return {comparacao::meio_falhou, texto_erro_sistema(int(-n))};
        if (n != pedido) return {comparacao::diferente, QString()};
        const qint64 m = ler_ate(fonte, da_origem.get(), pedido, pedido);
        if (m < 0) return {comparacao::origem_falhou, texto_erro_sistema(int(-m))};
        if (m != pedido) return {comparacao::origem_falhou, QString()};
        if (std::memcmp(do_meio.get(), da_origem.get(), static_cast<size_t>(n)) != 0)
            return {comparacao::diferente, QString()};
        conferidos += n;
    }
    return {comparacao::igual, QString()};
}

// Why the destination must not be opened for writing, as an error number; 0 when it may. Writing
// the source itself (the same file under another name) would destroy it, and a read-only file is
// left alone, also by an administrator.
int destino_recusado(meio& m, const ficha_arquivo& fonte, const QString& destino) {
    const std::optional<ficha_arquivo> existente = m.ficha(destino, nullptr);
    if (!existente) return 0;
    if (existente->mesmo_arquivo(fonte)) return EBUSY;
    if (existente->comum && !existente->gravavel) return EACCES;
    return 0;
}

}  // namespace

erro_copia::erro_copia(const QString& origem, const QString& destino, const QString& erro_sistema,
                       bool removido)
    : erro_korvan(destino + QStringLiteral(": ") + erro_sistema),
      origem_(origem),
      destino_(destino),
      erro_sistema_(erro_sistema),
      removido_(removido) {}

bool remover_destino(meio& m, const QString& destino) {
    const int erro = m.remover(destino);
    return erro == 0 || erro == ENOENT;
}

bool remover_destino(const QString& destino) {
    return remover_destino(meio_do_sistema(), destino);
}

bool destino_ausente(const QString& destino) {
    int erro = 0;
    if (meio_do_sistema().ficha(destino, &erro)) return false;
    return erro == ENOENT || erro == ENOTDIR;
}

bool destino_pode_ficar(const QString& origem, const QString& destino) {
    const QFileInfo existente(destino);
    return existente.isFile() && existente.size() == QFileInfo(origem).size();
}

arquivo_gravado::arquivo_gravado(meio& m, QString origem, QString destino, qint64 tamanho,
                                 std::unique_ptr<arquivo_meio> fonte,
                                 std::unique_ptr<arquivo_meio> alvo, registro_gravacao registro)
    : meio_(&m),
      origem_(std::move(origem)),
      destino_(std::move(destino)),
      tamanho_(tamanho),
      fonte_(std::move(fonte)),
      alvo_(std::move(alvo)),
      registro_(std::move(registro)) {
    // Only a file read back is compared with what was written; on a FUSE medium each question
    // is a round trip to its daemon.
    if (alvo_ && fonte_) escrito_ = alvo_->ficha();
}

bool arquivo_gravado::alterado_desde_a_gravacao() const {
    if (!escrito_) return false;
    const std::optional<ficha_arquivo> agora = meio_->ficha(destino_, nullptr);
    return agora && !agora->mesma_versao(*escrito_);
}

bool arquivo_gravado::remover() {
    // Closed before the removal: a file removed while still open is only hidden by some FUSE
    // drivers (fusefat renames it ".fuse_hidden..."), which damages the directory of a FAT medium.
    alvo_.reset();
    const bool removido = remover_destino(*meio_, destino_);
    if (removido) registro_.concluir();
    return removido;
}

void arquivo_gravado::concluir_descarga(int erro) {
    // The close may report a late write-back of its own.
    const int no_fechamento = alvo_->fechar();
    alvo_.reset();
    if (!erro) erro = no_fechamento;
    if (erro) throw erro_copia(origem_, destino_, texto_erro_sistema(erro), remover());
    // Some file systems stamp the last write only when the file is closed (NTFS, FUSE drivers
    // that write on release): the file as written is the closed one.
    if (fonte_)
        if (std::optional<ficha_arquivo> fechado = meio_->ficha(destino_, nullptr))
            escrito_ = fechado;
    registro_.concluir();
}

void arquivo_gravado::descarregar() {
    if (alvo_) concluir_descarga(alvo_->descarregar());
}

void arquivo_gravado::fechar() {
    if (alvo_) concluir_descarga(0);
}

resultado_copia arquivo_gravado::conferir() {
    resultado_copia resultado;
    comparacao c{comparacao::origem_falhou, texto_erro_sistema(EBADF)};
    if (fonte_) {
        int erro = 0;
        const std::unique_ptr<arquivo_meio> lido = meio_->abrir_conferencia(destino_, &erro);
        c = lido ? comparar_com_a_origem(*lido, *fonte_, tamanho_)
                 : comparacao{comparacao::meio_falhou, texto_erro_sistema(erro)};
    }
    switch (c.como) {
        case comparacao::igual:
            resultado.verificado = true;
            registro_.concluir();
            return resultado;
        case comparacao::meio_falhou:
            throw erro_copia(origem_, destino_, c.erro, remover());
        case comparacao::diferente:
            resultado.situacao = alterado_desde_a_gravacao() ? situacao_copia::alterado_por_outro
                                                             : situacao_copia::difere_na_leitura;
            break;
        case comparacao::origem_falhou:
            resultado.situacao = situacao_copia::origem_falhou;
            resultado.erro = c.erro;
            break;
    }
    resultado.removido = remover();
    return resultado;
}

gravacao gravar_arquivo(meio& m, const QString& origem, const QString& destino, bool manter_origem,
                        const std::function<bool()>& desistir, diario_gravacoes* registros,
                        std::unique_ptr<arquivo_meio> fonte) {
    gravacao g;
    int erro = 0;
    if (!fonte) fonte = m.abrir_origem(origem, &erro);
    if (!fonte) {
        g.resultado = {situacao_copia::origem_indisponivel, texto_erro_sistema(erro)};
        return g;
    }
    // A pipe put in the source's place after the check is still refused, and so is a device or a
    // file of the kernel's pseudo file systems, whose size says nothing of its bytes.
    const std::optional<ficha_arquivo> examinada = fonte->ficha();
    if (!examinada || !examinada->comum) {
        g.resultado = {situacao_copia::origem_nao_comum, texto_erro_sistema(EINVAL)};
        return g;
    }
    const qint64 tamanho = examinada->tamanho;
    fonte->preparar_leitura(tamanho);
    if (const int recusa = destino_recusado(m, *examinada, destino)) {
        g.resultado = {situacao_copia::destino_indisponivel, texto_erro_sistema(recusa)};
        return g;
    }
    // Given up before the destination is touched: a file of that name already there stays.
    if (desistir && desistir()) {
        g.resultado = {situacao_copia::removido_na_parada, QString()};
        return g;
    }
    registro_gravacao registro =
        registros ? registros->registrar(origem, destino, tamanho) : registro_gravacao();
    std::unique_ptr<arquivo_meio> alvo = m.criar_destino(destino, &erro);
    if (!alvo) {
        g.resultado = {situacao_copia::destino_indisponivel, texto_erro_sistema(erro)};
        registro.concluir();
        return g;
    }
    const fim_transferencia fim = transferir(*fonte, *alvo, tamanho, desistir);
    if (fim.como != fim_transferencia::completa) {
        // A partial file must not stay on the medium looking like a finished track. Closed before
        // the removal, for the FUSE drivers' sake (see arquivo_gravado::remover).
        alvo.reset();
        const bool removido = remover_destino(m, destino);
        if (removido) registro.concluir();
        switch (fim.como) {
            case fim_transferencia::meio_falhou:
                throw erro_copia(origem, destino, fim.erro, removido);
            case fim_transferencia::desistida:
                g.resultado = {situacao_copia::removido_na_parada, QString(), false, removido};
                return g;
            default:
                g.resultado = {situacao_copia::origem_falhou, fim.erro, false, removido,
                               fim.cresceu};
                return g;
        }
    }
    if (!manter_origem) fonte.reset();
    g.arquivo.emplace(m, origem, destino, tamanho, std::move(fonte), std::move(alvo),
                      std::move(registro));
    return g;
}

gravacao gravar_arquivo(const QString& origem, const QString& destino, bool manter_origem,
                        const std::function<bool()>& desistir, const QString& pasta_registros) {
    diario_gravacoes registros(pasta_registros);
    return gravar_arquivo(meio_do_sistema(), origem, destino, manter_origem, desistir, &registros);
}

resultado_copia copiar_arquivo(const QString& origem, const QString& destino, bool verificar,
                               const std::function<void()>& ao_verificar) {
    meio& m = meio_do_sistema();
    gravacao g = gravar_arquivo(m, origem, destino, verificar);
    if (!g.arquivo) return g.resultado;
    g.arquivo->descarregar();
    m.abrir_pasta(QFileInfo(destino).absolutePath())->descarregar_entradas();
    if (!verificar) return g.resultado;
    if (ao_verificar) ao_verificar();
    return g.arquivo->conferir();
}

}  // namespace korvan
