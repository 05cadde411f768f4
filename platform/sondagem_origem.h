#pragma once
// What the check before a copy asks of each track's file, in as few system calls as the answers
// allow: one stat, and for a regular file one open, one lease test and the close. The file
// system's type is asked once per device, not once per file. A 100,000-track project is checked
// in about the time it takes to stat and open every file.

#include <QString>
#include <QtGlobal>
#include <unordered_map>

namespace korvan {

struct estado_origem {
    bool existe = false;  // there, and not a folder
    bool comum = false;   // a regular file outside the kernel's pseudo file systems
    bool legivel = true;  // this user may open it (only asked of a regular file)
    bool em_uso = false;  // another program writes it (only asked of a readable regular file)
    qint64 tamanho = -1;  // a regular file's size
};

#ifdef Q_OS_WIN
// True when the file cannot be opened without sharing: another program has it open.
bool aberto_sem_partilha(const QString& caminho);
#else
// True when another process holds the open file open for writing: the kernel refuses a read
// lease then. Other refusals (a file of another user, a file system without leases) say nothing
// about writers. A lease that is granted goes with the descriptor, which the caller closes at
// once.
bool escrito_por_outro(int fd);
// True for the kernel's pseudo file systems (/proc, /sys, ...), whose files claim a size of 0 or
// 4096 whatever they hold; "tipo" is statfs's f_type.
bool tipo_sistema_pseudo(unsigned long tipo);
#endif

// Asks the questions for one file after another, remembering each device's file system.
class sondagem_origens {
  public:
    // "antecipar": for a check that a copy follows at once, the bytes of small files the system
    // is asked to start reading while the check goes on (0: none). A disk serves many such
    // reads together far faster than the copy's one small file after another.
    explicit sondagem_origens(qint64 antecipar = 0) : antecipar_(antecipar) {}
    estado_origem sondar(const QString& caminho);

  private:
    std::unordered_map<quint64, unsigned long> sistema_por_dispositivo_;  // statfs's f_type
    qint64 antecipar_;
};

}  // namespace korvan
