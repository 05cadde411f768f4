#include "copy/fim_forcado.h"

#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <thread>

#include "copy/copia_arquivo.h"
#include "copy/disco.h"
#include "copy/registro_gravacao.h"
#include "platform/com_prazo.h"

namespace korvan {

namespace {

// The longest a forced end waits for the run to close the file it writes, and then for the medium,
// before the program ends.
constexpr std::chrono::milliseconds espera_fechar{1500};
constexpr std::chrono::seconds prazo_encerrar{3};

}  // namespace

incompleto_largado largar_incompleto(const QString& registros,
                                     const std::shared_ptr<controle_gravacao>& controle) {
    // Asked first: a file the run had not begun when it read the request is never begun.
    controle->desistir = true;
    const QString destino = controle->destino();
    // Only a file that this run began and did not confirm is its to remove.
    const qint64 tamanho = tamanho_registrado(registros, destino);
    if (destino.isEmpty() || tamanho < 0) return {fim_do_incompleto::nenhum, destino};
    const auto fim =
        std::make_shared<std::atomic<fim_do_incompleto>>(fim_do_incompleto::pode_ter_ficado);
    const bool a_tempo = executar_com_prazo(
        [fim, destino, registros, tamanho, controle] {
            const auto limite = std::chrono::steady_clock::now() + espera_fechar;
            while (controle->gravando && std::chrono::steady_clock::now() < limite)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // Held up by its source, the run still has the file open: only a medium that lets an
            // open file go without a trace may lose it now; elsewhere the next run removes it.
            if (controle->gravando && !remocao_de_aberto_sem_rastro(QFileInfo(destino).path()))
                return;
            // The run removed it itself, or it is whole and on its way to the medium.
            if (tamanho_registrado(registros, destino) < 0) {
                *fim = destino_ausente(destino) ? fim_do_incompleto::removido
                                                : fim_do_incompleto::nenhum;
                return;
            }
            const QFileInfo arquivo(destino);
            if (arquivo.isFile() && arquivo.size() >= tamanho) {
                *fim = fim_do_incompleto::nenhum;
                return;
            }
            if (!remover_destino(destino)) return;
            descartar_registro(registros, destino);
            *fim = fim_do_incompleto::removido;
        },
        prazo_encerrar);
    return {a_tempo ? fim->load() : fim_do_incompleto::pode_ter_ficado, destino};
}

}  // namespace korvan
