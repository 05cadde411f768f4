#include "platform/trava_arquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "platform/descritor.h"

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace korvan {

#ifdef Q_OS_WIN

trava_arquivo::trava_arquivo(const QString& arquivo) {
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    trava_ = std::make_unique<QLockFile>(arquivo);
    // A lock file whose process is gone is taken over at once.
    trava_->setStaleLockTime(0);
    if (!trava_->tryLock(0)) trava_.reset();
}

trava_arquivo::~trava_arquivo() = default;

bool trava_arquivo::obtida() const {
    return trava_ != nullptr;
}

#else

// flock belongs to the open file, so a second open in this same process is refused as well, and
// the kernel lets go when the last descriptor closes, however the process ended. The file stays:
// removing it would let a third run lock a new file while the second holds the old one.
trava_arquivo::trava_arquivo(const QString& arquivo) {
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    int fd;
    do {
        fd = ::open(QFile::encodeName(arquivo).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return;
    auto aberto = std::make_unique<descritor>(fd);
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r == 0) fd_ = std::move(aberto);
}

trava_arquivo::~trava_arquivo() = default;

bool trava_arquivo::obtida() const {
    return fd_ != nullptr;
}

#endif

}  // namespace korvan
