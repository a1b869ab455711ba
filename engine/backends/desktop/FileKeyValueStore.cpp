#include "engine/backends/desktop/FileKeyValueStore.hpp"

#include <algorithm>
#include <system_error>
#include <utility>
#include <variant>

namespace engine::desktop {

namespace {

constexpr std::string_view kBackupSuffix = ".bak";
constexpr std::string_view kRejectedSuffix = ".rejected";
constexpr std::string_view kLockSuffix = ".lock";
constexpr std::string_view kLogPrefix = "store: ";

struct LoadAttempt {
    FileRead::Status status = FileRead::Status::Missing;
    std::optional<StoreValues> values;
    std::string bytes;
    std::string problem;

    [[nodiscard]] bool missing() const { return status == FileRead::Status::Missing; }
    // There, read (or too large to read) and refused: a file that can be kept aside.
    [[nodiscard]] bool rejected() const {
        return !values && (status == FileRead::Status::Ok || status == FileRead::Status::TooLarge);
    }
};

LoadAttempt tryLoad(const std::filesystem::path& path, std::size_t maxBytes) {
    LoadAttempt attempt;
    FileRead read = readWholeFile(path, maxBytes);
    attempt.status = read.status;
    if (read.status != FileRead::Status::Ok) {
        attempt.problem = std::move(read.error);
        return attempt;
    }
    attempt.values = parseStoreFile(read.bytes, &attempt.problem);
    attempt.bytes = std::move(read.bytes);
    return attempt;
}

std::string describe(const std::filesystem::path& path, const LoadAttempt& attempt) {
    return path.string() + (attempt.missing() ? " is missing" : " is unusable: " + attempt.problem);
}

std::filesystem::path withSuffix(std::filesystem::path path, std::string_view suffix) {
    path += suffix;
    return path;
}

} // namespace

FileKeyValueStore::FileKeyValueStore(const std::filesystem::path& path, LogSink& log,
                                     std::span<const StoredIntRange> ranges)
    : m_log(log) {
    load(path);
    keepInRanges(ranges, m_goodMainBytes ? m_path : m_backupPath);
}

void FileKeyValueStore::usePath(const std::filesystem::path& path) {
    m_path = path;
    m_backupPath = withSuffix(path, kBackupSuffix);
    m_rejectedPath = withSuffix(path, kRejectedSuffix);
    m_lockPath = withSuffix(path, kLockSuffix);
}

void FileKeyValueStore::load(const std::filesystem::path& givenPath) {
    // The links are followed once: every later save goes to the file they led to now, in its own folder,
    // so the link keeps pointing at current progress.
    auto followed = followSymlinks(givenPath);
    if (auto* why = std::get_if<std::string>(&followed)) {
        usePath(givenPath);
        m_notSaving = *why;
        m_log.diagnostic(std::string(kLogPrefix) + *why + "; starting with no saved progress");
        return;
    }
    usePath(std::get<std::filesystem::path>(followed));
    // Nothing is made beside a device or a FIFO; the first flush says why nothing is saved there.
    if (!notARegularFile(m_path)) {
        // Taken now if the folder exists, so that the first of two stores started keeps it; otherwise at
        // the first flush, once the folder is made.
        (void)lock();
    }

    LoadAttempt main = tryLoad(m_path, kMaxFileBytes);
    if (main.values) {
        m_values = std::move(*main.values);
        m_goodMainBytes = std::move(main.bytes);
        return;
    }
    m_keepMainAside = main.rejected();
    if (main.status == FileRead::Status::Unreadable) {
        m_notSaving = m_path.string() + " could not be read, so it is left as it is";
    }
    const std::string mainText =
        describe(m_path, main) +
        (m_keepMainAside ? "; it is set aside as " + m_rejectedPath.string() + " at the next save" : "");
    LoadAttempt backup = tryLoad(m_backupPath, kMaxFileBytes);
    if (backup.values) {
        m_values = std::move(*backup.values);
        m_log.diagnostic(std::string(kLogPrefix) + mainText + "; loaded the backup " + m_backupPath.string());
        return;
    }
    // Neither file: a first run, nothing to tell.
    if (main.missing() && backup.missing()) {
        return;
    }
    m_log.diagnostic(std::string(kLogPrefix) + mainText + "; the backup " + describe(m_backupPath, backup) +
                     "; starting with no saved progress");
}

void FileKeyValueStore::keepInRanges(std::span<const StoredIntRange> ranges,
                                     const std::filesystem::path& source) {
    std::string changes;
    for (const StoredIntRange& range : ranges) {
        const auto found = m_values.find(std::string(range.key));
        if (found == m_values.end() || found->second.type != StoreType::Int) {
            continue;
        }
        int& value = found->second.value;
        const int kept = std::clamp(value, range.lowest, range.highest);
        if (kept != value) {
            changes += (changes.empty() ? "" : ", ") + std::string(range.key) + " " + std::to_string(value) +
                       " (using " + std::to_string(kept) + ")";
            value = kept;
        }
    }
    if (!changes.empty()) {
        m_log.diagnostic(std::string(kLogPrefix) + source.string() +
                         " holds values the game never writes: " + changes);
    }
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

std::optional<std::string> FileKeyValueStore::lock() {
    if (m_lock) {
        return std::nullopt;
    }
    m_lock.emplace(m_lockPath);
    std::optional<std::string> failure;
    switch (m_lock->status()) {
    case FileLock::Status::Held:
        // No other store saves here now, so a temporary file left beside the store or its backup is a
        // dead save's.
        removeLeftoverTempFiles(m_path);
        removeLeftoverTempFiles(m_backupPath);
        return std::nullopt;
    case FileLock::Status::Unsupported:
        return std::nullopt;
    case FileLock::Status::HeldByAnother:
        // Saving what this copy holds would undo whatever the other one saves.
        m_notSaving = "another running copy of the game is using it (it holds " + m_lockPath.string() + ")";
        failure = m_notSaving;
        break;
    case FileLock::Status::Failed:
        failure = m_lock->error();
        break;
    }
    m_lock.reset();
    return failure;
}

std::optional<std::string> FileKeyValueStore::save(const std::string& bytes) {
    // Before anything is made beside it: nothing of the store's goes into /dev.
    if (auto why = notARegularFile(m_path)) {
        return *why + "; it is left as it is";
    }
    if (auto failure = makeFolder()) {
        return failure;
    }
    if (auto failure = lock()) {
        return failure;
    }
    // The file being replaced becomes the backup, but only when it is known to be good: after loading
    // from the backup, the backup is the only good copy and stays as it is.
    if (m_goodMainBytes) {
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
    const auto keepAside = m_keepMainAside ? std::optional(m_rejectedPath) : std::nullopt;
    if (auto failure = replaceFileDurably(m_path, bytes, keepAside)) {
        return failure;
    }
    m_keepMainAside = false;
    return std::nullopt;
}

void FileKeyValueStore::reportNotSaving() {
    if (!m_notSavingReported) {
        m_log.diagnostic(std::string(kLogPrefix) + "not saving to " + m_path.string() + ": " + *m_notSaving +
                         "; progress is kept in memory only");
        m_notSavingReported = true;
    }
}

void FileKeyValueStore::flush() {
    // Said at the first flush even when nothing changed: the game flushes at launch, so the player
    // learns it before playing.
    if (m_notSaving) {
        reportNotSaving();
        return;
    }
    std::string bytes = formatStoreFile(m_values);
    if (m_goodMainBytes == bytes) {
        return;
    }
    const std::optional<std::string> failure = save(bytes);
    if (m_notSaving) {
        reportNotSaving();
        return;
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
