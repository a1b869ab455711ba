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
    EXPECT_NE(out.find("Get_Level============================================10\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("Current_Level_Int========================================-3\n"), std::string::npos)
        << out;
    EXPECT_EQ(linesHolding(program.err(), "store: "), 1u) << program.err();
    // The launch's own flush saves the values brought in.
    const auto saved = engine::desktop::parseStoreFile(test_support::readFile(folder / "progress.store"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->at("HINTS").value, 0);
    EXPECT_EQ(saved->at("Get_Level").value, 10);
    EXPECT_EQ(saved->at("Get_Current_Level").value, -3);
}

} // namespace
