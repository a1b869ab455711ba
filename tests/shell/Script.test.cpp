/*
 * Checks parseScript, which turns the text of a play script into commands and a list of bad lines,
 * and formatScriptError, which turns one bad line into printable text. Parsing goes on past a bad
 * line, so one call can return both commands and errors, each with its 1-based line number. Errors
 * are kept only up to kMaxReportedErrors and merely counted after that. The tests go from accepted
 * input, through the wording of each rejection, to limits on what a hostile or huge script can
 * make the program print.
 */
#include "shell/Script.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace shell {
namespace {

using Kind = ScriptCommand::Kind;

TEST(Script, ReadsEveryCommandWithItsLineAndArguments) {
    const ParsedScript script = parseScript("# a whole play\n"
                                            "\n"
                                            "wait 1.5\n"
                                            "  tap 512 384   # the play button\n"
                                            "down -10 20.25\r\n"
                                            "move 30 40\n"
                                            "up 1e2 0\n"
                                            "background\n"
                                            "\tforeground\n"
                                            "screenshot shots/home screen.png\n"
                                            "dump level#1.json # after the first find\n"
                                            "quit");
    ASSERT_TRUE(script.errors.empty());
    // This must be an ASSERT: the checks below index into commands and would read past its end if
    // some were missing.
    ASSERT_EQ(script.commands.size(), 10u);
    const std::vector<std::pair<Kind, int>> kindsAndLines = {
        {Kind::Wait, 3},  {Kind::Tap, 4},        {Kind::Down, 5},       {Kind::Move, 6},
        {Kind::Up, 7},    {Kind::Background, 8}, {Kind::Foreground, 9}, {Kind::Screenshot, 10},
        {Kind::Dump, 11}, {Kind::Quit, 12},
    };
    for (std::size_t i = 0; i < kindsAndLines.size(); ++i) {
        EXPECT_EQ(script.commands[i].kind, kindsAndLines[i].first) << i;
        EXPECT_EQ(script.commands[i].line, kindsAndLines[i].second) << i;
    }
    // Waits are stored in frames at 60 a second: 1.5 * 60 = 90.
    EXPECT_EQ(script.commands[0].frames, 90);
    EXPECT_EQ(script.commands[1].point, (engine::Vec2{512.0f, 384.0f}));
    EXPECT_EQ(script.commands[2].point, (engine::Vec2{-10.0f, 20.25f}));
    EXPECT_EQ(script.commands[4].point, (engine::Vec2{100.0f, 0.0f}));
    // A file name runs to the end of the line, inner spaces included. A '#' inside a word belongs
    // to the name, and one after a blank starts a comment, so the dump line keeps level#1.json and
    // loses the rest.
    EXPECT_EQ(script.commands[7].file, "shots/home screen.png");
    EXPECT_EQ(script.commands[8].file, "level#1.json");
}

// At 60 frames a second, 0.008 s is 0.48 frames and rounds to 0, while 0.0084 s is 0.504 and
// rounds to 1. The longest wait accepted, 86400 s, is 5184000 frames.
TEST(Script, WaitRoundsToTheNearestFrame) {
    const std::vector<std::pair<const char*, long>> cases = {
        {"wait 0", 0},         {"wait 0.008", 0}, {"wait 0.0084", 1},
        {"wait 0.0166667", 1}, {"wait 2.5", 150}, {"wait 86400", 5184000},
    };
    for (const auto& [line, frames] : cases) {
        const ParsedScript script = parseScript(line);
        ASSERT_TRUE(script.errors.empty()) << line;
        EXPECT_EQ(script.commands.at(0).frames, frames) << line;
    }
}

TEST(Script, FileNamesStayFileNames) {
    // Whatever a name says, it is only ever a name to open: no quoting, no expansion, no command.
    const std::vector<std::string> names = {"$(rm -rf ~).png", "a;b|c&d.json", "../up/out.png",
                                            "/tmp/x y.json", "`id`.png"};
    for (const std::string& name : names) {
        const ParsedScript script = parseScript("screenshot " + name + "\ndump " + name);
        ASSERT_TRUE(script.errors.empty()) << name;
        EXPECT_EQ(script.commands.at(0).file, name);
        EXPECT_EQ(script.commands.at(1).file, name);
    }
}

// The message is a piece to look for in the error text, not the whole of it, so a row can leave
// out the tail.
struct BadLine {
    const char* line;
    const char* message;
};

TEST(Script, BadLinesAreAllReportedWithTheirLineNumbers) {
    const std::vector<BadLine> cases = {
        {"tapp 1 2", "unknown command 'tapp'"},
        {"TAP 1 2", "unknown command 'TAP'"},
        {"wait", "'wait' needs one number"},
        {"wait 1 2", "'wait' needs one number"},
        {"wait soon", "bad number of seconds 'soon'"},
        {"wait -1", "bad number of seconds '-1'"},
        {"wait 86401", "bad number of seconds"},
        {"wait nan", "bad number of seconds"},
        {"wait inf", "bad number of seconds"},
        {"wait 1s", "bad number of seconds '1s'"},
        {"tap 1", "'tap' needs two numbers"},
        {"down 1 2 3", "'down' needs two numbers"},
        {"move x 2", "bad X 'x' (want a number from -3.4e38 to 3.4e38)"},
        {"up 1 1e999", "bad Y '1e999' (want a number from"},
        {"up 1e39 1", "bad X '1e39' (want a number from"},
        {"tap 0x10 5", "bad X '0x10'"},
        {"background now", "'background' takes no arguments"},
        {"quit 0", "'quit' takes no arguments"},
        {"screenshot", "'screenshot' needs a file name"},
        {"dump   # nothing", "'dump' needs a file name"},
    };
    std::string text = "wait 1\n";
    for (const BadLine& c : cases) {
        text += c.line;
        text += "\nwait 1\n";
    }
    const ParsedScript script = parseScript(text);
    // Errors beyond kMaxReportedErrors are not kept, so this equality holds only while the table
    // has no more rows than that limit. Further cases need a second script.
    ASSERT_EQ(script.errors.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].line);
        EXPECT_EQ(script.errors[i].line, static_cast<int>(2 + 2 * i));
        EXPECT_NE(script.errors[i].message.find(cases[i].message), std::string::npos)
            << script.errors[i].message;
    }
    EXPECT_EQ(formatScriptError("play.txt", script.errors[0]), "play.txt:2: " + script.errors[0].message);
}

// Both words of a point may be numbers and one still be out of range: the message says which.
TEST(Script, ABadPointSaysWhichNumberIsOutOfWhichRange) {
    // The finite values in the first two rows fit a double but not a float, so they must be
    // refused before they are stored in a point.
    const std::string range = "(want a number from -3.4e38 to 3.4e38)";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tap 1.7976931348623157e308 1", "bad X '1.7976931348623157e308' " + range},
        {"tap 1 -1.7976931348623157e308", "bad Y '-1.7976931348623157e308' " + range},
        {"down nan 1", "bad X 'nan' " + range},
        {"move 3.4e38 -inf", "bad Y '-inf' " + range},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        const ParsedScript script = parseScript(line);
        ASSERT_EQ(script.errors.size(), 1u);
        EXPECT_EQ(script.errors[0].message, message);
    }
    // Both ends of the range are themselves accepted. The streamed message is evaluated only when
    // the check fails, so front() is not called on an empty list.
    const ParsedScript widest = parseScript("tap -3.4e38 3.4e38");
    EXPECT_TRUE(widest.errors.empty()) << widest.errors.front().message;
}

TEST(Script, ANulByteIsABadLine) {
    // The length is given because a string built from the bare literal would stop at the NUL and
    // leave the valid line "tap 1 2". The count is 7 bytes for the first line and 11 for the
    // second.
    const ParsedScript script = parseScript(std::string("wait 1\ntap 1 2\0 3\n", 18));
    ASSERT_EQ(script.errors.size(), 1u);
    EXPECT_EQ(script.errors[0].line, 2);
}

TEST(Script, AByteOrderMarkAtTheStartIsSkipped) {
    const ParsedScript script = parseScript("\xEF\xBB\xBFwait 1\ntap 1 2\n");
    EXPECT_TRUE(script.errors.empty()) << script.errors.front().message;
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].frames, 60);
    // Anywhere else it is not a blank, so it stays part of the line.
    EXPECT_EQ(parseScript("wait 1\n\xEF\xBB\xBFtap 1 2\n").errors.size(), 1u);
}

// A script's bytes reach a terminal only escaped: an escape sequence in a script cannot retitle or clear it.
TEST(Script, ControlBytesOfABadLineAreShownEscaped) {
    // The last row's literal is split because a hex escape takes every hex digit that follows:
    // unsplit, the 2 would become part of \x9b.
    const std::vector<BadLine> cases = {
        {"\x1b]0;owned\x07 1 2", R"(unknown command '\x1b]0;owned\x07')"},
        {"wait \x1b[2J", R"(bad number of seconds '\x1b[2J')"},
        {"tap 1\x1b[1A 2", R"(bad X '1\x1b[1A')"},
        {"quit \x9b"
         "2J",
         "'quit' takes no arguments"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.message);
        const ParsedScript script = parseScript(c.line);
        ASSERT_EQ(script.errors.size(), 1u);
        // The script's name goes through the same escaping as its contents, so it carries an
        // escape byte here too.
        const std::string shown = formatScriptError("play\x1b.txt", script.errors[0]);
        EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
        EXPECT_TRUE(shown.starts_with(R"(play\x1b.txt:1: )")) << shown;
        EXPECT_TRUE(std::ranges::all_of(shown, [](unsigned char byte) {
            return byte >= 0x20 && byte < 0x7f;
        })) << shown;
    }
}

// A rejected word is quoted in full up to 40 bytes; a longer one (a megabyte of digits) only by its start
// and its length, so thirty bad lines cannot put megabytes on standard error.
TEST(Script, ALongRejectedWordIsShownByItsStartAndLength) {
    // Forty bytes is the longest word shown whole: 40 sevens appear as they are, while 41 appear
    // as the first 40 and "... (41 bytes)".
    const std::string digits40(40, '7');
    const std::string digits(std::size_t{1} << 20, '7');
    // Escaped bytes count as the bytes they stand for.
    std::string escaped40;
    // Forty escape bytes print as 160 characters. The limit is applied before escaping, so all
    // forty are still shown.
    for (int i = 0; i < 40; ++i) {
        escaped40 += "\\x1b";
    }
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait " + digits40, "bad number of seconds '" + digits40 + "' (want 0 to 86400)"},
        {"wait " + digits40 + "7",
         "bad number of seconds '" + digits40 + "... (41 bytes)' (want 0 to 86400)"},
        {"wait " + digits, "bad number of seconds '" + digits40 + "... (1048576 bytes)' (want 0 to 86400)"},
        {"tap 1 " + digits,
         "bad Y '" + digits40 + "... (1048576 bytes)' (want a number from -3.4e38 to 3.4e38)"},
        {"w" + std::string(99, 'a') + " 1",
         "unknown command 'w" + std::string(39, 'a') +
             "... (100 bytes)' (expected wait, tap, down, move, up, background, foreground, screenshot, "
             "dump or quit)"},
        {"wait " + std::string(50, '\x1b'),
         "bad number of seconds '" + escaped40 + "... (50 bytes)' (want 0 to 86400)"},
    };
    for (const auto& [line, message] : cases) {
        // Only the start of the line goes into the trace, as some of these lines are over a
        // megabyte long.
        SCOPED_TRACE(line.substr(0, 60));
        const ParsedScript script = parseScript(line);
        ASSERT_EQ(script.errors.size(), 1u);
        EXPECT_EQ(script.errors[0].message, message);
    }
}

TEST(Script, BadLinesPastTheFirstTwentyAreCountedNotKept) {
    // At the limit itself nothing is left over, one more gives a count of 1, and 5000 bad lines
    // still keep only the first kMaxReportedErrors.
    for (const std::size_t bad : {kMaxReportedErrors, kMaxReportedErrors + 1, std::size_t{5000}}) {
        SCOPED_TRACE(bad);
        std::string text;
        for (std::size_t i = 0; i < bad; ++i) {
            text += "wait 1\nwiat 1\n";
        }
        const ParsedScript script = parseScript(text);
        ASSERT_EQ(script.errors.size(), kMaxReportedErrors);
        EXPECT_EQ(script.errors.back().line, static_cast<int>(2 * kMaxReportedErrors));
        EXPECT_EQ(script.unreportedErrors, bad - kMaxReportedErrors);
    }
}

} // namespace
} // namespace shell
