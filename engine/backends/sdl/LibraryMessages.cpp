#include "engine/backends/sdl/LibraryMessages.hpp"

#include "engine/core/Text.hpp"

#include <array>
#include <cstdio>
#include <sys/mman.h>
#include <unistd.h>

namespace engine::sdl {

namespace {

// More than any decoder says about one file; the rest is not read.
constexpr std::size_t kMaxCapturedBytes = 64 * 1024;
constexpr std::size_t kMaxLineBytes = 100;

std::string readBack(int fd) {
    std::string said;
    std::array<char, 4096> chunk{};
    off_t at = 0;
    while (said.size() < kMaxCapturedBytes) {
        const ssize_t got = ::pread(fd, chunk.data(), chunk.size(), at);
        if (got <= 0) {
            break;
        }
        said.append(chunk.data(), static_cast<std::size_t>(got));
        at += got;
    }
    return said;
}

} // namespace

std::string captureStandardError(const std::function<void()>& decode) {
    flockfile(stderr);
    std::fflush(stderr);
    // A file in memory rather than a pipe: a decoder that says a great deal never waits for a reader.
    const int capture = ::memfd_create("pelk-tovin-library-messages", MFD_CLOEXEC);
    const int saved = capture >= 0 ? ::dup(STDERR_FILENO) : -1;
    if (saved < 0 || ::dup2(capture, STDERR_FILENO) < 0) {
        if (saved >= 0) {
            ::close(saved);
        }
        if (capture >= 0) {
            ::close(capture);
        }
        funlockfile(stderr);
        decode();
        return {};
    }
    decode();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::string said = readBack(capture);
    ::close(capture);
    funlockfile(stderr);
    return said;
}

std::string firstLibraryLine(const std::string& said) {
    std::string line = said.substr(0, said.find('\n'));
    // libmpg123's "[src/libmpg123/layer3.c:123] error: dequantization failed!"
    if (line.starts_with('[')) {
        if (const auto end = line.find("] "); end != std::string::npos) {
            line.erase(0, end + 2);
        }
    }
    if (line.size() > kMaxLineBytes) {
        line = line.substr(0, kMaxLineBytes) + "...";
    }
    return text::escapeBytes(line);
}

} // namespace engine::sdl
