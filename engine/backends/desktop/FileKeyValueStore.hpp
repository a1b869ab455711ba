#pragma once

#include "engine/backends/desktop/DurableFile.hpp"
#include "engine/backends/desktop/StoreFormat.hpp"
#include "engine/services/KeyValueStore.hpp"
#include "engine/services/LogSink.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine::desktop {

// The key-value store in one small file (see StoreFormat.hpp), with the previous good file kept as
// "PATH.bak". Values live in memory; flush() replaces the file atomically, so a crash leaves the old or
// the new content. A damaged file falls back to the backup, else to an empty store, with one diagnostic
// line; a place that cannot be written leaves the values in memory, with one diagnostic line.
//
// What it never does to the files: write through or replace anything at PATH that is not a regular file
// (a device, a FIFO, a socket, a folder); replace a symbolic link at PATH (it saves in the folder of the
// file the link ends at); save over a main file it could not read; save over a main file it rejected
// before keeping it as "PATH.rejected"; save while another store (in this process or another) holds the
// lock file "PATH.lock" beside it, which the first store takes for as long as it lives.
class FileKeyValueStore final : public KeyValueStore {
public:
    // Loads the file at `path` now; its folder is made on the first flush if missing. Integers loaded
    // outside `ranges` are brought into them (said once).
    FileKeyValueStore(const std::filesystem::path& path, LogSink& log,
                      std::span<const StoredIntRange> ranges = {});
    FileKeyValueStore(const FileKeyValueStore&) = delete;
    FileKeyValueStore& operator=(const FileKeyValueStore&) = delete;

    [[nodiscard]] bool getBool(const std::string& key) const override;
    [[nodiscard]] int getInt(const std::string& key) const override;
    void setBool(const std::string& key, bool value) override;
    void setInt(const std::string& key, int value) override;
    void flush() override;

    // The file saved to: the given path with any symbolic links followed, as they were at the start.
    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    [[nodiscard]] const std::filesystem::path& backupPath() const { return m_backupPath; }
    // Where a main file that could not be used is kept before the first save over it.
    [[nodiscard]] const std::filesystem::path& rejectedPath() const { return m_rejectedPath; }
    [[nodiscard]] const std::filesystem::path& lockPath() const { return m_lockPath; }
    // The values held now, as a file would hold them.
    [[nodiscard]] const StoreValues& values() const { return m_values; }

    // A save file is a few hundred bytes; anything far larger is not ours and is not read into memory.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

private:
    void usePath(const std::filesystem::path& path);
    void load(const std::filesystem::path& givenPath);
    void keepInRanges(std::span<const StoredIntRange> ranges, const std::filesystem::path& source);
    [[nodiscard]] std::optional<std::string> makeFolder() const;
    [[nodiscard]] std::optional<std::string> lock();
    [[nodiscard]] std::optional<std::string> save(const std::string& bytes);
    void reportNotSaving();

    std::filesystem::path m_path;
    std::filesystem::path m_backupPath;
    std::filesystem::path m_rejectedPath;
    std::filesystem::path m_lockPath;
    LogSink& m_log;
    StoreValues m_values;
    // What the main file holds when it is known to be good; nullopt while it is missing or damaged, so
    // that a damaged file is never rotated over a good backup.
    std::optional<std::string> m_goodMainBytes;
    // The main file was there but rejected: the first save keeps it aside rather than overwrite it.
    bool m_keepMainAside = false;
    // Why this store never saves (another store holds the lock, the main file could not be read); said
    // at the first flush.
    std::optional<std::string> m_notSaving;
    bool m_notSavingReported = false;
    std::optional<FileLock> m_lock;
    bool m_saveFailureReported = false;
    bool m_backupFailureReported = false;
};

} // namespace engine::desktop
