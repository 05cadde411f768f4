#include "platform/descritor.h"

#include <QtGlobal>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace korvan {

int descritor::fechar() {
    if (fd_ < 0) return 0;
        // Never retried on EINTR: the descriptor is gone whatever close answers.
#ifdef Q_OS_WIN
    const int r = ::_close(std::exchange(fd_, -1));
#else
    const int r = ::close(std::exchange(fd_, -1));
#endif
    return r == 0 ? 0 : errno;
}

}  // namespace korvan
