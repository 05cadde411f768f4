#pragma once
// Work that the program's start-up will need, begun on a thread of its own while the start-up does
// other things. Each piece is something the toolkit would otherwise do on the user-interface
// thread, waiting on the disk or on another process, before the main window can be shown.

#include <functional>
#include <thread>

namespace korvan {

// A piece of that work; the destructor waits for it to end. Without a thread to spare, the work
// is done at once by the constructor.
class tarefa_antecipada {
  public:
    explicit tarefa_antecipada(const std::function<void()>& trabalho);
    ~tarefa_antecipada();

    // Waits for the work to end, once the start-up needs what it makes.
    void esperar();

    tarefa_antecipada(const tarefa_antecipada&) = delete;
    tarefa_antecipada& operator=(const tarefa_antecipada&) = delete;

  private:
    std::thread tarefa_;
};

// The system's font configuration, read (on Linux, fontconfig's configuration files and caches:
// dozens of files, read before the first text can be drawn). Can begin before the application
// object exists. Wait for it before the first text: the toolkit, finding no configuration yet,
// would read one of its own meanwhile.
void ler_configuracao_fontes();

// The desktop's session bus, connected. The first window shown makes the accessibility bridge
// connect to it and wait; where the session has no bus yet, one is started first, which takes a
// tenth of a second. Needs the application object. Windows has no such bus.
void ligar_barramento_sessao();

}  // namespace korvan
