#pragma once

#include <unistd.h>

namespace engine::files {

// Owns an open file descriptor (or -1) and closes it when it goes.
class UniqueFd {
public:
    explicit UniqueFd(int fd)
        : m_fd(fd) {}
    ~UniqueFd() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    [[nodiscard]] int get() const { return m_fd; }
    [[nodiscard]] bool valid() const { return m_fd >= 0; }
    // Closes now, so that a failing close (a deferred write error on some file systems) can be seen.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

} // namespace engine::files
