#include "engine/files/WholeFile.hpp"

#include "engine/files/UniqueFd.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine::files {

namespace {

constexpr std::size_t kReadChunk = 4096;

// What stands at a path that is not a regular file, by its st_mode.
std::string kindOfFile(unsigned mode) {
    switch (mode & S_IFMT) {
    case S_IFIFO:
        return "a FIFO (named pipe)";
    case S_IFCHR:
        return "a character device";
    case S_IFBLK:
        return "a block device";
    case S_IFSOCK:
        return "a socket";
    case S_IFDIR:
        return "a folder";
    case S_IFLNK:
        return "a symbolic link";
    default:
        return "something of an unknown kind";
    }
}

BufferedRead failed(FileRead::Status status, std::string error) {
    return BufferedRead{status, {}, std::move(error)};
}

// What a failed stat or open says: nothing is there, or something is that cannot be opened.
BufferedRead cannotOpen() {
    if (errno == ENOENT || errno == ENOTDIR) {
        return failed(FileRead::Status::Missing, {});
    }
    return failed(FileRead::Status::Unreadable, "cannot open it: " + errnoText());
}

BufferedRead tooLarge(std::size_t maxBytes) {
    return failed(FileRead::Status::TooLarge, "it is larger than " + std::to_string(maxBytes) + " bytes");
}

BufferedRead notRegular(unsigned mode) {
    return failed(FileRead::Status::NotRegular, notRegularText("it", mode));
}

// Reads `fd` to its end into `buffer` from `length` on, growing it as needed and retrying reads a signal
// cut short; `length` is then how much of it the bytes fill. Stops as soon as that is more than maxBytes.
ReadToEnd readInto(int fd, std::size_t maxBytes, std::string& buffer, std::size_t& length) {
    for (;;) {
        if (length == buffer.size()) {
            buffer.resize(std::max(buffer.size() * 2, kReadChunk));
        }
        const ssize_t got = ::read(fd, buffer.data() + length, buffer.size() - length);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return ReadToEnd::Failed;
        }
        if (got == 0) {
            return ReadToEnd::Ok;
        }
        length += static_cast<std::size_t>(got);
        if (length > maxBytes) {
            return ReadToEnd::TooLarge;
        }
    }
}

// Reads `fd` to its end into `buffer`, from its start; the length read, or the failure.
BufferedRead readAll(int fd, std::size_t expected, std::size_t maxBytes, std::string& buffer) {
    // One byte more than the file is said to hold, so that its end is seen without growing the buffer.
    if (buffer.size() < expected + 1) {
        buffer.resize(expected + 1);
    }
    std::size_t length = 0;
    switch (readInto(fd, maxBytes, buffer, length)) {
    case ReadToEnd::Ok:
        return BufferedRead{FileRead::Status::Ok, std::string_view(buffer.data(), length), {}};
    case ReadToEnd::Failed:
        return failed(FileRead::Status::Unreadable, "cannot read it: " + errnoText());
    case ReadToEnd::TooLarge:
        // It has grown since it was looked at.
        break;
    }
    return tooLarge(maxBytes);
}

} // namespace

std::string errnoText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

std::string errnoText() {
    return errnoText(errno);
}

std::string notRegularText(std::string_view subject, unsigned mode) {
    return std::string(subject) + " is " + kindOfFile(mode) + ", not a regular file";
}

ReadToEnd readToEnd(int fd, std::size_t maxBytes, std::string& bytes) {
    std::size_t length = bytes.size();
    const ReadToEnd result = readInto(fd, maxBytes, bytes, length);
    const int error = errno;
    // errno stays as the read set it, for the caller's message.
    bytes.resize(length);
    errno = error;
    return result;
}

BufferedRead readWholeFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& buffer) {
    // Looked at before it is opened: opening a device can do things (a watchdog starts counting, a tape
    // rewinds), and opening a FIFO waits for a writer.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return cannotOpen();
    }
    if (!S_ISREG(info.st_mode)) {
        return notRegular(info.st_mode);
    }
    // Without blocking and without becoming a terminal's owner, in case something else stands there now.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return cannotOpen();
    }
    const UniqueFd closed(fd);
    if (::fstat(fd, &info) != 0) {
        return failed(FileRead::Status::Unreadable, "cannot read it: " + errnoText());
    }
    if (!S_ISREG(info.st_mode)) {
        return notRegular(info.st_mode);
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return tooLarge(maxBytes);
    }
    return readAll(fd, static_cast<std::size_t>(info.st_size), maxBytes, buffer);
}

FileRead readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::string buffer;
    const BufferedRead read = readWholeFile(path, maxBytes, buffer);
    FileRead result{read.status, {}, read.error};
    if (read.status == FileRead::Status::Ok) {
        buffer.resize(read.bytes.size());
        result.bytes = std::move(buffer);
    }
    return result;
}

} // namespace engine::files
