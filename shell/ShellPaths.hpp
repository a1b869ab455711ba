#pragma once

#include "engine/services/LogSink.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The environment variable that names the resource folder, overriding the places the program looks in.
inline constexpr const char* kResourcesVariable = "PELK_TOVIN_RESOURCES";

// Where the resource pack was looked for and where it was found.
struct ResourceSearch {
    // The folder that holds the pack; nullopt when none of the searched folders does.
    std::optional<std::filesystem::path> folder;
    // The folders it looks in, in order (the first that holds the pack is used).
    std::vector<std::filesystem::path> searched;
    // The folders came from the environment variable, not from the program's own place.
    bool fromEnvironment = false;
};

// Finds the pack. `environment` is the variable's value (null when unset; empty counts as unset): when
// set, its folder alone is searched. Otherwise the build's "resources" beside the program, then the
// installed share folder relative to the program (so a moved prefix still works): share/pelk-tovin beside
// bin/ of an install, then share/games/pelk-tovin beside games/ of the Debian package. The variable only
// selects a folder: resource names stay confined to it (engine/backends/sdl/ResourcePath).
[[nodiscard]] ResourceSearch findResources(const char* environment,
                                           const std::optional<std::filesystem::path>& programFolder);
// The same for this process: its environment and the folder its executable is in.
[[nodiscard]] ResourceSearch findResources();

// The folder this process's executable is in; nullopt when SDL cannot tell.
[[nodiscard]] std::optional<std::filesystem::path> programFolder();

// One line saying which folder the game reads its resources from, or which folders it searched in vain.
[[nodiscard]] std::string describeResources(const ResourceSearch& search);

// The example script named when the game cannot open a window: it plays level 1 to its end.
inline constexpr const char* kHeadlessExample = "play-level-1.txt";

// Where the example scripts may be for a program in `programFolder`, in order: installed beside it (in
// share/doc/pelk-tovin/examples of its prefix), then in the source tree it was built from.
[[nodiscard]] std::vector<std::filesystem::path>
exampleFolders(const std::optional<std::filesystem::path>& programFolder);

// The command that plays the example without a display, as the person can type it where they are: the
// program as it was started (`invokedAs`, argv[0]; a bare name came from PATH and stays bare) and the
// first example found in `folders`, relative to `currentFolder` when inside it. Empty when none is found.
[[nodiscard]] std::string headlessExampleCommand(std::string_view invokedAs,
                                                 const std::vector<std::filesystem::path>& folders,
                                                 const std::filesystem::path& currentFolder);

// The game's desktop icon, shown as its window's icon: in the icon theme's folder beside the resource
// folder (share/icons beside share/pelk-tovin installed and above share/games/pelk-tovin packaged, icons/
// beside resources/ in the build). Empty
// when there is no resource folder.
[[nodiscard]] std::filesystem::path windowIconPath(const std::filesystem::path& resourceFolder);

// Where progress is kept unless --store says otherwise: "progress.store" in SDL's per-user data folder
// for the game (under XDG_DATA_HOME). Without one, the current directory, said once on the log.
[[nodiscard]] std::filesystem::path defaultStorePath(engine::LogSink& log);

} // namespace shell
