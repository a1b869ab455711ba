#include "engine/backends/desktop/DurableFile.hpp"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine::desktop {

namespace {

constexpr mode_t kNewFileMode = 0644;
constexpr std::size_t kReadChunk = 4096;
constexpr std::string_view kTempSuffix = ".tmp";

std::string errnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

std::string describe(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + ' ' + path.string() + ": " + errnoText();
}

class UniqueFd {
public:
    explicit UniqueFd(int fd)
        : m_fd(fd) {}
    ~UniqueFd() { reset(); }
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
    void reset() {
        if (m_fd >= 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    int m_fd;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool syncFd(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> syncFolder(const std::filesystem::path& folder) {
    const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        return describe("cannot open the folder", folder);
    }
    // Some file systems cannot sync a folder at all; the rename has still happened.
    if (!syncFd(fd.get()) && errno != EINVAL && errno != ENOTSUP) {
        return describe("cannot sync the folder", folder);
    }
    return std::nullopt;
}

} // namespace

FileRead readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileRead result;
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ENOENT || errno == ENOTDIR) {
            result.status = FileRead::Status::Missing;
        } else {
            result.status = FileRead::Status::Failed;
            result.error = "cannot open it: " + errnoText();
        }
        return result;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = FileRead::Status::Failed;
        result.error = "it is not a regular file";
        return result;
    }
    std::string bytes;
    std::array<char, kReadChunk> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.status = FileRead::Status::Failed;
            result.error = "cannot read it: " + errnoText();
            return result;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
        if (bytes.size() > maxBytes) {
            result.status = FileRead::Status::Failed;
            result.error = "it is larger than " + std::to_string(maxBytes) + " bytes";
            return result;
        }
    }
    result.status = FileRead::Status::Ok;
    result.bytes = std::move(bytes);
    return result;
}

std::optional<std::string> replaceFileDurably(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temp = path;
    temp += kTempSuffix;
    UniqueFd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode));
    if (!fd.valid()) {
        return describe("cannot create", temp);
    }
    if (!writeAll(fd.get(), bytes) || !syncFd(fd.get()) || !fd.close()) {
        std::string why = describe("cannot write", temp);
        ::unlink(temp.c_str());
        return why;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = describe("cannot replace", path);
        ::unlink(temp.c_str());
        return why;
    }
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    return syncFolder(folder);
}

} // namespace engine::desktop
