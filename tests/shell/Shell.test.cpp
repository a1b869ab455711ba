/*
 * Runs runShell on script files it must refuse and checks the exit status, the exact text on
 * standard error and that the entry function was not called. runScript does this for each test: it
 * resets the call counter, captures standard error around the run and returns both results. The
 * scripts live in a temporary folder that each test holds until its runs are over.
 */
#include "shell/Shell.hpp"

#include "shell/CommandLine.hpp"
#include "shell/Script.hpp"
#include "tests/support/TempFolder.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace shell {
namespace {

// Global because the entry is passed as a plain function pointer, which cannot carry state of its
// own. runScript sets it back to 0, so a check sees only the latest run.
int g_entryCalls = 0;

void countingEntry(void*, void*) {
    ++g_entryCalls;
}

struct ShellRun {
    int status = 0;
    std::string err;
};

// The whole program on `--script PATH`, standard error captured.
ShellRun runScript(const std::string& path) {
    const char* argv[] = {"pelk-tovin", "--script", path.c_str()};
    g_entryCalls = 0;
    // Capture has to start before the run and be collected after it, so the status is kept in a
    // variable first.
    testing::internal::CaptureStderr();
    const int status = runShell(3, const_cast<char**>(argv), &countingEntry);
    return ShellRun{status, testing::internal::GetCapturedStderr()};
}

TEST(Shell, AScriptThatCannotBeReadSaysWhyAndNothingRuns) {
    const test_support::TempFolder folder;
    std::filesystem::create_directory(folder / "a folder");
    // Sparse: the size is what counts.
    folder.write("huge.txt", "");
    // One byte over the limit is the smallest size that must be refused.
    std::filesystem::resize_file(folder / "huge.txt", kMaxScriptBytes + 1);
    struct Case {
        std::filesystem::path path;
        const char* reason;
    };
    const Case cases[] = {
        {folder / "missing.txt", "No such file or directory"},
        {folder / "a folder", "Is a directory"},
        {folder / "huge.txt", "it is larger than 16 MiB, the most a script may be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.filename().string());
        const ShellRun run = runScript(c.path.string());
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_EQ(g_entryCalls, 0);
        EXPECT_EQ(run.err, "pelk-tovin: cannot read script \"" + c.path.string() + "\": " + c.reason + "\n");
    }
}

TEST(Shell, ABadScriptIsReportedLineByLineUpToTwentyLinesThenSummedUp) {
    const test_support::TempFolder folder;
    std::string text;
    // Of 25 bad lines, 20 are printed and the closing line counts the other 5.
    for (int i = 0; i < 25; ++i) {
        text += "wiat 1\n";
    }
    folder.write("bad.txt", text);
    const std::string path = (folder / "bad.txt").string();
    const ShellRun run = runScript(path);
    EXPECT_EQ(run.status, kExitUsage);
    EXPECT_EQ(g_entryCalls, 0);
    std::string expected;
    for (int line = 1; line <= 20; ++line) {
        expected += path + ":" + std::to_string(line) +
                    ": unknown command 'wiat' (expected wait, tap, down, move, up, background, foreground, "
                    "screenshot, dump or quit)\n";
    }
    expected += path + ": ... and 5 more bad lines\n";
    EXPECT_EQ(run.err, expected);
}

} // namespace
} // namespace shell
