// Feeds any bytes to the headless script reader. Every command and every error must point at a real line
// of the script, in order, and the values of the commands must be ones the runner can use as they are.

#include "engine/core/FrameRate.hpp"
#include "engine/core/Text.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "shell/Script.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The seconds are widened to long before the multiplication, so the product is not formed in a
// narrower integer type.
constexpr long kMaxWaitFrames = static_cast<long>(shell::kMaxWaitSeconds) * engine::kFramesPerSecond;

bool usesPoint(shell::ScriptCommand::Kind kind) {
    using Kind = shell::ScriptCommand::Kind;
    return kind == Kind::Tap || kind == Kind::Down || kind == Kind::Move || kind == Kind::Up;
}

bool usesFile(shell::ScriptCommand::Kind kind) {
    using Kind = shell::ScriptCommand::Kind;
    return kind == Kind::Screenshot || kind == Kind::Dump;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const shell::ParsedScript script = shell::parseScript(text);
    // Newlines plus one, so empty input has one line, and "a\n" has two because the empty piece
    // after the last newline counts.
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;

    int previous = 0;
    for (const shell::ScriptCommand& command : script.commands) {
        fuzz::require(command.line > previous && command.line <= lines,
                      "commands keep their lines, in order");
        previous = command.line;
        // The frame count is checked for waits alone; other kinds may leave anything there.
        if (command.kind == shell::ScriptCommand::Kind::Wait) {
            fuzz::require(command.frames >= 0 && command.frames <= kMaxWaitFrames, "a wait is 0 to a day");
        }
        // NaN and the infinities both fail here, but a finite point far off the screen passes.
        if (usesPoint(command.kind)) {
            fuzz::require(std::isfinite(command.point.x) && std::isfinite(command.point.y),
                          "a touch point is finite");
        }
        if (usesFile(command.kind)) {
            fuzz::require(!command.file.empty(), "a screenshot or dump names a file");
            fuzz::require(command.file.find('\n') == std::string::npos, "a file name is one line");
        }
    }
    fuzz::require(script.errors.size() <= shell::kMaxReportedErrors, "at most twenty bad lines are kept");
    // The overflow counter may leave 0 only when the list is full: with a limit of twenty, 23 bad
    // lines give 20 entries and a count of 3.
    fuzz::require(script.unreportedErrors == 0 || script.errors.size() == shell::kMaxReportedErrors,
                  "bad lines are counted only once twenty are kept");
    // Errors are ordered among themselves only, so the count restarts; a bad line may well come
    // before the last command.
    previous = 0;
    for (const shell::ScriptError& error : script.errors) {
        fuzz::require(error.line > previous && error.line <= lines, "errors keep their lines, in order");
        previous = error.line;
        fuzz::require(!error.message.empty(), "an error says what is wrong");
        fuzz::require(
            shell::formatScriptError("s", error).starts_with("s:" + std::to_string(error.line) + ": "),
            "an error is shown as SCRIPT:LINE: MESSAGE");
        fuzz::require(std::ranges::all_of(error.message, engine::text::isPrintableAscii),
                      "an error shows no byte of the script raw but printable ASCII");
    }
    return 0;
}
