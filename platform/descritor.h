#pragma once
// The one owner of the system's file descriptors: whatever path leaves a scope, the descriptor it
// opened is closed, unless it was handed on.

#include <utility>

namespace korvan {

// How many files this process may hold open at once: a bound for work that keeps many open.
int maximo_descritores();

class descritor {
  public:
    descritor() = default;
    explicit descritor(int fd) : fd_(fd) {}
    ~descritor() { fechar(); }
    descritor(descritor&& outro) noexcept : fd_(outro.tomar()) {}
    descritor& operator=(descritor&& outro) noexcept {
        if (this != &outro) {
            fechar();
            fd_ = outro.tomar();
        }
        return *this;
    }
    descritor(const descritor&) = delete;
    descritor& operator=(const descritor&) = delete;

    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now: 0, or the system's error number, which a late write-back may only give here.
    int fechar();
    // The descriptor is the caller's from now on.
    int tomar() { return std::exchange(fd_, -1); }

  private:
    int fd_ = -1;
};

}  // namespace korvan
