#pragma once
// An exclusive lock that this process holds on a lock file, taken without waiting. The system
// drops it when the object goes or the process ends in any way, killed included, so a lock left
// behind by a run that died never keeps anyone out.

#include <QString>
#include <memory>

class QLockFile;

namespace korvan {

class descritor;

class trava_arquivo {
  public:
    // Tries once to lock "arquivo" (made when missing, with its folder); see obtida().
    explicit trava_arquivo(const QString& arquivo);
    ~trava_arquivo();
    trava_arquivo(const trava_arquivo&) = delete;
    trava_arquivo& operator=(const trava_arquivo&) = delete;

    // False when another holder has it (in this process or another), or the file cannot be made.
    bool obtida() const;

  private:
#ifdef Q_OS_WIN
    std::unique_ptr<QLockFile> trava_;
#else
    std::unique_ptr<descritor> fd_;
#endif
};

}  // namespace korvan
