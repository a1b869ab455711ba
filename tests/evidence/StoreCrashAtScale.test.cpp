// A child process saves progress again and again and is killed with SIGKILL at a random moment, a thousand
// times over. The child reports every save that returned; after each kill the file must load as the last
// reported save or the one in flight, so no kill ever loses a save that was made, and the backup must be
// a whole earlier save. (tests/engine/backends/desktop/StoreCrashSafety.test.cpp has the shorter run and the
// table of damaged files.)

#include "engine/backends/desktop/FileKeyValueStore.hpp"
#include "tests/engine/backends/desktop/DesktopTestSupport.hpp"
#include "tests/evidence/EvidenceSeed.hpp"
#include "tests/support/StoreCrashRun.hpp"

#include <cstdint>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>

using desktop_test::TempFolder;
using engine::desktop::FileKeyValueStore;
using engine::desktop::StoreType;
using engine::desktop::StoreValues;
using engine::memory::CapturingLog;

namespace {

constexpr std::uint64_t kDefaultRounds = 1000;
constexpr std::uint64_t kDefaultSeed = 20240607;
// Long enough to land before the child's first save, and well into its saving loop.
constexpr int kMaxKillDelayMicroseconds = 6000;
// The child stops by itself if the parent is gone and never kills it.
constexpr int kChildSaveLimit = 100000;
const std::string kSaveNumberKey = "save_number";

// Every value of save n follows from n, so a save mixed from two saves, cut short, or lost shows.
StoreValues saveNumber(int n) {
    return {{kSaveNumberKey, {StoreType::Int, n}},
            {"HINTS", {StoreType::Int, 3 + n}},
            {"Get_Level", {StoreType::Int, n % 11}},
            {"Get_Current_Level", {StoreType::Int, -n}},
            {"isRunMoreThanOnce", {StoreType::Bool, 1}},
            {"GET_LEVEL_NO", {StoreType::Int, n * 7919}},
            {"odd", {StoreType::Bool, n % 2}}};
}

// The save number of a whole, consistent save, or nullopt.
std::optional<int> saveNumberOf(const StoreValues& values) {
    const auto found = values.find(kSaveNumberKey);
    if (found == values.end()) {
        return std::nullopt;
    }
    const int n = found->second.value;
    if (values != saveNumber(n)) {
        return std::nullopt;
    }
    return n;
}

// Loads what the file holds, saves the next number, reports it on the pipe once flush() returns, repeats.
[[noreturn]] void saveForever(const std::filesystem::path& path, int reportFd) {
    CapturingLog log;
    FileKeyValueStore target(path, log);
    int n = target.getInt(kSaveNumberKey);
    for (int i = 0; i < kChildSaveLimit; ++i) {
        ++n;
        test_support::setAll(target, saveNumber(n));
        target.flush();
        if (::write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) {
            ::_exit(1);
        }
    }
    ::_exit(0);
}

// The last save number the child reported, or `none` when it reported nothing.
int lastReported(int readFd, int none) {
    int last = none;
    int n = 0;
    while (::read(readFd, &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
        last = n;
    }
    return last;
}

struct Tally {
    int killsBeforeFirstSave = 0;
    int loadedLastReported = 0;
    int loadedSaveInFlight = 0;
};

TEST(StoreCrashAtScale, NoKillLosesASaveThatReturned) {
    const std::uint64_t seed =
        evidence::announcedSeed("store crash", "EVIDENCE_STORE_CRASH_SEED", kDefaultSeed);
    const std::uint64_t rounds =
        evidence::numberFromEnvironment("EVIDENCE_STORE_CRASH_ROUNDS", kDefaultRounds);
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> delay(0, kMaxKillDelayMicroseconds);

    TempFolder folder;
    const std::filesystem::path path = folder.path() / "progress.store";
    // Two saves, so that a backup exists from the start.
    test_support::saveInTurn(path, {saveNumber(0), saveNumber(1)});
    int confirmed = 1;
    Tally tally;
    for (std::uint64_t round = 0; round < rounds; ++round) {
        const int delayMicroseconds = delay(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", kill after " + std::to_string(delayMicroseconds) +
                     " us, seed " + std::to_string(seed));
        int fds[2] = {-1, -1};
        ASSERT_EQ(::pipe(fds), 0);
        ASSERT_NO_FATAL_FAILURE(test_support::killPartWay(delayMicroseconds, [&] {
            ::close(fds[0]);
            saveForever(path, fds[1]);
        }));
        // The write end is the child's: with this copy closed, reading stops where the dead child stopped.
        ::close(fds[1]);
        const int reported = lastReported(fds[0], confirmed);
        ::close(fds[0]);
        tally.killsBeforeFirstSave += reported == confirmed ? 1 : 0;

        CapturingLog log;
        const FileKeyValueStore loaded(path, log);
        // The main file itself is always whole, so the loader never needs the backup.
        EXPECT_TRUE(log.diagnostics().empty()) << log.diagnostics().front();
        const std::optional<int> n = saveNumberOf(loaded.values());
        ASSERT_TRUE(n.has_value()) << "the file holds no whole save";
        EXPECT_TRUE(*n == reported || *n == reported + 1)
            << "loaded save " << *n << " after save " << reported << " had returned";
        tally.loadedLastReported += *n == reported ? 1 : 0;
        tally.loadedSaveInFlight += *n == reported + 1 ? 1 : 0;

        // The backup is the save before the main file's, or (killed between the two writes) the same one.
        CapturingLog backupLog;
        const FileKeyValueStore backup(loaded.backupPath(), backupLog);
        const std::optional<int> b = saveNumberOf(backup.values());
        ASSERT_TRUE(b.has_value()) << "the backup holds no whole save";
        EXPECT_TRUE(*b == *n || *b == *n - 1) << "backup save " << *b << " beside main save " << *n;
        if (::testing::Test::HasFailure()) {
            break;
        }
        confirmed = *n;
    }
    // Not checks: where the kills landed, to show they hit the saving loop and not only its start.
    std::cout << "after " << rounds << " kills: " << confirmed << " saves made; "
              << tally.killsBeforeFirstSave << " kills before the child's first save returned, "
              << tally.loadedLastReported << " loaded the last returned save, " << tally.loadedSaveInFlight
              << " loaded the save in flight\n";
}

} // namespace
