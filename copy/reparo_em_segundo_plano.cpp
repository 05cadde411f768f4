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
            avisos.progresso = [alvo, progresso](int feitos, int total) {
                if (!alvo || !progresso) return;
                QMetaObject::invokeMethod(
                    alvo, [progresso, feitos, total] { progresso(feitos, total); },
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
