#include "engine/backends/desktop/FileKeyValueStore.hpp"
#include "tests/engine/backends/desktop/DesktopTestSupport.hpp"
#include "tests/support/StoreCrashRun.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <string>
#include <unistd.h>

using desktop_test::TempFolder;
using engine::desktop::FileKeyValueStore;
using engine::desktop::StoreType;
using engine::desktop::StoreValues;
using engine::memory::CapturingLog;
using test_support::setAll;

namespace {

constexpr int kRounds = 200;
// Long enough to land anywhere from before the child's first flush to well into its flushing.
constexpr int kMaxKillDelayMicroseconds = 4000;
// The child stops by itself if the parent is gone and never kills it.
constexpr int kChildFlushLimit = 200000;
constexpr unsigned kDefaultSeed = 1234567u;

// Contents A and B differ in every value and in size, so a mix or a cut of the two would show. They set
// the same keys, which include every key of the initial content, so writing one wholly replaces the other.
const StoreValues kInitial = {{"isRunMoreThanOnce", {StoreType::Bool, 1}}, {"HINTS", {StoreType::Int, 3}}};
const StoreValues kContentA = {{"isRunMoreThanOnce", {StoreType::Bool, 1}},
                               {"HINTS", {StoreType::Int, 11}},
                               {"Get_Level", {StoreType::Int, 4}},
                               {"Get_Current_Level", {StoreType::Int, 3}},
                               {"GET_LEVEL_NO", {StoreType::Int, 0}}};
const StoreValues kContentB = {{"isRunMoreThanOnce", {StoreType::Bool, 0}},
                               {"HINTS", {StoreType::Int, -2000000000}},
                               {"Get_Level", {StoreType::Int, 2147483647}},
                               {"Get_Current_Level", {StoreType::Int, -1}},
                               {"GET_LEVEL_NO", {StoreType::Int, 2}}};

[[noreturn]] void flushForever(const std::filesystem::path& path) {
    CapturingLog log;
    FileKeyValueStore store(path, log);
    for (int i = 0; i < kChildFlushLimit; ++i) {
        setAll(store, i % 2 == 0 ? kContentA : kContentB);
        store.flush();
    }
    ::_exit(0);
}

unsigned seedFromEnvironment() {
    const char* text = std::getenv("STORE_CRASH_SEED");
    return text != nullptr ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : kDefaultSeed;
}

// A process killed at any moment of a flush leaves a file that loads as the old or the new content.
TEST(StoreCrashSafety, AKillDuringFlushLeavesTheOldOrTheNewContent) {
    const unsigned seed = seedFromEnvironment();
    std::cout << "kill-timing seed " << seed << " (set STORE_CRASH_SEED to repeat)\n";
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, kMaxKillDelayMicroseconds);

    TempFolder folder;
    const std::filesystem::path path = folder.path() / "store.txt";
    test_support::saveInTurn(path, {kInitial});
    int seenA = 0;
    int seenB = 0;
    int kills = 0;
    for (int round = 0; round < kRounds; ++round) {
        const int delayMicroseconds = delay(random);
        ASSERT_NO_FATAL_FAILURE(test_support::killPartWay(delayMicroseconds, [&] { flushForever(path); }));
        ++kills;

        CapturingLog log;
        const FileKeyValueStore store(path, log);
        const StoreValues& loaded = store.values();
        SCOPED_TRACE("round " + std::to_string(round) + ", kill after " + std::to_string(delayMicroseconds) +
                     " us");
        // The main file itself is always whole, so the loader never needs the backup here.
        EXPECT_TRUE(log.diagnostics().empty()) << log.diagnostics().front();
        EXPECT_TRUE(loaded == kInitial || loaded == kContentA || loaded == kContentB);
        seenA += loaded == kContentA ? 1 : 0;
        seenB += loaded == kContentB ? 1 : 0;
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    // Not a check: how often each content was caught, to see that the kills landed mid-flush.
    std::cout << "after " << kills << " kills: A " << seenA << ", B " << seenB << "\n";
}

} // namespace
