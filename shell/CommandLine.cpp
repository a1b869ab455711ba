#include "shell/CommandLine.hpp"

#include <charconv>

#ifndef PROJECT_VERSION_STRING
#define PROJECT_VERSION_STRING "unknown"
#endif

namespace shell {

namespace {

constexpr std::string_view kProgram = "pelk-tovin";

std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (value < kMinWindowSide || value > kMaxWindowSide) {
        return std::nullopt;
    }
    return value;
}

ShellExit usageError(const std::string& problem) {
    return ShellExit{kExitUsage, {}, std::string(kProgram) + ": " + problem + "\n\n" + usageText()};
}

} // namespace

std::string usageText() {
    return "Usage: pelk-tovin [OPTION]...\n"
           "Plays Pelk Tovin, a hidden-object game, in a window (mouse clicks are touches).\n"
           "\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n"
           "  --window-size WxH      window size at launch, the size the game lays out in\n"
           "                         (default 1024x768; each side 64 to 8192)\n"
           "  --fullscreen           fill the desktop (the picture keeps its shape, with bars;\n"
           "                         no effect with --headless)\n"
           "  --mute                 play without sound\n"
           "  --store PATH           keep progress in PATH instead of the default place\n"
           "  --headless             no window: draw off screen, step time at 1/60 s per frame\n"
           "                         (without a script: launch, then exit at once)\n"
           "  --script FILE          replay FILE without a window and exit at its end\n"
           "                         (implies --headless; '-' reads the script from standard input)\n"
           "\n"
           "Script lines: wait SECONDS | tap X Y | down X Y | move X Y | up X Y | background |\n"
           "foreground | screenshot FILE.png | dump FILE.json | quit; '#' starts a comment.\n"
           "X and Y are points of the visible frame, origin bottom-left, y up.\n"
           "\n"
           "Exit status: 0 done, 1 failure while running, 2 bad command line or script.\n";
}

std::string versionText() {
    return std::string(kProgram) + " " + PROJECT_VERSION_STRING + "\n";
}

CommandLineResult parseCommandLine(std::span<const std::string_view> args) {
    ShellOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view flag = args[i];
        std::optional<std::string_view> attached;
        if (const auto equals = flag.find('='); flag.starts_with("--") && equals != std::string_view::npos) {
            attached = flag.substr(equals + 1);
            flag = flag.substr(0, equals);
        }
        const auto takeValue = [&]() -> std::optional<std::string_view> {
            if (attached) {
                return attached;
            }
            // "--store --mute" is a forgotten value, not a file named "--mute" (write --store=--mute for
            // that).
            if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                return args[++i];
            }
            return std::nullopt;
        };
        const bool takesValue = flag == "--window-size" || flag == "--store" || flag == "--script";
        if (attached && !takesValue) {
            return usageError("option '" + std::string(flag) + "' takes no value");
        }
        if (flag == "--help") {
            return ShellExit{0, usageText(), {}};
        }
        if (flag == "--version") {
            return ShellExit{0, versionText(), {}};
        }
        if (flag == "--fullscreen") {
            options.fullscreen = true;
        } else if (flag == "--mute") {
            options.mute = true;
        } else if (flag == "--headless") {
            options.headless = true;
        } else if (takesValue) {
            const auto value = takeValue();
            if (!value) {
                return usageError("option '" + std::string(flag) + "' needs a value");
            }
            if (flag == "--window-size") {
                const auto x = value->find_first_of("xX");
                const auto width =
                    x == std::string_view::npos ? std::nullopt : parseSide(value->substr(0, x));
                const auto height =
                    x == std::string_view::npos ? std::nullopt : parseSide(value->substr(x + 1));
                if (!width || !height) {
                    return usageError("bad window size '" + std::string(*value) +
                                      "' (want WxH, for example 1024x768, each side 64 to 8192)");
                }
                options.windowWidth = *width;
                options.windowHeight = *height;
            } else if (value->empty()) {
                return usageError("option '" + std::string(flag) + "' needs a non-empty value");
            } else if (flag == "--store") {
                options.storePath = std::filesystem::path(std::string(*value));
            } else {
                options.scriptPath = std::string(*value);
                options.headless = true;
            }
        } else if (!flag.starts_with("-")) {
            return usageError("unexpected argument '" + std::string(args[i]) + "'");
        } else {
            return usageError("unknown option '" + std::string(args[i]) + "'");
        }
    }
    return options;
}

} // namespace shell
