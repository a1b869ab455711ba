#pragma once

// Whole-file reads and crash-safe whole-file replacement on POSIX file systems.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::desktop {

struct FileRead {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Missing;
    std::string bytes;
    // Why the read failed, for a person.
    std::string error;
};

// The whole content of a regular file of at most maxBytes.
[[nodiscard]] FileRead readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// Replaces the file at `path` with `bytes` so that a crash at any moment leaves either the old or the new
// content: writes "PATH.tmp" in the same folder, syncs it, renames it over PATH, then syncs the folder.
// Returns why it failed (the old file is then untouched), or nullopt on success.
[[nodiscard]] std::optional<std::string> replaceFileDurably(const std::filesystem::path& path,
                                                            std::string_view bytes);

} // namespace engine::desktop
