// The program as it is built, run as a child process on the real resource pack.

#include "engine/backends/desktop/StoreFormat.hpp"
#include "tests/support/ChildProgram.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

namespace {

using engine::desktop::StoreType;
using engine::desktop::StoreValues;
using test_support::ChildProgram;
using test_support::TempFolder;

std::size_t linesHolding(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(Program, SavedValuesTheGameNeverWritesAreBroughtIntoRangeAtLaunch) {
    TempFolder folder;
    folder.write("progress.store", engine::desktop::formatStoreFile(StoreValues{
                                       {"isRunMoreThanOnce", {StoreType::Bool, 1}},
                                       {"HINTS", {StoreType::Int, -5}},
                                       {"Get_Level", {StoreType::Int, 99}},
                                       {"Get_Current_Level", {StoreType::Int, -3}},
                                   }));
    folder.write("play.txt", "quit\n");
    ChildProgram program(PELK_TOVIN_PROGRAM,
                         {"--headless", "--script", "play.txt", "--store", "progress.store"}, folder.path());
    const ChildProgram::Ending ending = program.wait();
    EXPECT_TRUE(ending.exited);
    EXPECT_EQ(ending.code, 0) << program.err();

    const std::string out = program.out();
    EXPECT_NE(out.find("HINTS===0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Get_Level============================================9\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Current_Level_Int========================================-3\n"), std::string::npos)
        << out;
    EXPECT_EQ(linesHolding(program.err(), "store: "), 1u) << program.err();
    // The launch's own flush saves the values brought in.
    const auto saved = engine::desktop::parseStoreFile(test_support::readFile(folder / "progress.store"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->at("HINTS").value, 0);
    EXPECT_EQ(saved->at("Get_Level").value, 9);
    EXPECT_EQ(saved->at("Get_Current_Level").value, -3);
}

// The program leaves its sound device for the end of the process to close, rather than wait for SDL's
// audio thread to play out its buffers: a run that ends while an effect sounds still ends cleanly, with
// its progress saved and every line of its log written.
TEST(Program, ARunThatEndsWhileASoundPlaysEndsCleanlyWithItsProgressSavedAndItsLogWhole) {
    TempFolder folder;
    // The title screen's play button (which clicks) opens the level select; then the script ends.
    folder.write("play.txt", "wait 4\ntap 518 224\nquit\n");
    ChildProgram program(PELK_TOVIN_PROGRAM,
                         {"--headless", "--script", "play.txt", "--store", "progress.store"}, folder.path());
    const ChildProgram::Ending ending = program.wait();
    EXPECT_TRUE(ending.exited) << "ended by signal " << ending.signal;
    EXPECT_EQ(ending.code, 0) << program.err();
    // Only the ad stand-in's lines: no diagnostic (a sound device that did not open says so).
    EXPECT_EQ(linesHolding(program.err(), "\n"), linesHolding(program.err(), "ads: ")) << program.err();
    // Standard output goes to a file here, so the lines reach it only as the process ends.
    EXPECT_NE(program.out().find("Current_Level_Int========================================"),
              std::string::npos)
        << program.out();
    const auto saved = engine::desktop::parseStoreFile(test_support::readFile(folder / "progress.store"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->at("HINTS").value, 3);
}

} // namespace
