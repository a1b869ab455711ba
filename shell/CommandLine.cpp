/*
 * Turns the program's arguments into either the options to play with or an exit with its code and
 * text. One table, kOptions, drives both sides: parseCommandLine() finds an argument's row, gets a
 * value as the row demands and calls the row's handler, while optionLines() prints the same rows
 * for the usage. A handler that returns an exit ends the parse at once. Nothing is printed here;
 * the texts go back to the caller.
 */
#include "shell/CommandLine.hpp"

#include "shell/Script.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#ifndef PROJECT_VERSION_STRING
#define PROJECT_VERSION_STRING "unknown"
#endif

namespace shell {

namespace {

constexpr std::string_view kProgram = "pelk-tovin";

// The problem comes first and the whole usage after it, all as error text; the text for standard
// output stays empty.
ShellExit usageError(const std::string& problem) {
    return ShellExit{kExitUsage, {}, std::string(kProgram) + ": " + problem + "\n\n" + usageText()};
}

std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    // from_chars would accept a minus sign, so the first character must be a digit. The empty test
    // has to come first, because front() needs a character.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over is refused too: "800px" reads as 800 but stops at "p". A number too big for
    // an int comes back as an error.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (value < kMinWindowSide || value > kMaxWindowSide) {
        return std::nullopt;
    }
    return value;
}

// What each option does with its value; an exit stops the parse (help, version, a bad value).
using Apply = std::optional<ShellExit> (*)(std::string_view value, ShellOptions& options);

std::optional<ShellExit> showUsage(std::string_view, ShellOptions&) {
    return ShellExit{0, usageText(), {}, true};
}

std::optional<ShellExit> showVersion(std::string_view, ShellOptions&) {
    return ShellExit{0, versionText(), {}};
}

std::optional<ShellExit> setWindowSize(std::string_view value, ShellOptions& options) {
    // The first x splits the sides, so "800x600x2" leaves "600x2" as the height, which parseSide()
    // refuses. Without an x both sides are empty results.
    const auto x = value.find_first_of("xX");
    const auto width = x == std::string_view::npos ? std::nullopt : parseSide(value.substr(0, x));
    const auto height = x == std::string_view::npos ? std::nullopt : parseSide(value.substr(x + 1));
    if (!width || !height) {
        return usageError("bad window size '" + std::string(value) +
                          "' (want WxH, for example 1024x768, each side 64 to 8192)");
    }
    // Written only once both sides are known to be good, so a bad size never changes half of the
    // options.
    options.windowWidth = *width;
    options.windowHeight = *height;
    return std::nullopt;
}

// The switch is a template argument, so each use is a plain function that fits Apply and the table
// needs no handler of its own per switch.
template <bool ShellOptions::*Switch>
std::optional<ShellExit> turnOn(std::string_view, ShellOptions& options) {
    options.*Switch = true;
    return std::nullopt;
}

std::optional<ShellExit> setStore(std::string_view value, ShellOptions& options) {
    options.storePath = std::filesystem::path(std::string(value));
    return std::nullopt;
}

std::optional<ShellExit> setScript(std::string_view value, ShellOptions& options) {
    options.scriptPath = std::string(value);
    // Set here as well as by --headless, so the two options can come in either order.
    options.headless = true;
    return std::nullopt;
}

static_assert(kMaxScriptBytes == std::size_t{16} << 20, "the usage of --script gives the limit as 16 MiB");

// None refuses a value, NonEmpty refuses an empty one before the handler runs, and Any leaves the
// judgement to the handler: "--window-size=" gets as far as setWindowSize(), which reports the bad
// size.
enum class Value { None, Any, NonEmpty };

struct OptionForm {
    std::string_view name;
    Value value;
    // How the usage writes the value ("WxH"); empty for a switch.
    std::string_view valueName;
    // The usage's description; a line after the first is indented under it.
    std::string_view help;
    Apply apply;
};

// The options in the order the usage lists them.
constexpr std::array<OptionForm, 8> kOptions{{
    {"--help", Value::None, "", "show this help and exit", showUsage},
    {"--version", Value::None, "", "show the version and exit", showVersion},
    {"--window-size", Value::Any, "WxH",
     "window size at launch, the size the game lays out in\n"
     "(default 1024x768; each side 64 to 8192)",
     setWindowSize},
    {"--fullscreen", Value::None, "",
     "fill the desktop (the picture keeps its shape, with bars;\n"
     "no effect with --headless)",
     turnOn<&ShellOptions::fullscreen>},
    {"--mute", Value::None, "", "play without sound", turnOn<&ShellOptions::mute>},
    {"--store", Value::NonEmpty, "PATH", "keep progress in PATH instead of the default place", setStore},
    {"--headless", Value::None, "",
     "no window: step time at 1/60 s per frame, drawing off screen\n"
     "only for a screenshot (without a script: launch, then exit at once)",
     turnOn<&ShellOptions::headless>},
    {"--script", Value::NonEmpty, "FILE",
     "replay FILE without a window and exit at its end\n"
     "(implies --headless; '-' reads the script from standard input;\n"
     "a script is at most 16 MiB)",
     setScript},
}};

// Matches whole names only, so a shortened option is unknown. The result points into kOptions, and
// parseCommandLine() relies on that to work out the row's index.
const OptionForm* findOption(std::string_view name) {
    const auto* found = std::ranges::find(kOptions, name, &OptionForm::name);
    return found == kOptions.end() ? nullptr : found;
}

// Each option's lines of the usage, the descriptions lined up in one column.
std::string optionLines() {
    constexpr std::size_t kIndent = 2;
    constexpr std::size_t kHelpColumn = 25;
    std::string out;
    for (const OptionForm& form : kOptions) {
        const std::size_t lineStart = out.size();
        out.append(kIndent, ' ').append(form.name);
        if (!form.valueName.empty()) {
            out.append(1, ' ').append(form.valueName);
        }
        const std::size_t labelWidth = out.size() - lineStart;
        // A label too long for the column puts its description on the next line.
        if (labelWidth < kHelpColumn) {
            // "  --window-size WxH" is 19 wide and gets 6 spaces. A label of exactly 25 takes the
            // other branch, as no gap would be left.
            out.append(kHelpColumn - labelWidth, ' ');
        } else {
            out.append(1, '\n').append(kHelpColumn, ' ');
        }
        std::string_view help = form.help;
        for (auto end = help.find('\n'); end != std::string_view::npos; end = help.find('\n')) {
            // Copies the line with its break, then indents the one that follows; the last line is
            // added after the loop.
            out.append(help.substr(0, end + 1)).append(kHelpColumn, ' ');
            help.remove_prefix(end + 1);
        }
        out.append(help).append(1, '\n');
    }
    return out;
}

} // namespace

std::string usageText() {
    return "Usage: pelk-tovin [OPTION]...\n"
           "Plays Pelk Tovin, a hidden-object game, in a window (mouse clicks are touches).\n"
           "\n" +
           optionLines() +
           "\n"
           "Script lines: wait SECONDS | tap X Y | down X Y | move X Y | up X Y | background |\n"
           "foreground | screenshot FILE.png | dump FILE.json | quit; '#' starts a comment.\n"
           "X and Y are points of the visible frame, origin bottom-left, y up.\n"
           "\n"
           "PELK_TOVIN_RESOURCES=DIR reads the resource pack from DIR instead of resources/ beside\n"
           "the program (a build), ../share/pelk-tovin relative to it (an install) or\n"
           "../share/games/pelk-tovin (the Debian package, its program in /usr/games).\n"
           "\n"
           "Exit status: 0 done, 1 failure while running, 2 bad command line or script,\n"
           "130 or 143 a headless run stopped by SIGINT (Ctrl-C) or SIGTERM.\n";
}

std::string versionText() {
    return std::string(kProgram) + " " + PROJECT_VERSION_STRING + "\n";
}

// The handlers copy the values they keep, so the arguments need to live only as long as this call.
CommandLineResult parseCommandLine(std::span<const std::string_view> args) {
    ShellOptions options;
    std::array<bool, kOptions.size()> given{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::optional<std::string_view> attached;
        // Only words that begin with "--" are split, and at the first equals sign: "--store=a=b"
        // gives the value "a=b", while a bare "a=b" stays whole and is reported as unexpected.
        if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string_view::npos) {
            attached = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const OptionForm* form = findOption(name);
        // An unknown "--name=value" is reported as taking no value, as a known switch would be.
        if (attached && (form == nullptr || form->value == Value::None)) {
            return usageError("option '" + std::string(name) + "' takes no value");
        }
        if (form == nullptr) {
            return usageError((name.starts_with("-") ? "unknown option '" : "unexpected argument '") +
                              std::string(args[i]) + "'");
        }
        // Which of two values was meant (two scripts, two stores) cannot be told; taking the last would
        // play or save somewhere the player did not expect.
        if (std::exchange(given[static_cast<std::size_t>(form - kOptions.data())], true)) {
            return usageError("option '" + std::string(name) + "' is given twice");
        }
        std::string_view value;
        if (attached) {
            value = *attached;
        } else if (form->value != Value::None) {
            // "--store --mute" is a forgotten value, not a file named "--mute" (write --store=--mute for
            // that).
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                return usageError("option '" + std::string(name) + "' needs a value");
            }
            // Moves past the value so that the loop does not read it as an option. A single dash
            // gets this far, which lets "--script -" name standard input.
            value = args[++i];
        }
        // Covers both "--store=" and an empty argument after "--store".
        if (form->value == Value::NonEmpty && value.empty()) {
            return usageError("option '" + std::string(name) + "' needs a non-empty value");
        }
        // Arguments are handled from left to right, so "--help --bogus" shows the help but
        // "--bogus --help" is an error.
        if (auto exit = form->apply(value, options)) {
            return *std::move(exit);
        }
    }
    return options;
}

} // namespace shell
