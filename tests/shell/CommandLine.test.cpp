/*
 * Feeds argument lists to parseCommandLine and checks which of its two results comes back:
 * ShellOptions to run with, or ShellExit with an exit code and the texts for stdout and stderr.
 * One table pairs good arguments with the full options they must give, the other pairs bad ones
 * with a piece of the error text. Help and version have a test of their own, since they yield a
 * ShellExit that is a success. Each case is a separate parse, so no case depends on another.
 */
#include "shell/CommandLine.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace shell {
namespace {

// Taking a vector by value lets the tests pass a braced list. The views point at string literals
// here, so they stay valid after the call.
CommandLineResult parse(std::vector<std::string_view> args) {
    return parseCommandLine(args);
}

struct GoodCase {
    const char* name;
    std::vector<std::string_view> args;
    ShellOptions expected;
};

// Starts from default options and lets `change` alter some of them. A row that sets only the width
// and height thus still expects the default for sound, paths and the rest.
ShellOptions with(auto change) {
    ShellOptions options;
    change(options);
    return options;
}

TEST(CommandLine, GoodFlagsGiveTheirOptions) {
    const std::vector<GoodCase> cases = {
        {"no flags: 1024x768 window with sound", {}, ShellOptions{}},
        {"window size", {"--window-size", "800x600"}, with([](ShellOptions& o) {
             o.windowWidth = 800;
             o.windowHeight = 600;
         })},
        {"window size after '=' with capital X", {"--window-size=1280X720"}, with([](ShellOptions& o) {
             // The value may be joined to its flag by '=', and the separator between the sides may
             // be a capital X.
             o.windowWidth = 1280;
             o.windowHeight = 720;
         })},
        {"smallest and largest sides", {"--window-size", "64x8192"}, with([](ShellOptions& o) {
             // Both limits are themselves allowed; the bad cases try 63 and 8193, one step
             // outside.
             o.windowWidth = 64;
             o.windowHeight = 8192;
         })},
        {"switches", {"--fullscreen", "--mute", "--headless"}, with([](ShellOptions& o) {
             o.fullscreen = true;
             o.mute = true;
             o.headless = true;
         })},
        {"store path", {"--store", "/tmp/some where/progress.store"}, with([](ShellOptions& o) {
             // The space stays in the path, as the value is one argument and is not split again.
             o.storePath = "/tmp/some where/progress.store";
         })},
        {"a store path that looks like a flag, after '='", {"--store=--odd"}, with([](ShellOptions& o) {
             // Only the '=' form can carry such a value: `--store --mute` is refused as a missing
             // value in the bad cases.
             o.storePath = "--odd";
         })},
        {"a script implies headless", {"--script", "play.txt"}, with([](ShellOptions& o) {
             o.scriptPath = "play.txt";
             // The script alone must turn this on, with no `--headless` among the arguments.
             o.headless = true;
         })},
        {"a script and --headless, which it implies",
         {"--headless", "--script", "play.txt"},
         with([](ShellOptions& o) {
             o.scriptPath = "play.txt";
             o.headless = true;
         })},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLineResult result = parse(c.args);
        // ASSERT, since std::get on the other alternative would throw.
        ASSERT_TRUE(std::holds_alternative<ShellOptions>(result));
        const auto& options = std::get<ShellOptions>(result);
        // Compared field by field, so a failure names the option. A new field in ShellOptions
        // needs its own line here.
        EXPECT_EQ(options.windowWidth, c.expected.windowWidth);
        EXPECT_EQ(options.windowHeight, c.expected.windowHeight);
        EXPECT_EQ(options.fullscreen, c.expected.fullscreen);
        EXPECT_EQ(options.mute, c.expected.mute);
        EXPECT_EQ(options.headless, c.expected.headless);
        EXPECT_EQ(options.storePath, c.expected.storePath);
        EXPECT_EQ(options.scriptPath, c.expected.scriptPath);
    }
}

TEST(CommandLine, HelpAndVersionPrintAndStopWithSuccess) {
    // A valid option before `--help` does not keep the help from being shown.
    const CommandLineResult help = parse({"--mute", "--help"});
    ASSERT_TRUE(std::holds_alternative<ShellExit>(help));
    EXPECT_EQ(std::get<ShellExit>(help).code, 0);
    EXPECT_EQ(std::get<ShellExit>(help).out, usageText());
    EXPECT_TRUE(std::get<ShellExit>(help).err.empty());

    const CommandLineResult version = parse({"--version"});
    ASSERT_TRUE(std::holds_alternative<ShellExit>(version));
    EXPECT_EQ(std::get<ShellExit>(version).code, 0);
    // With start position 0, rfind can match only at the beginning, so the version after the name
    // is left open.
    EXPECT_EQ(std::get<ShellExit>(version).out.rfind("pelk-tovin ", 0), 0u);
}

struct BadCase {
    std::vector<std::string_view> args;
    // A piece of the one-line reason that comes before the usage.
    const char* reason;
};

TEST(CommandLine, BadInputPrintsTheReasonAndTheUsageToStderrAndExitsTwo) {
    // Besides plain misuse, the rows cover signs, spaces, a third side and a width too big for a
    // 32-bit int, which must be refused rather than wrap. A repeated option is refused even when
    // its two forms are mixed, as in `--store a` and `--store=b`.
    const std::vector<BadCase> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-h"}, "unknown option '-h'"},
        {{"play"}, "unexpected argument 'play'"},
        {{"--window-size"}, "'--window-size' needs a value"},
        {{"--window-size", "--mute"}, "'--window-size' needs a value"},
        {{"--store"}, "'--store' needs a value"},
        {{"--store", "--mute"}, "'--store' needs a value"},
        {{"--script"}, "'--script' needs a value"},
        {{"--script="}, "'--script' needs a non-empty value"},
        {{"--mute=yes"}, "'--mute' takes no value"},
        {{"--window-size", "800"}, "bad window size '800'"},
        {{"--window-size", "800x"}, "bad window size"},
        {{"--window-size", "x600"}, "bad window size"},
        {{"--window-size", "0x600"}, "bad window size"},
        {{"--window-size", "63x600"}, "bad window size"},
        {{"--window-size", "800x8193"}, "bad window size"},
        {{"--window-size", "-800x600"}, "bad window size"},
        {{"--window-size", "+800x600"}, "bad window size"},
        {{"--window-size", "800x600x2"}, "bad window size"},
        {{"--window-size", "8a0x600"}, "bad window size"},
        {{"--window-size", "800 x 600"}, "bad window size"},
        {{"--window-size", "99999999999x600"}, "bad window size"},
        {{"--script", "a.txt", "--script", "b.txt"}, "option '--script' is given twice"},
        {{"--store", "a", "--mute", "--store=b"}, "option '--store' is given twice"},
        {{"--window-size", "800x600", "--window-size", "640x480"}, "option '--window-size' is given twice"},
        {{"--mute", "--mute"}, "option '--mute' is given twice"},
        {{"--headless", "--fullscreen", "--headless"}, "option '--headless' is given twice"},
    };
    for (const BadCase& c : cases) {
        // Labels the case with its first two arguments, so `args` must never be empty.
        SCOPED_TRACE(std::string(c.args.front()) + (c.args.size() > 1 ? " " + std::string(c.args[1]) : ""));
        const CommandLineResult result = parse(c.args);
        ASSERT_TRUE(std::holds_alternative<ShellExit>(result));
        const auto& exit = std::get<ShellExit>(result);
        EXPECT_EQ(exit.code, kExitUsage);
        // Nothing may go to stdout on an error; the reason and the usage both go to stderr.
        EXPECT_TRUE(exit.out.empty());
        EXPECT_NE(exit.err.find(c.reason), std::string::npos) << exit.err;
        EXPECT_NE(exit.err.find(usageText()), std::string::npos);
    }
}

} // namespace
} // namespace shell
