#include "engine/backends/desktop/FileKeyValueStore.hpp"

#include "tests/engine/backends/desktop/DesktopTestSupport.hpp"
#include "tests/support/StoreCrashRun.hpp"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using desktop_test::readFile;
using desktop_test::TempFolder;
using desktop_test::writeFile;
using engine::desktop::FileKeyValueStore;
using engine::memory::CapturingLog;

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
    [[nodiscard]] std::filesystem::path rejectedPath() const {
        return m_folder.path() / "save" / "store.txt.rejected";
    }
    void put(const std::filesystem::path& path, const std::string& bytes) const {
        std::filesystem::create_directories(path.parent_path());
        writeFile(path, bytes);
    }

    TempFolder m_folder;
    CapturingLog m_log;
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
    EXPECT_TRUE(m_log.diagnostics().empty());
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
    EXPECT_TRUE(m_log.diagnostics().empty());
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
    EXPECT_TRUE(m_log.diagnostics().empty());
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
        m_log.clear();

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
        ASSERT_EQ(m_log.diagnostics().size(), 1u);
        const std::string& line = m_log.diagnostics().front();
        EXPECT_NE(line.find(mainPath().string()), std::string::npos) << line;
        if (c.backup == Backup::Good) {
            EXPECT_NE(line.find("loaded the backup"), std::string::npos) << line;
        }
        // A main file that was there is set aside before it is saved over, and the one line says where.
        EXPECT_EQ(line.find(rejectedPath().string()) != std::string::npos, c.main.has_value()) << line;

        // Saving twice: the first flush must leave the only good copy alone; from then on the main file
        // is good again and the rotation resumes.
        store.setInt("HINTS", 1);
        store.flush();
        if (c.backup == Backup::Good) {
            EXPECT_EQ(readFile(backupPath()), kGoodBackup);
        }
        EXPECT_EQ(std::filesystem::exists(rejectedPath()), c.main.has_value());
        if (c.main) {
            EXPECT_EQ(readFile(rejectedPath()), *c.main);
        }
        const std::string firstSave = readFile(mainPath());
        store.setInt("HINTS", 0);
        store.flush();
        EXPECT_EQ(readFile(backupPath()), firstSave);
        EXPECT_EQ(m_log.diagnostics().size(), 1u);

        CapturingLog reloadLog;
        const FileKeyValueStore reloaded(mainPath(), reloadLog);
        EXPECT_EQ(reloaded.values(), store.values());
        EXPECT_TRUE(reloadLog.diagnostics().empty());
    }
}

TEST_F(StoreFiles, AGoodFileNeedsNoBackup) {
    put(mainPath(), kGoodMain);
    put(backupPath(), "damaged");
    const FileKeyValueStore store(mainPath(), m_log);
    EXPECT_EQ(store.getInt("HINTS"), 2);
    EXPECT_EQ(store.getInt("Get_Current_Level"), 4);
    EXPECT_TRUE(m_log.diagnostics().empty());
}

TEST_F(StoreFiles, AFileFarTooLargeIsNotRead) {
    put(mainPath(), std::string(FileKeyValueStore::kMaxFileBytes + 1, 'x'));
    put(backupPath(), kGoodBackup);
    const FileKeyValueStore store(mainPath(), m_log);
    EXPECT_EQ(store.getInt("HINTS"), 7);
    ASSERT_EQ(m_log.diagnostics().size(), 1u);
    EXPECT_NE(m_log.diagnostics().front().find("larger"), std::string::npos) << m_log.diagnostics().front();
}

TEST_F(StoreFiles, MakesMissingFolders) {
    const std::filesystem::path deep = m_folder.path() / "a" / "b" / "c" / "store.txt";
    FileKeyValueStore store(deep, m_log);
    store.setInt("HINTS", 3);
    store.flush();
    EXPECT_EQ(FileKeyValueStore(deep, m_log).getInt("HINTS"), 3);
    EXPECT_TRUE(m_log.diagnostics().empty());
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
        CapturingLog log;
        FileKeyValueStore store(c.storePath, log);
        log.clear();
        for (int hints = 3; hints > 0; --hints) {
            store.setInt("HINTS", hints);
            store.flush();
            EXPECT_EQ(store.getInt("HINTS"), hints);
        }
        ASSERT_EQ(log.diagnostics().size(), 1u);
        EXPECT_NE(log.diagnostics().front().find(c.storePath.string()), std::string::npos)
            << log.diagnostics().front();

        // Once the way is clear the next flush saves what memory held.
        std::filesystem::remove_all(c.blocker);
        store.flush();
        EXPECT_EQ(FileKeyValueStore(c.storePath, log).getInt("HINTS"), 1);
        EXPECT_EQ(log.diagnostics().size(), 1u);
    }
}

// What stands at a store path when it is not a regular file.
enum class Node { Fifo, Socket, Folder, NullDevice };

const char* nameOf(Node node) {
    switch (node) {
    case Node::Fifo:
        return "FIFO";
    case Node::Socket:
        return "socket";
    case Node::Folder:
        return "folder";
    case Node::NullDevice:
        return "character device";
    }
    return "";
}

// Makes the node at `path`; false when this machine does not let the test make it.
bool make(Node node, const std::filesystem::path& path) {
    switch (node) {
    case Node::Fifo:
        return ::mkfifo(path.c_str(), 0644) == 0;
    case Node::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.string().size() >= sizeof address.sun_path) {
            return false;
        }
        std::strcpy(address.sun_path, path.c_str());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // The socket's name stays in the folder after its descriptor is closed.
        const bool bound =
            fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    case Node::Folder:
        return std::filesystem::create_directory(path);
    case Node::NullDevice:
        // The numbers of /dev/null; making a device takes root.
        return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    }
    return false;
}

// The kind of what is at `path` (and a device's numbers), without following a link.
std::pair<mode_t, dev_t> kindAt(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return {0, 0};
    }
    return {info.st_mode & S_IFMT, info.st_rdev};
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Which of the two files is the odd node; the other holds a good save.
enum class Where { Main, Backup };

class StorePathKinds : public StoreFiles {
protected:
    // A node in place of the main file or the backup is never written or replaced: the game plays on,
    // and says once, naming the path and what stands there.
    void expectNeverWritten(Node node, Where where) {
        SCOPED_TRACE(std::string(nameOf(node)) +
                     (where == Where::Main ? " as the main file" : " as the backup"));
        std::filesystem::remove_all(mainPath().parent_path());
        std::filesystem::create_directories(mainPath().parent_path());
        const std::filesystem::path odd = where == Where::Main ? mainPath() : backupPath();
        put(where == Where::Main ? backupPath() : mainPath(), where == Where::Main ? kGoodBackup : kGoodMain);
        ASSERT_TRUE(make(node, odd));
        const auto kindBefore = kindAt(odd);
        const std::set<std::string> namesBefore = namesIn(odd.parent_path());

        CapturingLog log;
        {
            FileKeyValueStore store(mainPath(), log);
            EXPECT_EQ(store.getInt("HINTS"), where == Where::Main ? 7 : 2);
            log.clear();
            store.setInt("HINTS", 1);
            store.flush();
            store.setInt("HINTS", 0);
            store.flush();
            EXPECT_EQ(store.getInt("HINTS"), 0);
        }
        EXPECT_EQ(kindAt(odd), kindBefore);
        ASSERT_EQ(log.diagnostics().size(), 1u);
        const std::string& line = log.diagnostics().front();
        EXPECT_NE(line.find(odd.string()), std::string::npos) << line;
        EXPECT_NE(line.find(nameOf(node)), std::string::npos) << line;
        if (where == Where::Main) {
            // Nothing of the store's is made beside it (think of /dev/null): no temporary file, no lock.
            EXPECT_EQ(namesIn(odd.parent_path()), namesBefore);
        } else {
            // The main file is still saved, without a backup.
            CapturingLog reloadLog;
            EXPECT_EQ(FileKeyValueStore(mainPath(), reloadLog).getInt("HINTS"), 0);
        }
    }
};

TEST_F(StorePathKinds, SomethingThatIsNotARegularFileIsNeverWrittenOrReplaced) {
    for (const Node node : {Node::Fifo, Node::Socket, Node::Folder}) {
        for (const Where where : {Where::Main, Where::Backup}) {
            expectNeverWritten(node, where);
        }
    }
}

TEST_F(StorePathKinds, ADeviceNodeIsNeverReplaced) {
    if (!make(Node::NullDevice, m_folder / "probe")) {
        GTEST_SKIP() << "making a device node needs root";
    }
    for (const Where where : {Where::Main, Where::Backup}) {
        expectNeverWritten(Node::NullDevice, where);
    }
}

TEST_F(StoreFiles, ALinkedStoreSavesIntoTheFileTheLinkEndsAt) {
    struct Case {
        const char* name;
        // Each link as "path relative to the temporary folder" -> "target as written in the link".
        std::vector<std::pair<std::string, std::string>> links;
        // The file the chain ends at, relative to the temporary folder.
        std::string target;
        bool targetExists;
    };
    const std::string root = m_folder.path().string();
    const Case cases[] = {
        {"a relative link", {{"save/store.txt", "../real/target.store"}}, "real/target.store", true},
        {"an absolute link", {{"save/store.txt", root + "/real/target.store"}}, "real/target.store", true},
        {"a chain of two links",
         {{"save/store.txt", "second.link"}, {"save/second.link", "../real/target.store"}},
         "real/target.store",
         true},
        {"a link to a file not made yet",
         {{"save/store.txt", "../real/new/target.store"}},
         "real/new/target.store",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(m_folder / "save");
        std::filesystem::remove_all(m_folder / "real");
        std::filesystem::create_directories(m_folder / "save");
        const std::filesystem::path target = m_folder / c.target;
        if (c.targetExists) {
            put(target, kGoodMain);
        }
        for (const auto& [link, to] : c.links) {
            std::filesystem::create_symlink(to, m_folder / link);
        }
        const std::set<std::string> linkFolderBefore = namesIn(m_folder / "save");
        CapturingLog log;
        {
            FileKeyValueStore store(mainPath(), log);
            EXPECT_EQ(store.path(), target);
            EXPECT_EQ(store.getInt("HINTS"), c.targetExists ? 2 : 0);
            store.setInt("HINTS", 1);
            store.flush();
            store.setInt("HINTS", 0);
            store.flush();
        }
        EXPECT_TRUE(log.diagnostics().empty()) << log.diagnostics().front();
        // The links stay links to where they pointed, and lead to the newest save.
        for (const auto& [link, to] : c.links) {
            EXPECT_TRUE(std::filesystem::is_symlink(m_folder / link)) << link;
            EXPECT_EQ(std::filesystem::read_symlink(m_folder / link), to) << link;
        }
        CapturingLog reloadLog;
        EXPECT_EQ(FileKeyValueStore(mainPath(), reloadLog).getInt("HINTS"), 0);
        // The backup (and every file of the save) lives beside the real file, not beside the link.
        EXPECT_EQ(FileKeyValueStore(target.string() + ".bak", reloadLog).getInt("HINTS"), 1);
        EXPECT_EQ(namesIn(m_folder / "save"), linkFolderBefore);
        EXPECT_TRUE(reloadLog.diagnostics().empty()) << reloadLog.diagnostics().front();
    }
}

TEST_F(StoreFiles, ALinkThatLeadsNowhereIsLeftAsItIsAndNothingIsSaved) {
    std::filesystem::create_directories(mainPath().parent_path());
    std::filesystem::create_symlink(mainPath().filename(), mainPath());
    {
        FileKeyValueStore store(mainPath(), m_log);
        store.setInt("HINTS", 1);
        store.flush();
        store.flush();
        EXPECT_EQ(store.getInt("HINTS"), 1);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(mainPath()));
    EXPECT_EQ(std::filesystem::read_symlink(mainPath()), mainPath().filename());
    // One line for what was loaded, one for what is not saved.
    ASSERT_EQ(m_log.diagnostics().size(), 2u);
    EXPECT_NE(m_log.diagnostics()[0].find(mainPath().string()), std::string::npos) << m_log.diagnostics()[0];
    EXPECT_NE(m_log.diagnostics()[1].find("not saving"), std::string::npos) << m_log.diagnostics()[1];
}

TEST_F(StoreFiles, ALinkAtTheLockIsNeverFollowedAndNothingIsSaved) {
    struct Case {
        const char* name;
        // Where the link at the lock points, relative to the temporary folder.
        std::string target;
        // What is there before: nothing, a file of these bytes, or a folder.
        std::optional<std::string> targetBytes;
        bool targetIsFolder;
    };
    const Case cases[] = {
        {"a link to a file that is not there", "elsewhere/absent", std::nullopt, false},
        {"a link to someone's file", "elsewhere/notes.txt", "someone's notes", false},
        {"a link to a folder", "elsewhere", std::nullopt, true},
    };
    const std::filesystem::path lock = mainPath().string() + ".lock";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(m_folder / "save");
        std::filesystem::remove_all(m_folder / "elsewhere");
        std::filesystem::create_directories(m_folder / "elsewhere");
        put(mainPath(), kGoodMain);
        const std::filesystem::path target = m_folder / c.target;
        if (c.targetBytes) {
            writeFile(target, *c.targetBytes);
        }
        std::filesystem::create_symlink(target, lock);
        const std::set<std::string> elsewhereBefore = namesIn(m_folder / "elsewhere");
        CapturingLog log;
        {
            FileKeyValueStore store(mainPath(), log);
            for (int hints = 1; hints >= 0; --hints) {
                store.setInt("HINTS", hints);
                store.flush();
                EXPECT_EQ(store.getInt("HINTS"), hints);
            }
        }
        ASSERT_EQ(log.diagnostics().size(), 1u);
        EXPECT_NE(log.diagnostics().front().find(lock.string() + " is a symbolic link"), std::string::npos)
            << log.diagnostics().front();
        EXPECT_TRUE(std::filesystem::is_symlink(lock));
        EXPECT_EQ(namesIn(m_folder / "elsewhere"), elsewhereBefore);
        if (c.targetBytes) {
            EXPECT_EQ(readFile(target), *c.targetBytes);
        }
        CapturingLog reloadLog;
        EXPECT_EQ(FileKeyValueStore(mainPath(), reloadLog).getInt("HINTS"), 2);
    }
}

TEST_F(StoreFiles, TheNewestRejectedMainFileIsTheOneKept) {
    for (const std::string damaged : {"first damaged file", "second damaged file"}) {
        put(mainPath(), damaged);
        CapturingLog log;
        FileKeyValueStore store(mainPath(), log);
        store.setInt("HINTS", 1);
        store.flush();
        EXPECT_EQ(readFile(rejectedPath()), damaged);
    }
}

// While alive, file access of this thread is checked as for an unprivileged user, as if the tests did
// not run as root (setfsuid drops the right to ignore permissions, for this thread only).
class AsUnprivilegedUser {
public:
    AsUnprivilegedUser()
        : m_previous(static_cast<uid_t>(::setfsuid(kNobody))) {}
    ~AsUnprivilegedUser() { ::setfsuid(m_previous); }
    AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
    AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    uid_t m_previous;
};

TEST_F(StoreFiles, AMainFileThatCannotBeReadIsNeverReplaced) {
    // Get_Level 5 in a main file nobody may read; the backup is older (Get_Level 3).
    const std::string unreadable = kGoodBackup;
    put(mainPath(), unreadable);
    test_support::saveInTurn(m_folder / "older", {{{"Get_Level", {engine::desktop::StoreType::Int, 3}}}});
    std::filesystem::rename(m_folder / "older", backupPath());
    std::filesystem::permissions(mainPath(), std::filesystem::perms::none);
    // Anyone may make and rename files here, so only the main file's own permissions stop the store.
    std::filesystem::permissions(m_folder.path(), std::filesystem::perms::all);
    std::filesystem::permissions(mainPath().parent_path(), std::filesystem::perms::all);
    {
        const AsUnprivilegedUser unprivileged;
        FileKeyValueStore store(mainPath(), m_log);
        EXPECT_EQ(store.getInt("Get_Level"), 3);
        store.setInt("HINTS", 1);
        store.flush();
        store.setInt("HINTS", 0);
        store.flush();
    }
    EXPECT_EQ(readFile(mainPath()), unreadable);
    ASSERT_EQ(m_log.diagnostics().size(), 2u);
    EXPECT_NE(m_log.diagnostics()[0].find("loaded the backup"), std::string::npos) << m_log.diagnostics()[0];
    EXPECT_NE(m_log.diagnostics()[1].find("not saving to " + mainPath().string()), std::string::npos)
        << m_log.diagnostics()[1];
}

TEST_F(StoreFiles, ASecondStoreOnTheSameFilePlaysOnWithoutSavingAndSaysSoOnce) {
    for (const bool folderAtStart : {true, false}) {
        SCOPED_TRACE(folderAtStart ? "the folder is there at the start" : "the first save makes the folder");
        std::filesystem::remove_all(mainPath().parent_path());
        if (folderAtStart) {
            put(mainPath(), kGoodMain);
        }
        CapturingLog firstLog;
        CapturingLog secondLog;
        FileKeyValueStore first(mainPath(), firstLog);
        {
            FileKeyValueStore second(mainPath(), secondLog);
            // Without a folder the lock is taken by the first to save.
            if (!folderAtStart) {
                first.setInt("Get_Level", 3);
                first.flush();
            }
            second.setInt("HINTS", 9);
            second.flush();
            second.setInt("HINTS", 8);
            second.flush();
            first.setInt("Get_Level", 4);
            first.flush();
            EXPECT_EQ(second.getInt("HINTS"), 8);
        }
        ASSERT_EQ(secondLog.diagnostics().size(), 1u);
        EXPECT_NE(secondLog.diagnostics().front().find("another running copy"), std::string::npos)
            << secondLog.diagnostics().front();
        EXPECT_NE(secondLog.diagnostics().front().find(first.lockPath().string()), std::string::npos)
            << secondLog.diagnostics().front();
        EXPECT_TRUE(firstLog.diagnostics().empty()) << firstLog.diagnostics().front();
        CapturingLog reloadLog;
        const FileKeyValueStore reloaded(mainPath(), reloadLog);
        EXPECT_EQ(reloaded.getInt("Get_Level"), 4);
        EXPECT_EQ(reloaded.getInt("HINTS"), folderAtStart ? 2 : 0);
    }
    // The lock goes with the store that held it.
    CapturingLog log;
    {
        FileKeyValueStore store(mainPath(), log);
        store.setInt("HINTS", 5);
        store.flush();
    }
    EXPECT_EQ(FileKeyValueStore(mainPath(), log).getInt("HINTS"), 5);
    EXPECT_TRUE(log.diagnostics().empty()) << log.diagnostics().front();
}

TEST_F(StoreFiles, TemporaryFilesHaveNamesOfTheirOwnAndLeftoversAreRemoved) {
    enum class Leftover { File, Folder, Fifo };
    struct Case {
        const char* name;
        Leftover kind;
        bool removed;
    };
    // What saves killed before their rename leave (of the main file and of the backup), and names that
    // only look like theirs: another store's, ones the store never makes, the one name every save once
    // used, names a letter short or long, things that are not regular files.
    const Case cases[] = {
        {"store.txt.tmp-a1B2c3", Leftover::File, true},
        {"store.txt.bak.tmp-Xy9z0Q", Leftover::File, true},
        {"other.txt.tmp-a1B2c3", Leftover::File, false},
        {"store.txt.rejected.tmp-a1B2c3", Leftover::File, false},
        {"store.txt.lock.tmp-a1B2c3", Leftover::File, false},
        {"store.txt.tmp", Leftover::Folder, false},
        {"store.txt.tmp-a1B2c", Leftover::File, false},
        {"store.txt.bak.tmp-a1B2c3d", Leftover::File, false},
        {"store.txt.bak.tmp-dirQQQ", Leftover::Folder, false},
        {"store.txt.bak.tmp-fifoQQ", Leftover::Fifo, false},
    };
    put(mainPath(), kGoodMain);
    const std::filesystem::path folder = mainPath().parent_path();
    std::set<std::string> everything{"store.txt", "store.txt.lock"};
    std::set<std::string> kept{"store.txt", "store.txt.bak", "store.txt.lock"};
    {
        CapturingLog holderLog;
        const FileKeyValueStore holder(mainPath(), holderLog);
        for (const Case& c : cases) {
            const std::filesystem::path path = folder / c.name;
            if (c.kind == Leftover::File) {
                put(path, "half a save");
            } else {
                ASSERT_TRUE(make(c.kind == Leftover::Folder ? Node::Folder : Node::Fifo, path)) << c.name;
            }
            everything.insert(c.name);
            if (!c.removed) {
                kept.insert(c.name);
            }
        }
        // A copy without the lock removes nothing: they may be the holder's saves under way.
        CapturingLog secondLog;
        FileKeyValueStore second(mainPath(), secondLog);
        second.setInt("HINTS", 9);
        second.flush();
        EXPECT_EQ(namesIn(folder), everything);
    }
    {
        FileKeyValueStore store(mainPath(), m_log);
        store.setInt("HINTS", 1);
        store.flush();
    }
    EXPECT_EQ(FileKeyValueStore(mainPath(), m_log).getInt("HINTS"), 1);
    EXPECT_TRUE(m_log.diagnostics().empty()) << m_log.diagnostics().front();
    EXPECT_EQ(namesIn(folder), kept);
}

// Bounds such as the game gives its saved integers.
constexpr engine::StoredIntRange kGameRanges[] = {
    {"HINTS", 0, std::numeric_limits<int>::max()},
    {"Get_Level", 0, 9},
};

TEST_F(StoreFiles, LoadedValuesOutsideTheGivenRangesAreBroughtInAndSaidOnce) {
    using engine::desktop::StoreType;
    using engine::desktop::StoreValues;
    struct Case {
        const char* key;
        int stored;
        int loaded;
    };
    const Case cases[] = {
        {"HINTS", -5, 0},
        {"HINTS", std::numeric_limits<int>::min(), 0},
        {"HINTS", 0, 0},
        {"HINTS", 2000000000, 2000000000},
        {"Get_Level", -1, 0},
        {"Get_Level", 0, 0},
        {"Get_Level", 3, 3},
        {"Get_Level", 9, 9},
        {"Get_Level", 10, 9},
        {"Get_Level", 99, 9},
        {"Get_Current_Level", -3, -3},
        {"Get_Current_Level", 99, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        put(mainPath(), engine::desktop::formatStoreFile(StoreValues{{c.key, {StoreType::Int, c.stored}}}));
        CapturingLog log;
        FileKeyValueStore store(mainPath(), log, kGameRanges);
        EXPECT_EQ(store.getInt(c.key), c.loaded);
        if (c.loaded == c.stored) {
            EXPECT_TRUE(log.diagnostics().empty()) << log.diagnostics().front();
        } else {
            ASSERT_EQ(log.diagnostics().size(), 1u);
            EXPECT_NE(log.diagnostics().front().find(std::string(c.key) + " " + std::to_string(c.stored)),
                      std::string::npos)
                << log.diagnostics().front();
        }
        // The value brought in is what the next save writes.
        store.setBool("isRunMoreThanOnce", true);
        store.flush();
        EXPECT_EQ(FileKeyValueStore(mainPath(), log).getInt(c.key), c.loaded);
    }
}

} // namespace
