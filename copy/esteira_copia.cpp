#include "copy/esteira_copia.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "platform/descritor.h"

namespace korvan {

namespace {

// Descriptors kept for the rest of the process (the records, the folder, the terminal, Qt's own).
constexpr int descritores_reservados = 64;

int maximo_em_voo(const esteira_copia::limites& limite, bool descarga_unica) {
    const int desejado = descarga_unica ? limite.arquivos_descarga_unica : limite.arquivos;
    // A file read back holds its source open as well as its destination.
    const int cabem = (maximo_descritores() - descritores_reservados) / 2;
    return std::max(2, std::min(desejado, cabem));
}

}  // namespace

esteira_copia::esteira_copia(meio& m, const QString& pasta, bool verificar, avisos aviso,
                             limites limite, iniciador iniciar)
    : esteira_copia(nullptr, &m, pasta, verificar, std::move(aviso), limite, std::move(iniciar)) {}

// A medium of its own for the run: what it learns of a device (its file system) is asked once.
esteira_copia::esteira_copia(const QString& pasta, bool verificar, avisos aviso, limites limite,
                             iniciador iniciar)
    : esteira_copia(novo_meio_do_sistema(), nullptr, pasta, verificar, std::move(aviso), limite,
                    std::move(iniciar)) {}

esteira_copia::esteira_copia(std::unique_ptr<meio> proprio, meio* m, const QString& pasta,
                             bool verificar, avisos aviso, limites limite, iniciador iniciar)
    : meio_proprio_(std::move(proprio)),
      meio_(m ? *m : *meio_proprio_),
      pasta_(pasta),
      verificar_(verificar),
      aviso_(std::move(aviso)),
      limite_(limite),
      pasta_aberta_(meio_.abrir_pasta(pasta)),
      descarga_do_sistema_(pasta_aberta_->descarga_unica_confiavel()),
      arquivos_em_voo_max_(maximo_em_voo(limite, descarga_do_sistema_ && !verificar)) {
    if (!iniciar) iniciar = [](std::function<void()> f) { return std::thread(std::move(f)); };
    try {
        descarregador_ = iniciar([this] { descarregador(); });
        if (verificar_) conferidor_ = iniciar([this] { conferidor(); });
    } catch (const std::system_error&) {
        // A thread the system would not give: the run fails like any other, rather than the
        // program ending on a thread left running. The folder closes with the pipeline.
        encerrar_threads();
        throw;
    }
}

esteira_copia::~esteira_copia() {
    encerrar_threads();
}

void esteira_copia::encerrar_threads() {
    {
        const std::lock_guard<std::mutex> trava(mutex_);
        encerrar_ = true;
    }
    tem_trabalho_.notify_all();
    if (descarregador_.joinable()) descarregador_.join();
    if (conferidor_.joinable()) conferidor_.join();
}

void esteira_copia::gravar(int indice, const QString& origem, const QString& destino,
                           std::unique_ptr<arquivo_meio> fonte) {
    item novo;
    novo.indice = indice;
    novo.evento.indice = indice;
    // Set before the destination is opened (and before the writing step asks whether to give it
    // up), cleared once it is closed or handed on.
    struct em_gravacao {
        controle_gravacao& controle;
        em_gravacao(controle_gravacao& c, const QString& destino) : controle(c) {
            controle.definir_destino(destino);
            controle.gravando = true;
        }
        ~em_gravacao() {
            controle.gravando = false;
            controle.definir_destino(QString());
        }
    };
    try {
        const em_gravacao marca(*controle_, destino);
        // A file still being written when an earlier one failed is given up between two blocks.
        gravacao g = gravar_arquivo(
            meio_, origem, destino, verificar_,
            [this, indice] { return controle_->desistir || depois_da_falha(indice); },
            registros_.get(), std::move(fonte));
        novo.evento.resultado = g.resultado;
        if (g.arquivo) {
            novo.bytes = g.arquivo->tamanho();
            novo.em_voo = true;
            novo.arquivo.emplace(std::move(*g.arquivo));
        }
    } catch (const erro_copia& e) {
        novo.evento.falha_meio = e;
        marcar_falha(indice);
    }
    entregar(std::move(novo));
}

void esteira_copia::passar(int indice, std::function<void()> acao) {
    item novo;
    novo.indice = indice;
    novo.evento.indice = indice;
    novo.evento.acao = std::move(acao);
    entregar(std::move(novo));
}

void esteira_copia::entregar(item&& novo) {
    bool acordar = false;
    {
        const std::lock_guard<std::mutex> trava(mutex_);
        if (novo.em_voo) {
            ++arquivos_em_voo_;
            bytes_em_voo_ += novo.bytes;
            if (arquivos_entregues_++ == 0) primeiro_entregue_ = std::chrono::steady_clock::now();
            bytes_entregues_ += novo.bytes;
        }
        ++pendentes_;
        entregues_.push_back(std::move(novo));
        // The flusher sleeps until its batch is due: it is woken by a batch's first file (its
        // wait then takes the batch's deadline) and by a batch that is ready, not by every small
        // file in between, which cost two switches of thread per file.
        acordar = arquivos_entregues_ <= 1 || lote_pronto();
    }
    if (acordar) tem_trabalho_.notify_one();
}

bool esteira_copia::lote_pronto() const {
    if (entregues_.empty()) return false;
    // When reading back, the reading is what takes longest: it is fed as soon as possible.
    return encerrar_ || esperando_ || verificar_ || arquivos_entregues_ == 0 ||
           arquivos_entregues_ >= arquivos_em_voo_max_ / 2 ||
           bytes_entregues_ >= limite_.bytes / 2 ||
           std::chrono::steady_clock::now() >= primeiro_entregue_ + limite_.espera;
}

bool esteira_copia::cheia() const {
    const std::lock_guard<std::mutex> trava(mutex_);
    return arquivos_em_voo_ >= arquivos_em_voo_max_ ||
           (arquivos_em_voo_ > 0 && bytes_em_voo_ >= limite_.bytes);
}

bool esteira_copia::vazia() const {
    const std::lock_guard<std::mutex> trava(mutex_);
    return pendentes_ == 0 && eventos_.empty();
}

std::vector<evento_esteira> esteira_copia::colher(bool esperar) {
    std::unique_lock<std::mutex> trava(mutex_);
    if (esperar && eventos_.empty() && pendentes_ > 0) {
        // Nothing is gained by letting the batch grow any more.
        esperando_ = true;
        tem_trabalho_.notify_one();
        tem_evento_.wait(trava, [this] { return !eventos_.empty() || pendentes_ == 0; });
        esperando_ = false;
    }
    std::vector<evento_esteira> colhidos;
    colhidos.swap(eventos_);
    return colhidos;
}

void esteira_copia::descarregador() {
    for (;;) {
        std::deque<item> lote;
        {
            std::unique_lock<std::mutex> trava(mutex_);
            while (!lote_pronto() && !(encerrar_ && entregues_.empty())) {
                if (arquivos_entregues_ == 0)
                    tem_trabalho_.wait(trava);
                else
                    tem_trabalho_.wait_until(trava, primeiro_entregue_ + limite_.espera);
            }
            if (entregues_.empty()) break;
            lote.swap(entregues_);
            arquivos_entregues_ = 0;
            bytes_entregues_ = 0;
        }
        descarregar_lote(lote);
        encaminhar(lote);
    }
    pasta_aberta_.reset();
    {
        const std::lock_guard<std::mutex> trava(mutex_);
        descarga_encerrada_ = true;
    }
    tem_conferencia_.notify_all();
}

void esteira_copia::encaminhar(std::deque<item>& lote) {
    if (verificar_) {
        {
            const std::lock_guard<std::mutex> trava(mutex_);
            for (item& it : lote) a_conferir_.push_back(std::move(it));
        }
        tem_conferencia_.notify_all();
        return;
    }
    for (item& it : lote) {
        if (it.arquivo && depois_da_falha(it.indice)) remover_pela_parada(it);
        publicar(it);
    }
}

void esteira_copia::conferidor() {
    for (;;) {
        std::deque<item> lote;
        {
            std::unique_lock<std::mutex> trava(mutex_);
            tem_conferencia_.wait(trava,
                                  [this] { return !a_conferir_.empty() || descarga_encerrada_; });
            if (a_conferir_.empty()) break;
            lote.swap(a_conferir_);
        }
        for (item& it : lote) {
            if (it.arquivo) {
                if (depois_da_falha(it.indice))
                    remover_pela_parada(it);
                else
                    conferir(it);
            }
            publicar(it);
        }
    }
}

// Where one flush of the file system puts every file on the medium and reports any failure, a
// batch costs that one flush. Otherwise each file is flushed, then the folder once for all of
// their entries; and when the one flush reports a failure, each file is flushed to learn which.
void esteira_copia::descarregar_lote(std::deque<item>& lote) {
    std::vector<item*> gravados;
    for (item& it : lote)
        if (it.arquivo && !depois_da_falha(it.indice)) gravados.push_back(&it);
    if (gravados.empty()) return;
    if (descarga_do_sistema_ && pasta_aberta_->descarregar_sistema()) {
        for (item* it : gravados) {
            try {
                it->arquivo->fechar();
            } catch (const erro_copia& e) {
                it->evento.falha_meio = e;
                it->arquivo.reset();
                marcar_falha(it->indice);
            }
        }
        return;
    }
    bool algum = false;
    for (item* it : gravados)
        if (!depois_da_falha(it->indice)) algum = descarregar_um(*it) || algum;
    if (algum) pasta_aberta_->descarregar_entradas();
}

bool esteira_copia::descarregar_um(item& it) {
    try {
        it.arquivo->descarregar();
        return true;
    } catch (const erro_copia& e) {
        it.evento.falha_meio = e;
        it.arquivo.reset();
        marcar_falha(it.indice);
        return false;
    }
}

void esteira_copia::conferir(item& it) {
    if (aviso_.verificando) aviso_.verificando(it.indice);
    try {
        it.evento.resultado = it.arquivo->conferir();
        // The medium hands back other bytes than it was given: every later file is at risk too.
        if (it.evento.resultado.situacao == situacao_copia::difere_na_leitura)
            marcar_falha(it.indice);
    } catch (const erro_copia& e) {
        it.evento.falha_meio = e;
        marcar_falha(it.indice);
    }
}

void esteira_copia::remover_pela_parada(item& it) {
    it.evento.resultado = {situacao_copia::removido_na_parada, QString(), false,
                           it.arquivo->remover()};
}

void esteira_copia::publicar(item& it) {
    it.arquivo.reset();
    if (aviso_.concluida && it.indice < primeira_falha_.load()) aviso_.concluida(it.indice);
    {
        const std::lock_guard<std::mutex> trava(mutex_);
        if (it.em_voo) {
            --arquivos_em_voo_;
            bytes_em_voo_ -= it.bytes;
        }
        --pendentes_;
        eventos_.push_back(std::move(it.evento));
    }
    tem_evento_.notify_all();
}

void esteira_copia::marcar_falha(int indice) {
    int atual = primeira_falha_.load();
    while (indice < atual && !primeira_falha_.compare_exchange_weak(atual, indice)) {
    }
}

}  // namespace korvan
