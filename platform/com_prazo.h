#pragma once
// Work that may wait for ever on a medium that stopped answering (a FUSE driver that hangs, a
// stick that no longer replies), done without making its caller wait for ever.

#include <chrono>
#include <functional>

namespace korvan {

// How the task's thread is started (a detached std::thread unless given); one the system will
// not give raises std::system_error.
using iniciador_com_prazo = std::function<void(std::function<void()>)>;

// Runs "tarefa" on a thread of its own and waits for it at most "prazo". True when it ended in
// time. A task still running then is left to end on its own (or with the process): it must own
// everything it touches, so capture by value. With no thread to be had the task is not run here
// (it may wait for ever): false, as for a task that did not end in time.
bool executar_com_prazo(std::function<void()> tarefa, std::chrono::milliseconds prazo,
                        const iniciador_com_prazo& iniciar = {});

}  // namespace korvan
