#include "shell/ShellPaths.hpp"

#include "engine/core/Text.hpp"
#include "engine/pack/PackNames.hpp"

#include <SDL.h>
#include <cstdlib>
#include <string>
#include <system_error>

#if !defined(PELK_TOVIN_INSTALLED_RESOURCES) || !defined(PELK_TOVIN_PACKAGED_RESOURCES) ||                   \
    !defined(PELK_TOVIN_INSTALLED_EXAMPLES) || !defined(PELK_TOVIN_SOURCE_EXAMPLES)
#error                                                                                                       \
    "The build names the installed pack and examples relative to the installed program, and the source tree's examples relative to the built one"
#endif

namespace shell {

namespace {

constexpr const char* kOrganisation = "PelkTovin";
constexpr const char* kApplication = "PelkTovin";
constexpr const char* kStoreFile = "progress.store";
// The window's icon, in the icon theme of the share/ folder that holds the resource folder: the menu's own
// icon (tools/respack paints it).
constexpr const char* kWindowIcon = "icons/hicolor/128x128/apps/pelk-tovin.png";
// Debian keeps games' data one folder deeper, in share/games/.
constexpr const char* kGamesDataFolder = "games";
// Where the build writes the pack: beside the program.
constexpr const char* kBuildResources = "resources";
// Where an install puts it, relative to the installed program (from the install's own folder layout), and
// where the Debian package does (the program in games/, its data in share/games/).
constexpr const char* kInstalledResources = PELK_TOVIN_INSTALLED_RESOURCES;
constexpr const char* kPackagedResources = PELK_TOVIN_PACKAGED_RESOURCES;
constexpr const char* kInstalledExamples = PELK_TOVIN_INSTALLED_EXAMPLES;
constexpr const char* kSourceExamples = PELK_TOVIN_SOURCE_EXAMPLES;

bool holdsPack(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_regular_file(folder / engine::pack::kPackStamp, error);
}

// Absolute and without "..", so that what --help and the messages show is the folder itself.
std::filesystem::path plain(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    return (error ? folder : absolute).lexically_normal();
}

// The folder may come from the environment: no byte of it reaches the terminal as a control.
std::string quoted(const std::filesystem::path& folder) {
    // Appended rather than added to a literal: GCC 12 warns falsely (-Wrestrict) on "x" + string at -O3.
    std::string text = "\"";
    text += engine::text::escapeBytes(folder.string());
    text += '"';
    return text;
}

// One word of a shell command line: as it is when the shell would take it so, else in single quotes.
std::string shellWord(std::string_view text) {
    const bool plainWord =
        !text.empty() && text.find_first_not_of("abcdefghijklmnopqrstuvwxyz"
                                                "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                "0123456789_-+.,/:=@%") == std::string_view::npos;
    if (plainWord) {
        return std::string(text);
    }
    std::string word = "'";
    for (const char c : text) {
        word += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return word + "'";
}

std::string eitherOf(const std::vector<std::filesystem::path>& folders) {
    std::string text;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == folders.size() ? " or " : ", ") + quoted(folders[i]);
    }
    return text;
}

} // namespace

ResourceSearch findResources(const char* environment,
                             const std::optional<std::filesystem::path>& programFolder) {
    ResourceSearch search;
    if (environment != nullptr && *environment != '\0') {
        search.fromEnvironment = true;
        search.searched.push_back(plain(environment));
    } else if (programFolder) {
        search.searched.push_back(plain(*programFolder / kBuildResources));
        search.searched.push_back(plain(*programFolder / kInstalledResources));
        search.searched.push_back(plain(*programFolder / kPackagedResources));
    }
    for (const std::filesystem::path& folder : search.searched) {
        if (holdsPack(folder)) {
            search.folder = folder;
            break;
        }
    }
    return search;
}

std::optional<std::filesystem::path> programFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr) {
        return std::nullopt;
    }
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

ResourceSearch findResources() {
    return findResources(std::getenv(kResourcesVariable), programFolder());
}

std::vector<std::filesystem::path> exampleFolders(const std::optional<std::filesystem::path>& programFolder) {
    if (!programFolder) {
        return {};
    }
    return {plain(*programFolder / kInstalledExamples), plain(*programFolder / kSourceExamples)};
}

std::string headlessExampleCommand(std::string_view invokedAs,
                                   const std::vector<std::filesystem::path>& folders,
                                   const std::filesystem::path& currentFolder) {
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path example = plain(folder / kHeadlessExample);
        std::error_code error;
        if (!std::filesystem::is_regular_file(example, error)) {
            continue;
        }
        const std::filesystem::path relative = example.lexically_relative(plain(currentFolder));
        const bool inside = !relative.empty() && *relative.begin() != "..";
        return shellWord(invokedAs.empty() ? "pelk-tovin" : invokedAs) + " --headless --script " +
               shellWord((inside ? relative : example).string());
    }
    return {};
}

std::string describeResources(const ResourceSearch& search) {
    const std::string variable = kResourcesVariable;
    if (search.folder) {
        return "resource folder: " + quoted(*search.folder) +
               (search.fromEnvironment ? " (from " + variable + ")" : "");
    }
    if (search.searched.empty()) {
        return "no resource pack (the program's own folder is unknown); set " + variable +
               " to the folder of the resource pack";
    }
    const std::string where = "no resource pack (a folder with " + std::string(engine::pack::kPackStamp) +
                              ") in " + eitherOf(search.searched);
    return search.fromEnvironment ? where + ", named by " + variable
                                  : where + "; set " + variable + " to the folder that holds it";
}

std::filesystem::path windowIconPath(const std::filesystem::path& resourceFolder) {
    if (resourceFolder.empty()) {
        return {};
    }
    std::filesystem::path share = resourceFolder.lexically_normal().parent_path();
    if (share.filename() == kGamesDataFolder) {
        share = share.parent_path();
    }
    return share / kWindowIcon;
}

std::filesystem::path defaultStorePath(engine::LogSink& log) {
    char* pref = SDL_GetPrefPath(kOrganisation, kApplication);
    if (pref == nullptr) {
        log.diagnostic(std::string("store: no per-user data folder (") + SDL_GetError() +
                       "); keeping progress in ./" + kStoreFile);
        return std::filesystem::path(kStoreFile);
    }
    std::filesystem::path path = std::filesystem::path(pref) / kStoreFile;
    SDL_free(pref);
    return path;
}

} // namespace shell
