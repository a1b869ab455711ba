#include "engine/backends/desktop/FileKeyValueStore.hpp"

#include "engine/backends/desktop/DurableFile.hpp"

#include <system_error>
#include <utility>

namespace engine::desktop {

namespace {

constexpr std::string_view kBackupSuffix = ".bak";
constexpr std::string_view kLogPrefix = "store: ";

struct LoadAttempt {
    std::optional<StoreValues> values;
    std::string bytes;
    bool missing = false;
    std::string problem;
};

LoadAttempt tryLoad(const std::filesystem::path& path, std::size_t maxBytes) {
    LoadAttempt attempt;
    FileRead read = readWholeFile(path, maxBytes);
    switch (read.status) {
    case FileRead::Status::Missing:
        attempt.missing = true;
        return attempt;
    case FileRead::Status::Failed:
        attempt.problem = std::move(read.error);
        return attempt;
    case FileRead::Status::Ok:
        break;
    }
    attempt.values = parseStoreFile(read.bytes, &attempt.problem);
    attempt.bytes = std::move(read.bytes);
    return attempt;
}

std::string describe(const std::filesystem::path& path, const LoadAttempt& attempt) {
    return path.string() + (attempt.missing ? " is missing" : " is unusable: " + attempt.problem);
}

std::filesystem::path withSuffix(std::filesystem::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

} // namespace

FileKeyValueStore::FileKeyValueStore(std::filesystem::path path, LogSink& log)
    : m_path(std::move(path))
    , m_backupPath(withSuffix(m_path, kBackupSuffix))
    , m_log(log) {
    load();
}

void FileKeyValueStore::load() {
    LoadAttempt main = tryLoad(m_path, kMaxFileBytes);
    if (main.values) {
        m_values = std::move(*main.values);
        m_goodMainBytes = std::move(main.bytes);
        return;
    }
    LoadAttempt backup = tryLoad(m_backupPath, kMaxFileBytes);
    if (backup.values) {
        m_values = std::move(*backup.values);
        m_log.diagnostic(std::string(kLogPrefix) + describe(m_path, main) + "; loaded the backup " +
                         m_backupPath.string());
        return;
    }
    // Neither file: a first run, nothing to tell.
    if (main.missing && backup.missing) {
        return;
    }
    m_log.diagnostic(std::string(kLogPrefix) + describe(m_path, main) + "; the backup " +
                     describe(m_backupPath, backup) + "; starting with no saved progress");
}

bool FileKeyValueStore::getBool(const std::string& key) const {
    const auto found = m_values.find(key);
    return found != m_values.end() && found->second.value != 0;
}

int FileKeyValueStore::getInt(const std::string& key) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? 0 : found->second.value;
}

void FileKeyValueStore::setBool(const std::string& key, bool value) {
    m_values[key] = {StoreType::Bool, value ? 1 : 0};
}

void FileKeyValueStore::setInt(const std::string& key, int value) {
    m_values[key] = {StoreType::Int, value};
}

std::optional<std::string> FileKeyValueStore::makeFolder() const {
    if (!m_path.has_parent_path()) {
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(m_path.parent_path(), error);
    if (error) {
        return "cannot make the folder " + m_path.parent_path().string() + ": " + error.message();
    }
    return std::nullopt;
}

void FileKeyValueStore::flush() {
    std::string bytes = formatStoreFile(m_values);
    if (m_goodMainBytes == bytes) {
        return;
    }
    std::optional<std::string> failure = makeFolder();
    // The file being replaced becomes the backup, but only when it is known to be good: after loading
    // from the backup, the backup is the only good copy and stays as it is.
    if (!failure && m_goodMainBytes) {
        if (auto backupFailure = replaceFileDurably(m_backupPath, *m_goodMainBytes)) {
            if (!m_backupFailureReported) {
                m_log.diagnostic(std::string(kLogPrefix) + "cannot keep the backup (" + *backupFailure +
                                 "); saving without it");
                m_backupFailureReported = true;
            }
        } else {
            m_backupFailureReported = false;
        }
    }
    if (!failure) {
        failure = replaceFileDurably(m_path, bytes);
    }
    if (failure) {
        // Told once per run of failures, not at every flush; the game plays on from memory.
        if (!m_saveFailureReported) {
            m_log.diagnostic(std::string(kLogPrefix) + "cannot save to " + m_path.string() + " (" + *failure +
                             "); progress is kept in memory only");
            m_saveFailureReported = true;
        }
        return;
    }
    m_saveFailureReported = false;
    m_goodMainBytes = std::move(bytes);
}

} // namespace engine::desktop
