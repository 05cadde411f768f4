#include "copy/reparo_em_segundo_plano.h"

#include <QPointer>
#include <QThread>

#include "copy/thread_copiar.h"

namespace korvan {

void reparar_em_segundo_plano(QObject* contexto, trabalho_reparo trabalho,
                              std::shared_ptr<std::atomic<bool>> parar,
                              const iniciador_reparo& iniciar) {
    auto resultado = std::make_shared<resultado_reparo>();
    const QPointer<QObject> alvo(contexto);
    auto progresso = trabalho.progresso;
    QThread* fio =
        QThread::create([tarefa = std::move(trabalho.tarefa), resultado, parar, alvo, progresso] {
            avisos_reparo avisos;
            avisos.parar = [parar] { return parar && parar->load(); };
            // The notice goes through this thread's own object, which lives on the window's
            // thread until the thread has ended: whether the window is still there is asked
            // there, never here.
            QThread* proprio = QThread::currentThread();
            avisos.progresso = [proprio, alvo, progresso](int feitos, int total) {
                if (!progresso) return;
                QMetaObject::invokeMethod(
                    proprio,
                    [alvo, progresso, feitos, total] {
                        if (alvo) progresso(feitos, total);
                    },
                    Qt::QueuedConnection);
            };
            *resultado = tarefa(avisos);
        });
    const auto fim =
        std::make_shared<std::function<void(const resultado_reparo&)>>(std::move(trabalho.fim));
    // Connected before the start: a short repair may end before start() returns.
    QObject::connect(fio, &QThread::finished, contexto, [fim, resultado] {
        if (*fim) (*fim)(*resultado);
    });
    QObject::connect(fio, &QThread::finished, fio, &QObject::deleteLater);
    if (iniciar ? iniciar(*fio) : iniciar_thread(*fio)) return;
    // Nothing ran, and the window waits for an end with its buttons locked: it gets one.
    delete fio;
    resultado->fim = fim_reparo::recusado;
    resultado->erro = texto_sem_thread();
    QMetaObject::invokeMethod(
        contexto,
        [fim, resultado] {
            if (*fim) (*fim)(*resultado);
        },
        Qt::QueuedConnection);
}

}  // namespace korvan
