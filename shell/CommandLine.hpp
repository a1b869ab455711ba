#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace shell {

// What the player asked for on the command line.
struct ShellOptions {
    // The window's size at launch, which is also the visible size the game lays itself out in.
    int windowWidth = 1024;
    int windowHeight = 768;
    bool fullscreen = false;
    bool mute = false;
    bool headless = false;
    // Where progress is kept; the default place when not given.
    std::optional<std::filesystem::path> storePath;
    // The script to replay ("-" reads it from standard input); giving one implies headless.
    std::optional<std::string> scriptPath;
};

// The command line asked to stop before playing: help, version, or a usage error.
struct ShellExit {
    int code = 0;
    // Text for standard output and for standard error.
    std::string out;
    std::string err;
    // The usage was asked for: the shell adds the resource folder this launch would read.
    bool help = false;
};

using CommandLineResult = std::variant<ShellOptions, ShellExit>;

inline constexpr int kExitUsage = 2;
inline constexpr int kMinWindowSide = 64;
inline constexpr int kMaxWindowSide = 8192;

// The arguments after the program name. Flags take their value as the next argument or after '='
// (--window-size=800x600); a flag given twice is a usage error.
[[nodiscard]] CommandLineResult parseCommandLine(std::span<const std::string_view> args);
[[nodiscard]] std::string usageText();
[[nodiscard]] std::string versionText();

} // namespace shell
