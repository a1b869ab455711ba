#include "engine/backends/desktop/FileKeyValueStore.hpp"

#include "tests/engine/backends/desktop/DesktopTestSupport.hpp"

#include <climits>
#include <gtest/gtest.h>

using desktop_test::readFile;
using desktop_test::RecordingLog;
using desktop_test::TempFolder;
using desktop_test::writeFile;
using engine::desktop::FileKeyValueStore;

namespace {

// HINTS 2, Get_Current_Level 4, isRunMoreThanOnce true.
const std::string kGoodMain = "pelk-tovin-store 1\n"
                              "\"Get_Current_Level\" i 4\n"
                              "\"HINTS\" i 2\n"
                              "\"isRunMoreThanOnce\" b 1\n"
                              "crc32 f97b9447\n";
// HINTS 7, Get_Level 5, isRunMoreThanOnce true: an older save.
const std::string kGoodBackup = "pelk-tovin-store 1\n"
                                "\"Get_Level\" i 5\n"
                                "\"HINTS\" i 7\n"
                                "\"isRunMoreThanOnce\" b 1\n"
                                "crc32 42eaa989\n";

class StoreFiles : public ::testing::Test {
protected:
    [[nodiscard]] std::filesystem::path mainPath() const { return m_folder.path() / "save" / "store.txt"; }
    [[nodiscard]] std::filesystem::path backupPath() const {
        return m_folder.path() / "save" / "store.txt.bak";
    }
    void put(const std::filesystem::path& path, const std::string& bytes) const {
        std::filesystem::create_directories(path.parent_path());
        writeFile(path, bytes);
    }

    TempFolder m_folder;
    RecordingLog m_log;
};

TEST_F(StoreFiles, ValuesSurviveARestart) {
    {
        FileKeyValueStore store(mainPath(), m_log);
        store.setBool("isRunMoreThanOnce", true);
        store.setBool("off", false);
        store.setInt("HINTS", 3);
        store.setInt("negative", -5);
        store.setInt("lowest", INT_MIN);
        store.setInt("highest", INT_MAX);
        store.setInt("Get_Level", 1);
        // Overwrites, including one that changes the type.
        store.setInt("Get_Level", 6);
        store.setInt("typeChange", 9);
        store.setBool("typeChange", true);
        store.setInt("key with \"odd\" bytes\n\x01\xff", 42);
        store.flush();
    }
    const FileKeyValueStore store(mainPath(), m_log);
    EXPECT_TRUE(store.getBool("isRunMoreThanOnce"));
    EXPECT_FALSE(store.getBool("off"));
    EXPECT_EQ(store.getInt("HINTS"), 3);
    EXPECT_EQ(store.getInt("negative"), -5);
    EXPECT_EQ(store.getInt("lowest"), INT_MIN);
    EXPECT_EQ(store.getInt("highest"), INT_MAX);
    EXPECT_EQ(store.getInt("Get_Level"), 6);
    EXPECT_TRUE(store.getBool("typeChange"));
    EXPECT_EQ(store.getInt("key with \"odd\" bytes\n\x01\xff"), 42);
    EXPECT_FALSE(store.getBool("GET_LEVEL_NO"));
    EXPECT_EQ(store.getInt("GET_LEVEL_NO"), 0);
    EXPECT_TRUE(m_log.diagnostics.empty());
}

TEST_F(StoreFiles, UnflushedValuesStayInMemoryOnly) {
    {
        FileKeyValueStore store(mainPath(), m_log);
        store.setInt("HINTS", 3);
        EXPECT_EQ(store.getInt("HINTS"), 3);
    }
    EXPECT_FALSE(std::filesystem::exists(mainPath()));
    const FileKeyValueStore store(mainPath(), m_log);
    EXPECT_EQ(store.getInt("HINTS"), 0);
    EXPECT_TRUE(m_log.diagnostics.empty());
}

TEST_F(StoreFiles, EachFlushKeepsThePreviousFileAsTheBackup) {
    FileKeyValueStore store(mainPath(), m_log);
    store.setInt("HINTS", 3);
    store.flush();
    const std::string first = readFile(mainPath());
    EXPECT_FALSE(std::filesystem::exists(backupPath()));

    store.setInt("HINTS", 2);
    store.flush();
    EXPECT_EQ(readFile(backupPath()), first);
    EXPECT_NE(readFile(mainPath()), first);
    EXPECT_TRUE(m_log.diagnostics.empty());
}

// The game flushes after every launch even when nothing changed; that must not push the only older
// generation out of the backup.
TEST_F(StoreFiles, AFlushWithNothingNewLeavesBothFiles) {
    put(mainPath(), kGoodMain);
    put(backupPath(), kGoodBackup);
    FileKeyValueStore store(mainPath(), m_log);
    store.setInt("HINTS", 2);
    store.flush();
    EXPECT_EQ(readFile(mainPath()), kGoodMain);
    EXPECT_EQ(readFile(backupPath()), kGoodBackup);
}

enum class Backup { None, Good, Damaged };

struct BadMainCase {
    const char* name;
    // nullopt: no main file at all.
    std::optional<std::string> main;
    Backup backup;
};

std::string cut(std::size_t length) {
    return kGoodMain.substr(0, length);
}

std::string withByte(std::size_t at, char value) {
    std::string bytes = kGoodMain;
    bytes[at] = value;
    return bytes;
}

std::vector<BadMainCase> badMainCases() {
    const std::vector<std::pair<const char*, std::optional<std::string>>> mains = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"cut in the header", cut(9)},
        {"cut after the header", cut(19)},
        {"cut inside an entry", cut(30)},
        {"cut before the checksum", cut(kGoodMain.find("crc32"))},
        {"cut inside the checksum", cut(kGoodMain.size() - 3)},
        {"last newline missing", cut(kGoodMain.size() - 1)},
        {"a value changed", withByte(kGoodMain.find(" i 2") + 3, '9')},
        {"a zero byte inside", withByte(25, '\0')},
        {"wrong checksum", kGoodMain.substr(0, kGoodMain.size() - 9) + "00000000\n"},
        {"later version", "pelk-tovin-store 2\n\"HINTS\" i 2\ncrc32 e43846fa\n"},
        {"bad line", "pelk-tovin-store 1\n\"HINTS\" x 2\ncrc32 70fc53db\n"},
        {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
    std::vector<BadMainCase> cases;
    for (const auto& [name, main] : mains) {
        for (const Backup backup : {Backup::None, Backup::Good, Backup::Damaged}) {
            // No main and no backup is a first run, covered on its own.
            if (!main && backup == Backup::None) {
                continue;
            }
            cases.push_back({name, main, backup});
        }
    }
    return cases;
}

TEST_F(StoreFiles, ABadFileFallsBackToTheBackupOrToNothingAndSaysSoOnce) {
    for (const BadMainCase& c : badMainCases()) {
        SCOPED_TRACE(std::string(c.name) + (c.backup == Backup::Good      ? ", good backup"
                                            : c.backup == Backup::Damaged ? ", damaged backup"
                                                                          : ", no backup"));
        std::filesystem::remove_all(mainPath().parent_path());
        if (c.main) {
            put(mainPath(), *c.main);
        }
        if (c.backup != Backup::None) {
            put(backupPath(), c.backup == Backup::Good ? kGoodBackup : kGoodBackup.substr(0, 30));
        }
        m_log.diagnostics.clear();

        FileKeyValueStore store(mainPath(), m_log);
        if (c.backup == Backup::Good) {
            EXPECT_EQ(store.getInt("HINTS"), 7);
            EXPECT_EQ(store.getInt("Get_Level"), 5);
            EXPECT_TRUE(store.getBool("isRunMoreThanOnce"));
        } else {
            EXPECT_TRUE(store.values().empty());
            EXPECT_FALSE(store.getBool("isRunMoreThanOnce"));
            EXPECT_EQ(store.getInt("HINTS"), 0);
        }
        ASSERT_EQ(m_log.diagnostics.size(), 1u);
        const std::string& line = m_log.diagnostics.front();
        EXPECT_NE(line.find(mainPath().string()), std::string::npos) << line;
        if (c.backup == Backup::Good) {
            EXPECT_NE(line.find("loaded the backup"), std::string::npos) << line;
        }

        // Saving twice: the first flush must leave the only good copy alone; from then on the main file
        // is good again and the rotation resumes.
        store.setInt("HINTS", 1);
        store.flush();
        if (c.backup == Backup::Good) {
            EXPECT_EQ(readFile(backupPath()), kGoodBackup);
        }
        const std::string firstSave = readFile(mainPath());
        store.setInt("HINTS", 0);
        store.flush();
        EXPECT_EQ(readFile(backupPath()), firstSave);
        EXPECT_EQ(m_log.diagnostics.size(), 1u);

        RecordingLog reloadLog;
        const FileKeyValueStore reloaded(mainPath(), reloadLog);
        EXPECT_EQ(reloaded.values(), store.values());
        EXPECT_TRUE(reloadLog.diagnostics.empty());
    }
}

TEST_F(StoreFiles, AGoodFileNeedsNoBackup) {
    put(mainPath(), kGoodMain);
    put(backupPath(), "damaged");
    const FileKeyValueStore store(mainPath(), m_log);
    EXPECT_EQ(store.getInt("HINTS"), 2);
    EXPECT_EQ(store.getInt("Get_Current_Level"), 4);
    EXPECT_TRUE(m_log.diagnostics.empty());
}

TEST_F(StoreFiles, AFileFarTooLargeIsNotRead) {
    put(mainPath(), std::string(FileKeyValueStore::kMaxFileBytes + 1, 'x'));
    put(backupPath(), kGoodBackup);
    const FileKeyValueStore store(mainPath(), m_log);
    EXPECT_EQ(store.getInt("HINTS"), 7);
    ASSERT_EQ(m_log.diagnostics.size(), 1u);
    EXPECT_NE(m_log.diagnostics.front().find("larger"), std::string::npos) << m_log.diagnostics.front();
}

TEST_F(StoreFiles, MakesMissingFolders) {
    const std::filesystem::path deep = m_folder.path() / "a" / "b" / "c" / "store.txt";
    FileKeyValueStore store(deep, m_log);
    store.setInt("HINTS", 3);
    store.flush();
    EXPECT_EQ(FileKeyValueStore(deep, m_log).getInt("HINTS"), 3);
    EXPECT_TRUE(m_log.diagnostics.empty());
}

// The tests run as root here, so permissions cannot block a write; a file standing where a folder
// should be, or a folder where the file should be, blocks it for anyone.
TEST_F(StoreFiles, AnUnwritablePlacePlaysOnFromMemoryAndSaysSoOnce) {
    struct Case {
        const char* name;
        std::filesystem::path storePath;
        std::filesystem::path blocker;
        bool blockerIsFolder;
    };
    const std::filesystem::path root = m_folder.path();
    const Case cases[] = {
        {"a file in place of the folder", root / "file" / "sub" / "store.txt", root / "file", false},
        {"a folder in place of the file", root / "dir" / "store.txt", root / "dir" / "store.txt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.blockerIsFolder) {
            std::filesystem::create_directories(c.blocker);
        } else {
            writeFile(c.blocker, "in the way");
        }
        RecordingLog log;
        FileKeyValueStore store(c.storePath, log);
        log.diagnostics.clear();
        for (int hints = 3; hints > 0; --hints) {
            store.setInt("HINTS", hints);
            store.flush();
            EXPECT_EQ(store.getInt("HINTS"), hints);
        }
        ASSERT_EQ(log.diagnostics.size(), 1u);
        EXPECT_NE(log.diagnostics.front().find(c.storePath.string()), std::string::npos)
            << log.diagnostics.front();

        // Once the way is clear the next flush saves what memory held.
        std::filesystem::remove_all(c.blocker);
        store.flush();
        EXPECT_EQ(FileKeyValueStore(c.storePath, log).getInt("HINTS"), 1);
        EXPECT_EQ(log.diagnostics.size(), 1u);
    }
}

} // namespace
