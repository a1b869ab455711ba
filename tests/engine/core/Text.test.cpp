/*
 * Checks the text helpers on short literals: escaping bytes for messages, trimming and splitting
 * at blanks, and removing a leading byte order mark. The escape cases run as a table through one
 * comparison, while the other helpers are called directly with their edge cases.
 */
#include "engine/core/Text.hpp"

#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::text::escapeBytes;

// `bytes` is a std::string and not a C string, so that a case can contain a NUL byte.
struct EscapeCase {
    const char* name;
    std::string bytes;
    std::string shown;
};

class MessageEscape : public ::testing::TestWithParam<EscapeCase> {};

// What a message shows must never move a terminal's cursor, colour its text or break the line.
TEST_P(MessageEscape, ShowsPrintableAsciiAsIsAndEveryOtherByteAsItsHexCode) {
    EXPECT_EQ(escapeBytes(GetParam().bytes), GetParam().shown);
}

// The NUL case passes its length, 2, because a string built from the bare literal would end at the
// first byte. A two-byte UTF-8 character comes out as two separate codes, and a backslash is not
// doubled.
INSTANTIATE_TEST_SUITE_P(Text, MessageEscape,
                         ::testing::Values(EscapeCase{"Plain", "tap 512 384 # a comment",
                                                      "tap 512 384 # a comment"},
                                           EscapeCase{"BackslashAndQuotes", R"(a\b"c'd)", R"(a\b"c'd)"},
                                           EscapeCase{"TerminalColour", "\x1b[31mred", "\\x1b[31mred"},
                                           EscapeCase{"LineBreaksAndTabs", "a\r\n\tb", "a\\x0d\\x0a\\x09b"},
                                           EscapeCase{"NulAndDelete", std::string("\0\x7f", 2), "\\x00\\x7f"},
                                           EscapeCase{"NonAsciiBytes", "\xc3\xa9\xff", "\\xc3\\xa9\\xff"},
                                           EscapeCase{"Empty", "", ""}),
                         test_support::CaseName{});

TEST(TextEscape, AStyleChoosesTheKeptBytesTheMarkerAndTheCaseOfTheDigits) {
    // Keeps only lower-case letters, marks with a percent sign and writes upper-case digits. The
    // space, 0x20, becomes %20 and the byte 0xfe becomes %FE.
    constexpr engine::text::ByteEscape kOnlyLetters{
        "%", true, [](unsigned char byte) { return byte >= 'a' && byte <= 'z'; }};
    EXPECT_EQ(escapeBytes("ab c\xfe", kOnlyLetters), "ab%20c%FE");
}

TEST(TextWords, BlanksAreSpaceTabAndCarriageReturnButNotNewline) {
    // Vertical tab and form feed are trimmed as well, while the space inside the text stays.
    EXPECT_EQ(engine::text::trim(" \t\v\fwait 1\r "), "wait 1");
    EXPECT_EQ(engine::text::trim("\nwait\n"), "\nwait\n");
    EXPECT_EQ(engine::text::trim(" \t "), "");
    EXPECT_EQ(engine::text::words("  tap\t 3.5  7\r"), (std::vector<std::string_view>{"tap", "3.5", "7"}));
    // Input made only of blanks gives no words, not one empty word.
    EXPECT_TRUE(engine::text::words(" \t\r").empty());
}

TEST(TextByteOrderMark, OnlyALeadingMarkIsTakenOff) {
    EXPECT_EQ(engine::text::withoutByteOrderMark("\xEF\xBB\xBFwait 1"), "wait 1");
    // The same three bytes at the end are ordinary content and stay.
    EXPECT_EQ(engine::text::withoutByteOrderMark("wait\xEF\xBB\xBF"), "wait\xEF\xBB\xBF");
    // Part of a mark is not one.
    EXPECT_EQ(engine::text::withoutByteOrderMark("\xEF\xBBwait"), "\xEF\xBBwait");
    EXPECT_EQ(engine::text::withoutByteOrderMark(""), "");
}

} // namespace
