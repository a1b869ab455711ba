#pragma once

// Runs a shell command line the way a person would type it, for tests of whole programs and tools.

#include "tests/support/FileBytes.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace test_support {

// The path as one word of a shell command line, whatever characters it holds.
inline std::string shellQuoted(const std::filesystem::path& path) {
    std::string out = "'";
    for (const char c : path.string()) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

struct CommandResult {
    // The exit status, or -1 when the command did not exit by itself (a signal).
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `command` through the shell with its standard output and error caught in files of `scratch`
// (which must exist), and returns them with the exit status.
inline CommandResult runCommand(const std::string& command, const std::filesystem::path& scratch) {
    const std::filesystem::path out = scratch / "command.stdout";
    const std::filesystem::path err = scratch / "command.stderr";
    const int status =
        std::system(("(" + command + ") > " + shellQuoted(out) + " 2> " + shellQuoted(err)).c_str());
    CommandResult result;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readFile(out);
    result.err = readFile(err);
    return result;
}

} // namespace test_support
