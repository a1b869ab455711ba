/*
 * Parses script text line by line into commands with their line numbers, gathering errors instead
 * of stopping at the first. parseScript cuts the text into lines and strips comments; parseLine
 * looks up the first word in a table, whose argument shape decides how the rest is read. The
 * helpers return either a value or a failure, and parseScript sorts the outcome into commands or
 * errors.
 */
#include "shell/Script.hpp"

#include "engine/core/FrameRate.hpp"
#include "engine/core/Text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <variant>

namespace shell {

namespace {

using engine::text::escapeBytes;
using engine::text::isBlank;
using engine::text::trim;
using engine::text::words;
using Kind = ScriptCommand::Kind;

enum class Arguments { None, Seconds, Point, File };

struct CommandForm {
    std::string_view word;
    Kind kind;
    Arguments arguments;
};

// A new command needs a row here, a larger array size and a mention in parseLine's unknown-command
// message, which lists the words by hand.
constexpr std::array<CommandForm, 10> kCommands{{
    {"wait", Kind::Wait, Arguments::Seconds},
    {"tap", Kind::Tap, Arguments::Point},
    {"down", Kind::Down, Arguments::Point},
    {"move", Kind::Move, Arguments::Point},
    {"up", Kind::Up, Arguments::Point},
    {"background", Kind::Background, Arguments::None},
    {"foreground", Kind::Foreground, Arguments::None},
    {"screenshot", Kind::Screenshot, Arguments::File},
    {"dump", Kind::Dump, Arguments::File},
    {"quit", Kind::Quit, Arguments::None},
}};

std::string_view withoutComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A '#' inside a word is kept, so "dump a#b.json" names the file a#b.json, while "dump a
        // #b" loses "#b".
        if (line[i] == '#' && (i == 0 || isBlank(line[i - 1]))) {
            return line.substr(0, i);
        }
    }
    return line;
}

// How much of a rejected word a message shows: enough to recognise it, never a megabyte of digits.
constexpr std::size_t kShownTokenBytes = 40;

// A word of the script as a message quotes it: escaped, and a long one cut, with its length.
std::string shown(std::string_view token) {
    if (token.size() <= kShownTokenBytes) {
        return escapeBytes(token);
    }
    // The cut is made before escaping, so the limit counts the script's own bytes and the escaped
    // text can come out longer.
    return escapeBytes(token.substr(0, kShownTokenBytes)) + "... (" + std::to_string(token.size()) +
           " bytes)";
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "1.5s"; the finite check refuses "inf" and
    // "nan", which from_chars accepts.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Beyond float range a point would turn into infinity on its way to the engine.
std::optional<float> parseCoordinate(std::string_view text) {
    const auto number = parseNumber(text);
    if (!number || std::abs(*number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

std::string badCoordinate(std::string_view axis, std::string_view token) {
    return "bad " + std::string(axis) + " '" + shown(token) + "' (want a number from -3.4e38 to 3.4e38)";
}

// The point of tap, down, move or up ("tap X Y"), or what is wrong with it.
std::variant<engine::Vec2, std::string> parsePoint(const std::vector<std::string_view>& parts,
                                                   const std::string& word) {
    // The command word is counted too, so three parts mean two numbers.
    if (parts.size() != 3) {
        return "'" + word + "' needs two numbers X Y, as in: " + word + " 512 384";
    }
    const auto x = parseCoordinate(parts[1]);
    if (!x) {
        return badCoordinate("X", parts[1]);
    }
    const auto y = parseCoordinate(parts[2]);
    if (!y) {
        return badCoordinate("Y", parts[2]);
    }
    return engine::Vec2{*x, *y};
}

const CommandForm* findCommand(std::string_view word) {
    for (const CommandForm& form : kCommands) {
        // The match is exact, case included: "Tap" is unknown.
        if (form.word == word) {
            return &form;
        }
    }
    return nullptr;
}

// The command of one non-empty line, or the reason it is bad.
std::variant<ScriptCommand, std::string> parseLine(std::string_view content, int lineNumber) {
    const std::vector<std::string_view> parts = words(content);
    // Needs at least one word; parseScript skips lines that are empty after trimming.
    const CommandForm* form = findCommand(parts.front());
    if (form == nullptr) {
        return "unknown command '" + shown(parts.front()) +
               "' (expected wait, tap, down, move, up, background, foreground, screenshot, dump or quit)";
    }
    const std::string word(form->word);
    ScriptCommand command;
    command.kind = form->kind;
    command.line = lineNumber;
    switch (form->arguments) {
    case Arguments::None:
        if (parts.size() != 1) {
            return "'" + word + "' takes no arguments";
        }
        break;
    case Arguments::Seconds: {
        if (parts.size() != 2) {
            return "'wait' needs one number of seconds, as in: wait 1.5";
        }
        const auto seconds = parseNumber(parts[1]);
        // The range is checked before the multiplication below, which keeps the value passed to
        // lround small.
        if (!seconds || *seconds < 0.0 || *seconds > kMaxWaitSeconds) {
            return "bad number of seconds '" + shown(parts[1]) + "' (want 0 to 86400)";
        }
        // Rounded to the nearest frame: at 60 frames a second 1.5 becomes 90, 0.01 becomes 1 and
        // 0.008 becomes 0.
        command.frames = std::lround(*seconds * engine::kFramesPerSecond);
        break;
    }
    case Arguments::Point: {
        auto point = parsePoint(parts, word);
        if (auto* problem = std::get_if<std::string>(&point)) {
            return std::move(*problem);
        }
        command.point = std::get<engine::Vec2>(point);
        break;
    }
    case Arguments::File: {
        // Taken from the line rather than from the split words, so blanks inside a name survive:
        // "screenshot my shot.png" writes "my shot.png".
        const std::string_view rest = trim(content.substr(parts.front().size()));
        if (rest.empty()) {
            return "'" + word + "' needs a file name";
        }
        command.file = std::string(rest);
        break;
    }
    }
    return command;
}

} // namespace

ParsedScript parseScript(std::string_view text) {
    ParsedScript script;
    const auto addError = [&script](int line, std::string message) {
        // Errors past the limit are only counted, so a badly broken script cannot grow the list
        // without bound.
        if (script.errors.size() < kMaxReportedErrors) {
            script.errors.push_back({line, std::move(message)});
        } else {
            ++script.unreportedErrors;
        }
    };
    text = engine::text::withoutByteOrderMark(text);
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        const std::string_view raw = text.substr(start, end - start);
        // For a last line without a newline this goes past the end and stops the loop; a final
        // newline adds no extra empty line.
        start = end + 1;
        // Counted before any skip, so blank and comment lines keep the numbers in step with the
        // text.
        ++lineNumber;
        // Checks the raw line, so a NUL inside a comment is an error too.
        if (raw.find('\0') != std::string_view::npos) {
            addError(lineNumber, "the line holds a NUL byte");
            continue;
        }
        const std::string_view content = trim(withoutComment(raw));
        if (content.empty()) {
            continue;
        }
        auto parsed = parseLine(content, lineNumber);
        if (auto* command = std::get_if<ScriptCommand>(&parsed)) {
            script.commands.push_back(std::move(*command));
        } else {
            // Parsing goes on after a bad line, and the good commands stay in the result, so a
            // caller has to look at the errors before running them.
            addError(lineNumber, std::get<std::string>(std::move(parsed)));
        }
    }
    return script;
}

std::string formatScriptError(std::string_view scriptName, const ScriptError& error) {
    // Only the script name is escaped here; words quoted from the script were already escaped when
    // the message was built.
    return escapeBytes(scriptName) + ":" + std::to_string(error.line) + ": " + error.message;
}

} // namespace shell
