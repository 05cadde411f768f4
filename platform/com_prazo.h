#pragma once
// Work that may wait for ever on a medium that stopped answering (a FUSE driver that hangs, a
// stick that no longer replies), done without making its caller wait for ever.

#include <chrono>
#include <functional>

namespace korvan {

// Runs "tarefa" on a thread of its own and waits for it at most "prazo". True when it ended in
// time. A task still running then is left to end on its own (or with the process): it must own
// everything it touches, so capture by value.
bool executar_com_prazo(std::function<void()> tarefa, std::chrono::milliseconds prazo);

}  // namespace korvan
