#pragma once

#include "engine/backends/desktop/StoreFormat.hpp"
#include "engine/services/KeyValueStore.hpp"
#include "engine/services/LogSink.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::desktop {

// The key-value store in one small file (see StoreFormat.hpp), with the previous good file kept as
// "PATH.bak". Values live in memory; flush() replaces the file atomically, so a crash leaves the old or
// the new content. A damaged file falls back to the backup, else to an empty store, with one diagnostic
// line; a place that cannot be written leaves the values in memory, with one diagnostic line.
class FileKeyValueStore final : public KeyValueStore {
public:
    // Loads the file at `path` now; its folder is made on the first flush if missing.
    FileKeyValueStore(std::filesystem::path path, LogSink& log);
    FileKeyValueStore(const FileKeyValueStore&) = delete;
    FileKeyValueStore& operator=(const FileKeyValueStore&) = delete;

    [[nodiscard]] bool getBool(const std::string& key) const override;
    [[nodiscard]] int getInt(const std::string& key) const override;
    void setBool(const std::string& key, bool value) override;
    void setInt(const std::string& key, int value) override;
    void flush() override;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    [[nodiscard]] const std::filesystem::path& backupPath() const { return m_backupPath; }
    // The values held now, as a file would hold them.
    [[nodiscard]] const StoreValues& values() const { return m_values; }

    // A save file is a few hundred bytes; anything far larger is not ours and is not read into memory.
    static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

private:
    void load();
    [[nodiscard]] std::optional<std::string> makeFolder() const;

    std::filesystem::path m_path;
    std::filesystem::path m_backupPath;
    LogSink& m_log;
    StoreValues m_values;
    // What the main file holds when it is known to be good; nullopt while it is missing or damaged, so
    // that a damaged file is never rotated over a good backup.
    std::optional<std::string> m_goodMainBytes;
    bool m_saveFailureReported = false;
    bool m_backupFailureReported = false;
};

} // namespace engine::desktop
