#include "copy/reparo_em_segundo_plano.h"

#include <QPointer>
#include <QThread>

namespace korvan {

void reparar_em_segundo_plano(QObject* contexto, trabalho_reparo trabalho,
                              std::shared_ptr<std::atomic<bool>> parar) {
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
    QObject::connect(fio, &QThread::finished, contexto, [fim = std::move(trabalho.fim), resultado] {
        if (fim) fim(*resultado);
    });
    QObject::connect(fio, &QThread::finished, fio, &QObject::deleteLater);
    fio->start();
}

}  // namespace korvan
