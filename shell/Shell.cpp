#include "shell/Shell.hpp"

#include "engine/backends/desktop/ConsoleLog.hpp"
#include "engine/backends/desktop/DurableFile.hpp"
#include "engine/core/Text.hpp"
#include "engine/files/WholeFile.hpp"
#include "shell/CommandLine.hpp"
#include "shell/DesktopRunner.hpp"
#include "shell/HeadlessRunner.hpp"
#include "shell/Script.hpp"
#include "shell/ShellPaths.hpp"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace shell {

namespace {

struct ScriptText {
    std::string text;
    // Why it could not be read; empty when it was.
    std::string problem;
};

// Reads to the end: a file, a pipe (`--script <(...)`) or standard input alike.
ScriptText readAll(int fd) {
    ScriptText script;
    switch (engine::files::readToEnd(fd, kMaxScriptBytes, script.text)) {
    case engine::files::ReadToEnd::Failed:
        script.problem = engine::files::errnoText();
        break;
    case engine::files::ReadToEnd::TooLarge:
        script.problem =
            "it is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB, the most a script may be";
        break;
    case engine::files::ReadToEnd::Ok:
        break;
    }
    return script;
}

ScriptText readScript(const std::string& path) {
    if (path == "-") {
        return readAll(STDIN_FILENO);
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return ScriptText{{}, engine::files::errnoText()};
    }
    ScriptText script = readAll(fd);
    ::close(fd);
    return script;
}

// The script's commands, or the exit status when it cannot run (every problem reported first).
std::optional<std::vector<ScriptCommand>> loadScript(const std::optional<std::string>& path,
                                                     engine::LogSink& log, int& exitCode) {
    if (!path) {
        return std::vector<ScriptCommand>{};
    }
    const ScriptText text = readScript(*path);
    if (!text.problem.empty()) {
        log.diagnostic("pelk-tovin: cannot read script \"" + engine::text::escapeBytes(*path) +
                       "\": " + text.problem);
        exitCode = kExitUsage;
        return std::nullopt;
    }
    ParsedScript script = parseScript(text.text);
    if (!script.errors.empty()) {
        const std::string name = *path == "-" ? "<stdin>" : *path;
        for (const ScriptError& error : script.errors) {
            log.diagnostic(formatScriptError(name, error));
        }
        if (script.unreportedErrors > 0) {
            log.diagnostic(engine::text::escapeBytes(name) + ": ... and " +
                           std::to_string(script.unreportedErrors) + " more bad lines");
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
        if (exit->help) {
            std::string resources = describeResources(findResources());
            resources.front() =
                static_cast<char>(std::toupper(static_cast<unsigned char>(resources.front())));
            std::fputs(("\n" + resources + "\n").c_str(), stdout);
        }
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
    // Asked once: the pack and the examples are both found from the program's own folder.
    const std::optional<std::filesystem::path> ownFolder = programFolder();
    const ResourceSearch resources = findResources(std::getenv(kResourcesVariable), ownFolder);
    if (!resources.folder) {
        // One line for the whole folder, rather than one for every file the game then asks for.
        log.diagnostic("pelk-tovin: " + describeResources(resources) +
                       "; playing on with placeholder pictures and no sound");
    }
    ShellContext context{.entry = entry,
                         .resourceFolder = resources.folder.value_or(std::filesystem::path()),
                         .log = &log,
                         .storeRanges = storeRanges,
                         .headlessExample = {},
                         .endsTheProcess = true};
    if (options.headless) {
        return runHeadless(options, *script, context);
    }
    // Only a window that cannot open names the example, so only a launch that wants a window looks for it.
    std::error_code noCurrentFolder;
    context.headlessExample = headlessExampleCommand(argc > 0 ? argv[0] : "", exampleFolders(ownFolder),
                                                     std::filesystem::current_path(noCurrentFolder));
    return runDesktop(options, context);
}

} // namespace shell
