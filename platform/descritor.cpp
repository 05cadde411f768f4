#include "platform/descritor.h"

#include <QtGlobal>
#include <algorithm>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <sys/resource.h>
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

int maximo_descritores() {
#ifdef Q_OS_WIN
    // The C runtime's own table of descriptors.
    return 8192;
#else
    struct rlimit limite {};
    if (::getrlimit(RLIMIT_NOFILE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY)
        return 1 << 16;
    return static_cast<int>(std::min<rlim_t>(limite.rlim_cur, 1 << 16));
#endif
}

}  // namespace korvan
