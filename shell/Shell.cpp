#include "shell/Shell.hpp"

#include "engine/backends/desktop/ConsoleLog.hpp"
#include "shell/CommandLine.hpp"
#include "shell/DesktopRunner.hpp"
#include "shell/HeadlessRunner.hpp"
#include "shell/Script.hpp"
#include "shell/ShellPaths.hpp"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace shell {

namespace {

// A script is a few hundred lines; a file far larger is a mistake, not a script.
constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;

std::optional<std::string> readAll(std::FILE* stream) {
    std::string text;
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
        text.append(chunk, got);
        if (text.size() > kMaxScriptBytes) {
            return std::nullopt;
        }
    }
    if (std::ferror(stream) != 0) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> readScript(const std::string& path) {
    if (path == "-") {
        return readAll(stdin);
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    auto text = readAll(file);
    std::fclose(file);
    return text;
}

// The script's commands, or the exit status when it cannot run (every problem reported first).
std::optional<std::vector<ScriptCommand>> loadScript(const std::optional<std::string>& path,
                                                     engine::LogSink& log, int& exitCode) {
    if (!path) {
        return std::vector<ScriptCommand>{};
    }
    const auto text = readScript(*path);
    if (!text) {
        log.diagnostic("pelk-tovin: cannot read script \"" + *path + "\"");
        exitCode = kExitUsage;
        return std::nullopt;
    }
    ParsedScript script = parseScript(*text);
    if (!script.errors.empty()) {
        const std::string name = *path == "-" ? "<stdin>" : *path;
        for (const ScriptError& error : script.errors) {
            log.diagnostic(formatScriptError(name, error));
        }
        exitCode = kExitUsage;
        return std::nullopt;
    }
    return std::move(script.commands);
}

} // namespace

int runShell(int argc, char** argv, LaunchEntry entry, std::span<const engine::StoredIntRange> storeRanges) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    CommandLineResult parsed = parseCommandLine(args);
    if (const auto* exit = std::get_if<ShellExit>(&parsed)) {
        std::fputs(exit->out.c_str(), stdout);
        std::fputs(exit->err.c_str(), stderr);
        return exit->code;
    }
    const auto& options = std::get<ShellOptions>(parsed);

    engine::desktop::ConsoleLog log;
    int exitCode = 0;
    const auto script = loadScript(options.scriptPath, log, exitCode);
    if (!script) {
        return exitCode;
    }
    const ResourceSearch resources = findResources();
    if (!resources.folder) {
        // One line for the whole folder, rather than one for every file the game then asks for.
        log.diagnostic("pelk-tovin: " + describeResources(resources) +
                       "; playing on with placeholder pictures and no sound");
    }
    const ShellContext context{entry, resources.folder.value_or(std::filesystem::path()), &log, storeRanges};
    if (options.headless) {
        return runHeadless(options, *script, context);
    }
    return runDesktop(options, context);
}

} // namespace shell
