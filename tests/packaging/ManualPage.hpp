#pragma once

// The manual page an install carries, as `man` shows it, held against the program's own --help: every
// line of the usage (the synopsis, each option with its description, the script commands, the exit
// status) must be in it, so the two cannot disagree.

#include "tests/support/Command.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace packaging_test {

// Runs of blanks made one space, so that text reflowed and justified by the formatter compares as words.
inline std::string words(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    for (std::string word; in >> word;) {
        out += (out.empty() ? "" : " ") + word;
    }
    return out;
}

// The usage in the pieces a manual page keeps whole: the synopsis, each option with its indented
// description, each paragraph; the resource folder this launch reads is not part of the page.
inline std::vector<std::string> usagePieces(const std::string& help) {
    std::vector<std::string> pieces;
    std::istringstream lines(help);
    bool continues = false;
    for (std::string line; std::getline(lines, line);) {
        const bool option = line.starts_with("  --");
        if (line.empty() || line.starts_with("Resource folder: ")) {
            continues = false;
            continue;
        }
        const bool synopsis = line.starts_with("Usage: ");
        if (synopsis) {
            line.erase(0, 7);
        }
        if (continues && !option) {
            pieces.back() += " " + line;
        } else {
            pieces.push_back(line);
        }
        continues = !synopsis;
    }
    for (std::string& piece : pieces) {
        piece = words(piece);
    }
    return pieces;
}

inline void expectManualPageMatchesHelp(const std::filesystem::path& page,
                                        const std::filesystem::path& program,
                                        const std::filesystem::path& scratch) {
    // Wide enough that no line wraps and no word is hyphenated; plain ASCII hyphens.
    const test_support::CommandResult shown = test_support::runCommand(
        "LC_ALL=C MANWIDTH=1000 man -P cat -l " + test_support::shellQuoted(page), scratch);
    ASSERT_EQ(shown.status, 0) << shown.err;
    const test_support::CommandResult help =
        test_support::runCommand(test_support::shellQuoted(program) + " --help", scratch);
    ASSERT_EQ(help.status, 0) << help.err;
    const std::string manual = words(shown.out);
    EXPECT_NE(manual.find("SYNOPSIS"), std::string::npos) << shown.out;
    const std::vector<std::string> pieces = usagePieces(help.out);
    ASSERT_FALSE(pieces.empty()) << help.out;
    for (const std::string& piece : pieces) {
        EXPECT_NE(manual.find(piece), std::string::npos) << "not in the manual page: " << piece;
    }
}

} // namespace packaging_test
