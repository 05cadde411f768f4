#pragma once
// Finds out away from the caller's thread whether folders hold a subfolder, so that a folder tree
// can show its expand arrows without reading folders on the window's thread. One worker thread
// takes the folders in the order asked. A folder that does not answer in time (a volume that
// stopped answering) holds up no one: its worker is left to it, never waited for, and a new one
// takes the rest of the queue. A folder is asked at most once at a time, so the threads left
// behind are never more than the folders that do not answer.

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>

#include "platform/canal_trabalhadores.h"

namespace korvan {

// True when the folder holds a folder that the trees show (not hidden, not "." or "..").
bool tem_subpasta(const QString& pasta);

class sondagem_subpastas : public QObject {
    Q_OBJECT

  public:
    explicit sondagem_subpastas(std::chrono::milliseconds paciencia = std::chrono::seconds(2),
                                QObject* pai = nullptr);
    ~sondagem_subpastas() override;

    // Queues the folder unless it is waiting for its answer already; respondida() follows.
    void pedir(const QString& pasta);

  Q_SIGNALS:
    void respondida(const QString& pasta, bool tem_subpasta);

  private:
    struct estado;
    void chegou(const QString& pasta, bool tem);
    void vigiar();
    static void iniciar_trabalhador(const std::shared_ptr<estado>& e);
    static void trabalhar(const std::shared_ptr<estado>& e, quint64 turno);

    using canal = canal_trabalhadores<sondagem_subpastas>;

    std::chrono::milliseconds paciencia_;
    std::shared_ptr<estado> estado_;
    QSet<QString> pedidas_;
    QTimer vigia_;
};

}  // namespace korvan
