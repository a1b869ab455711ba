#pragma once

#include "engine/base/Geometry.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// One line of a headless script.
struct ScriptCommand {
    enum class Kind { Wait, Tap, Down, Move, Up, Background, Foreground, Screenshot, Dump, Quit };
    Kind kind = Kind::Quit;
    // Where it stands in the script, from 1.
    int line = 0;
    // Wait: frames of 1/60 s, the seconds rounded to the nearest frame.
    long frames = 0;
    // Tap, down, move, up: a point of the visible frame, origin bottom-left, y up.
    engine::Vec2 point{};
    // Screenshot, dump: the file to write, as written in the script (relative to the current directory).
    std::string file;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// A script far larger than the few hundred lines a script is, is a mistake, not a script.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;
// Bad lines reported one by one; a file of nothing but bad lines is then summed up in one more line.
inline constexpr std::size_t kMaxReportedErrors = 20;

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    // The first kMaxReportedErrors bad lines, in order; a script with any error must not run at all.
    std::vector<ScriptError> errors;
    // How many bad lines come after those.
    std::size_t unreportedErrors = 0;
};

// A day of waiting is far more than any script needs, and keeps the frame count well inside range.
inline constexpr double kMaxWaitSeconds = 86400.0;

// Reads a script: one command per line (a UTF-8 byte-order mark at the start is skipped); blank lines and
// comments are skipped. A '#' at the start of a
// line or after a blank begins a comment, so "shot#2.png" is a file name and "shot.png # title" is not.
// Screenshot and dump take the rest of the line as the file name, spaces included; the name is only ever
// used to open a file.
[[nodiscard]] ParsedScript parseScript(std::string_view text);

// "SCRIPT:LINE: MESSAGE", the way compilers point at a line; the script's bytes in it are escaped.
[[nodiscard]] std::string formatScriptError(std::string_view scriptName, const ScriptError& error);

} // namespace shell
