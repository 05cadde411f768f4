/*
 * Default behaviour shared by the medium types, a page-aligned buffer that is freed with its
 * matching call, and a listing of a folder's entry names.
 */
#include "platform/meio.h"

#include <QDirIterator>
#include <cstdlib>
#include <new>

#include "platform/mensagem_sistema.h"

#ifdef Q_OS_WIN
#include <malloc.h>
#endif

namespace korvan {

// -1 is the base answer: no bytes are taken from the other file.
qint64 arquivo_meio::receber_de(arquivo_meio&, qint64) {
    return -1;
}

origem_aberta meio::abrir_origem_livre(const QString& caminho) {
    origem_aberta o;
    // Whether the path is in use is asked before it is opened, and both answers come back even
    // when the open fails.
    o.em_uso = em_uso(caminho);
    o.arquivo = abrir_origem(caminho, &o.erro);
    return o;
}

QString texto_erro_sistema(int numero) {
    return mensagem_do_sistema(numero);
}

bloco_alinhado::bloco_alinhado(qint64 tamanho) : dados_(nullptr) {
    void* p = nullptr;
#ifdef Q_OS_WIN
    // Aligned to 4096 bytes on both platforms, so the memory must be released by the matching call
    // in the destructor.
    p = ::_aligned_malloc(static_cast<size_t>(tamanho), 4096);
#else
    if (::posix_memalign(&p, 4096, static_cast<size_t>(tamanho)) != 0) p = nullptr;
#endif
    if (!p) throw std::bad_alloc();
    dados_ = static_cast<char*>(p);
}

bloco_alinhado::~bloco_alinhado() {
#ifdef Q_OS_WIN
    ::_aligned_free(dados_);
#else
    std::free(dados_);
#endif
}

resultado_renomeacao meio::renomear(const QString& de, const QString& para) {
    return renomear_entrada(de, para);
}

QStringList meio::listar(const QString& pasta, bool so_arquivos) {
    QStringList nomes;
    // Hidden and system entries are included and "." and ".." are left out; only bare names are
    // collected, not paths.
    QDirIterator it(pasta, (so_arquivos ? QDir::Files : QDir::AllEntries) | QDir::Hidden |
                               QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        nomes << it.fileName();
    }
    return nomes;
}

}  // namespace korvan
