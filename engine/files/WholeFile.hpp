#pragma once

// Reading a file whole, for every back end that reads one: the store, the resource files (pictures,
// sounds, fonts, particle definitions) and scripts. POSIX only, no SDL. Only a regular file is read, and
// looking at something else never blocks or does anything to it (a FIFO waits for a writer when opened,
// a device may act when opened), so the reason a file cannot be read is always known.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::files {

struct FileRead {
    enum class Status {
        Ok,
        Missing,
        // Something other than a regular file stands there (a FIFO, a device, a socket, a folder).
        NotRegular,
        // It is there but could not be opened or read (permissions, an I/O error).
        Unreadable,
        // A regular file larger than the limit; its bytes are not read.
        TooLarge,
    };
    Status status = Status::Missing;
    std::string bytes;
    // Why the read failed, for a person ("it is a FIFO (named pipe), not a regular file").
    std::string error;
};

// Why the last failed system call failed (errno), or `error`, in words ("No such file or directory").
[[nodiscard]] std::string errnoText();
[[nodiscard]] std::string errnoText(int error);

// Says what stands at a path that is not a regular file, by its st_mode: "<subject> is a FIFO (named
// pipe), not a regular file".
[[nodiscard]] std::string notRegularText(std::string_view subject, unsigned mode);

// Appends what `fd` gives to `bytes` until its end (a file, a pipe, standard input alike), retrying reads a
// signal cut short. Stops as soon as `bytes` holds more than maxBytes. Failed leaves errno as the read set
// it.
enum class ReadToEnd { Ok, TooLarge, Failed };
[[nodiscard]] ReadToEnd readToEnd(int fd, std::size_t maxBytes, std::string& bytes);

// The whole content of a regular file of at most maxBytes.
[[nodiscard]] FileRead readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// The same, read into `buffer`, which only ever grows: whoever reads many files one after the other
// (pictures) then needs no fresh memory for each. The bytes are valid until the buffer is used again.
struct BufferedRead {
    FileRead::Status status = FileRead::Status::Missing;
    std::string_view bytes;
    std::string error;
};
[[nodiscard]] BufferedRead readWholeFile(const std::filesystem::path& path, std::size_t maxBytes,
                                         std::string& buffer);

} // namespace engine::files
