/*
 * Checks a text format for typed key and value pairs in both directions: files spelled out in full
 * must come out of formatStoreFile byte for byte and go back through parseStoreFile to the same
 * values. The game file is then cut short and altered one bit at a time to show that damage is
 * noticed. Further files, apart from one foreign one, carry a matching checksum, so the content
 * checks have to refuse them. A refusal is a false result, with the reason in an optional string.
 */
#include "engine/backends/desktop/StoreFormat.hpp"

#include <climits>
#include <gtest/gtest.h>
#include <random>

using engine::desktop::formatStoreFile;
using engine::desktop::parseStoreFile;
using engine::desktop::StoreType;
using engine::desktop::StoreValues;

namespace {

const StoreValues kGameValues = {{"Get_Current_Level", {StoreType::Int, 4}},
                                 {"HINTS", {StoreType::Int, 2}},
                                 {"isRunMoreThanOnce", {StoreType::Bool, 1}}};

const std::string kGameFile = "pelk-tovin-store 1\n"
                              "\"Get_Current_Level\" i 4\n"
                              "\"HINTS\" i 2\n"
                              "\"isRunMoreThanOnce\" b 1\n"
                              "crc32 f97b9447\n";

// Keys that need every escape rule, and the extremes of the integer range.
const StoreValues kAwkwardValues = {{"", {StoreType::Bool, 0}},    {"\n", {StoreType::Int, INT_MAX}},
                                    {" ", {StoreType::Bool, 1}},   {"%", {StoreType::Int, INT_MIN}},
                                    {"a\"b", {StoreType::Int, 0}}, {"\xff", {StoreType::Int, -1}}};

// Keys stand in the order of their unsigned bytes, so 0xFF comes last. An escape is a percent sign
// and two upper-case hex digits: newline becomes %0A and the quote %22, while a space stays as it
// is.
const std::string kAwkwardFile = "pelk-tovin-store 1\n"
                                 "\"\" b 0\n"
                                 "\"%0A\" i 2147483647\n"
                                 "\" \" b 1\n"
                                 "\"%25\" i -2147483648\n"
                                 "\"a%22b\" i 0\n"
                                 "\"%FF\" i -1\n"
                                 "crc32 933870b2\n";

// The checksum is a plain CRC-32, so these files were made (and can be checked) with any zlib.
TEST(StoreFormat, WritesTheDocumentedBytesAndReadsThemBack) {
    struct Case {
        const char* name;
        const StoreValues& values;
        const std::string& file;
    };
    // A store without keys still makes a valid file of header and checksum line, so parsing it
    // must succeed with no values rather than fail.
    const StoreValues empty;
    const std::string emptyFile = "pelk-tovin-store 1\ncrc32 841039a4\n";
    for (const Case& c :
         {Case{"game keys", kGameValues, kGameFile}, Case{"awkward keys", kAwkwardValues, kAwkwardFile},
          Case{"no keys", empty, emptyFile}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatStoreFile(c.values), c.file);
        EXPECT_EQ(parseStoreFile(c.file), c.values);
    }
}

TEST(StoreFormat, RejectsEveryCutShortFile) {
    // The longest cut drops just the final newline, so even that byte is required.
    for (std::size_t length = 0; length < kGameFile.size(); ++length) {
        std::string problem;
        EXPECT_FALSE(parseStoreFile(std::string_view(kGameFile).substr(0, length), &problem))
            << "cut at " << length;
        EXPECT_FALSE(problem.empty());
    }
}

TEST(StoreFormat, DetectsAnyChangedByte) {
    for (std::size_t at = 0; at < kGameFile.size(); ++at) {
        // The lowest bit, the ASCII case bit and the top bit. Flipping 0x20 turns the checksum's
        // 'f' into 'F', so upper-case checksum digits are refused too.
        for (const unsigned char flip : {0x01, 0x20, 0x80}) {
            std::string damaged = kGameFile;
            damaged[at] = static_cast<char>(static_cast<unsigned char>(damaged[at]) ^ flip);
            EXPECT_FALSE(parseStoreFile(damaged)) << "byte " << at << " flipped by " << int{flip};
        }
    }
}

// Well-formed checksums over content that is still wrong.
TEST(StoreFormat, RejectsBadContentWithAValidChecksum) {
    struct Case {
        const char* name;
        std::string file;
        std::string problemMentions;
    };
    const Case cases[] = {
        {"later version", "pelk-tovin-store 2\n\"HINTS\" i 2\ncrc32 e43846fa\n", "version 2"},
        {"unknown type", "pelk-tovin-store 1\n\"HINTS\" x 2\ncrc32 70fc53db\n", "line 2"},
        {"int out of range", "pelk-tovin-store 1\n\"HINTS\" i 2147483648\ncrc32 55b5d62a\n", "line 2"},
        {"bool not 0 or 1", "pelk-tovin-store 1\n\"isRunMoreThanOnce\" b 2\ncrc32 1cc2c546\n", "line 2"},
        {"repeated key", "pelk-tovin-store 1\n\"HINTS\" i 2\n\"HINTS\" i 3\ncrc32 cb6c523f\n", "line 3"},
        {"unquoted key", "pelk-tovin-store 1\nHINTS i 2\ncrc32 ed85b2b6\n", "line 2"},
        {"blank line", "pelk-tovin-store 1\n\"HINTS\" i 2\n\ncrc32 7e264fae\n", "line 3"},
        {"no value", "pelk-tovin-store 1\n\"HINTS\" i\ncrc32 437d09d1\n", "line 2"},
        {"bad escape", "pelk-tovin-store 1\n\"%41%zz\" i 2\ncrc32 1dfeadf3\n", "line 2"},
        {"other file", "hello\n", "not a store file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        EXPECT_FALSE(parseStoreFile(c.file, &problem));
        EXPECT_NE(problem.find(c.problemMentions), std::string::npos) << problem;
    }
}

// Whatever the bytes, the parser answers; the sanitizer build turns any stray read into a failure.
TEST(StoreFormat, SurvivesArbitraryBytes) {
    std::mt19937 random(20240601u);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> length(0, 96);
    for (int round = 0; round < 2000; ++round) {
        // Half of the inputs start like a real file so that the parser gets past its header.
        std::string bytes = round % 2 == 0 ? std::string("pelk-tovin-store 1\n") : std::string();
        // The length is drawn once and counted down; drawing it in the loop condition would change
        // the bound on each pass.
        for (std::size_t i = length(random); i > 0; --i) {
            bytes += static_cast<char>(byte(random));
        }
        (void)parseStoreFile(bytes);
    }
}

} // namespace
