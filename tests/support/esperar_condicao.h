#pragma once
// Lets the event loop run until a condition holds (a worker thread's hand-overs need it), with a
// generous bound so that a fault ends the test instead of hanging it. Never a measure of speed.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

template <typename Condicao>
bool esperar_condicao(Condicao&& condicao, int limite_ms = 60000) {
    const QDeadlineTimer prazo(limite_ms);
    while (!condicao()) {
        if (prazo.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}
