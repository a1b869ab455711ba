#include "engine/backends/desktop/DurableFile.hpp"

#include "engine/files/UniqueFd.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine::desktop {

namespace {

constexpr mode_t kNewFileMode = 0644;
constexpr mode_t kUsualUmask = 022;
// What a temporary file's name adds to the file it stands in for; mkstemp fills in the Xs.
constexpr std::string_view kTempSuffix = ".tmp-";
constexpr std::string_view kTempUniquePart = "XXXXXX";
// As many links as the kernel itself follows before it gives up with ELOOP.
constexpr int kMaxLinksFollowed = 40;

std::string describe(std::string_view what, const std::filesystem::path& path) {
    return std::string(what) + ' ' + path.string() + ": " + errnoText();
}

using files::notRegularText;
using files::UniqueFd;

// Asked before every call that may wait, so that a signal which cut the last one short, or arrived just
// before it, ends the write.
bool stopped(StopAsked stopAsked) {
    if (stopAsked != nullptr && stopAsked()) {
        errno = EINTR;
        return true;
    }
    return false;
}

bool writeAll(int fd, std::string_view bytes, StopAsked stopAsked = nullptr) {
    while (!bytes.empty()) {
        if (stopped(stopAsked)) {
            return false;
        }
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

// Opening a FIFO waits until something opens it for reading.
int openForWriting(const std::filesystem::path& path, StopAsked stopAsked) {
    for (;;) {
        if (stopped(stopAsked)) {
            return -1;
        }
        const int fd =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, kNewFileMode);
        if (fd >= 0 || errno != EINTR) {
            return fd;
        }
    }
}

bool syncFd(int fd) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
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

// The process's umask, read without changing it (umask(2) can only be read by setting it, which would
// race with any other thread making a file). Linux shows it in /proc since 4.7.
mode_t currentUmask() {
    std::FILE* status = std::fopen("/proc/self/status", "re");
    if (status == nullptr) {
        return kUsualUmask;
    }
    mode_t mask = kUsualUmask;
    std::array<char, 256> line{};
    while (std::fgets(line.data(), static_cast<int>(line.size()), status) != nullptr) {
        unsigned value = 0;
        if (std::sscanf(line.data(), "Umask: %o", &value) == 1) {
            mask = static_cast<mode_t>(value);
            break;
        }
    }
    std::fclose(status);
    return mask;
}

// mkstemp makes its file readable by the owner only; a save gets the mode a plain create gives it.
mode_t newFileMode() {
    static const mode_t mode = kNewFileMode & ~currentUmask();
    return mode;
}

// Renames `from` to `to`; nullopt when done or when there was nothing at `from`.
std::optional<std::string> moveAsideIfThere(const std::filesystem::path& from,
                                            const std::filesystem::path& to) {
    if (auto why = notARegularFile(to)) {
        return "cannot keep " + from.string() + " as " + to.string() + ": " + *why;
    }
    if (::rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT) {
        return "cannot keep " + from.string() + " as " + to.string() + ": " + errnoText();
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> writeWholeFile(const std::filesystem::path& path, std::string_view bytes,
                                          StopAsked stopAsked) {
    UniqueFd fd(openForWriting(path, stopAsked));
    if (!fd.valid()) {
        return errnoText();
    }
    struct stat info {};
    const bool regular = ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode);
    if (writeAll(fd.get(), bytes, stopAsked) && fd.close()) {
        return std::nullopt;
    }
    std::string why = errnoText();
    // Only a file: /dev/full is not ours to remove.
    if (regular) {
        ::unlink(path.c_str());
    }
    return why;
}

std::optional<std::string> notARegularFile(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return notRegularText(path.string(), info.st_mode);
}

std::variant<std::filesystem::path, std::string> followSymlinks(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno == ENOENT || errno == ENOTDIR) {
                return current;
            }
            return describe("cannot look at", current);
        }
        if (!S_ISLNK(info.st_mode)) {
            return current;
        }
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error) {
            return "cannot read the link " + current.string() + ": " + error.message();
        }
        // A relative target counts from the link's own folder.
        current = target.is_absolute() ? target : current.parent_path() / target;
        // Its folder as a plain path for the messages; "a/../b" resolved as the kernel does, through
        // the folders as they are (links included), not lexically.
        if (current.has_parent_path()) {
            std::filesystem::path folder = std::filesystem::weakly_canonical(current.parent_path(), error);
            if (!error) {
                current = folder / current.filename();
            }
        }
    }
    return "cannot follow the link " + path.string() + ": " + errnoText(ELOOP);
}

std::optional<std::string> replaceFileDurably(const std::filesystem::path& path, std::string_view bytes,
                                              const std::optional<std::filesystem::path>& keepAside) {
    // Looked at before anything is made beside it, and again before the rename, which would replace a
    // device node, a FIFO or a socket as readily as a file.
    if (auto why = notARegularFile(path)) {
        return *why + "; it is left as it is";
    }
    std::string temp = path.string();
    temp += kTempSuffix;
    temp += kTempUniquePart;
    UniqueFd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd.valid()) {
        return describe("cannot create", temp);
    }
    if (::fchmod(fd.get(), newFileMode()) != 0 || !writeAll(fd.get(), bytes) || !syncFd(fd.get()) ||
        !fd.close()) {
        std::string why = describe("cannot write", temp);
        ::unlink(temp.c_str());
        return why;
    }
    if (auto why = notARegularFile(path)) {
        ::unlink(temp.c_str());
        return *why + "; it is left as it is";
    }
    if (keepAside) {
        if (auto why = moveAsideIfThere(path, *keepAside)) {
            ::unlink(temp.c_str());
            return why;
        }
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = describe("cannot replace", path);
        ::unlink(temp.c_str());
        if (keepAside) {
            // Put the old file back where it was, so a failed save changes nothing.
            ::rename(keepAside->c_str(), path.c_str());
        }
        return why;
    }
    return syncFolder(folderOf(path));
}

void removeLeftoverTempFiles(const std::filesystem::path& path) {
    const std::string prefix = path.filename().string() + std::string(kTempSuffix);
    const std::size_t nameLength = prefix.size() + kTempUniquePart.size();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folderOf(path), error)) {
        const std::string name = entry.path().filename().string();
        std::error_code ignored;
        if (name.size() == nameLength && name.starts_with(prefix) && entry.is_regular_file(ignored) &&
            !entry.is_symlink(ignored)) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

FileLock::FileLock(const std::filesystem::path& lockFile) {
    // A plain create: the kernel applies the umask, so /proc is not read for a run that never saves. Never
    // through a link: a create would make a file wherever it points.
    m_fd = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC,
                  kNewFileMode);
    if (m_fd < 0) {
        const auto notRegular = errno == ELOOP ? notARegularFile(lockFile) : std::nullopt;
        m_error = notRegular ? *notRegular + "; it is left as it is"
                             : describe("cannot make the lock file", lockFile);
        return;
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_error = "the lock file " + lockFile.string() + " is not a regular file";
        return;
    }
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno == EWOULDBLOCK) {
            m_status = Status::HeldByAnother;
        } else if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) {
            m_status = Status::Unsupported;
        } else {
            m_error = describe("cannot lock", lockFile);
        }
        return;
    }
    m_status = Status::Held;
}

FileLock::~FileLock() {
    // Closing the last descriptor of the open file releases the lock.
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

} // namespace engine::desktop
