#pragma once

// Whole-file writes, crash-safe whole-file replacement and an advisory lock on POSIX file systems.

#include "engine/files/WholeFile.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::desktop {

// The whole-file reader lives below every back end (engine/files); the desktop back end reads with it.
using files::errnoText;
using files::FileRead;
using files::readWholeFile;

// Whether the caller has been asked to stop waiting (a signal it catches has arrived).
using StopAsked = bool (*)();

// Writes `bytes` to the file at `path` (made, or emptied first), checking every write and the close. When
// that fails, a regular file it wrote to is removed, so no partial file is left behind; returns why it
// failed ("No space left on device"), or nullopt. Writes into a device, a FIFO or a pipe as into a file.
// Opening a FIFO waits for a reader and writing a pipe waits for room; with `stopAsked`, a wait that a
// signal cuts short (caught without SA_RESTART) is given up once it says so ("Interrupted system call"),
// otherwise it is taken up again.
[[nodiscard]] std::optional<std::string>
writeWholeFile(const std::filesystem::path& path, std::string_view bytes, StopAsked stopAsked = nullptr);

// Why `path` must not be replaced or written: it exists and is not a regular file ("it is a FIFO, not a
// regular file"). Nullopt when it is a regular file or there is nothing there.
[[nodiscard]] std::optional<std::string> notARegularFile(const std::filesystem::path& path);

// The file a chain of symbolic links at `path` ends at (`path` itself when it is not a link; the end of
// the chain need not exist), or why the chain cannot be followed (a loop, an unreadable link).
[[nodiscard]] std::variant<std::filesystem::path, std::string>
followSymlinks(const std::filesystem::path& path);

// Replaces the file at `path` with `bytes` so that a crash at any moment leaves either the old or the new
// content: writes a temporary file of a unique name in the same folder, syncs it, renames it over PATH,
// then syncs the folder. When `keepAside` is given, the file at PATH is first renamed there (replacing
// whatever it held) just before the new one takes its place. Never replaces or writes a PATH (or a
// `keepAside`) that is not a regular file. Returns why it failed (the old file is then untouched), or
// nullopt on success.
[[nodiscard]] std::optional<std::string>
replaceFileDurably(const std::filesystem::path& path, std::string_view bytes,
                   const std::optional<std::filesystem::path>& keepAside = std::nullopt);

// Removes what replaceFileDurably leaves of a save to `path` cut short: the regular files beside it with
// the names of its temporary files for `path`, and nothing else. Only safe while nobody else saves to
// `path`, so only under its lock.
void removeLeftoverTempFiles(const std::filesystem::path& path);

// An exclusive advisory lock (flock) on a lock file, held for as long as the object lives. The lock file
// is made if missing and left in place afterwards: removing it would let a third process lock a new file
// while a second still holds the old one. A symbolic link there is never followed (Failed).
class FileLock {
public:
    // Unsupported: the file system cannot lock (some network file systems); saving goes on without it.
    enum class Status { Held, HeldByAnother, Unsupported, Failed };

    // Tries once, without waiting.
    explicit FileLock(const std::filesystem::path& lockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    [[nodiscard]] Status status() const { return m_status; }
    // Why it failed (Failed only).
    [[nodiscard]] const std::string& error() const { return m_error; }

private:
    int m_fd = -1;
    Status m_status = Status::Failed;
    std::string m_error;
};

} // namespace engine::desktop
