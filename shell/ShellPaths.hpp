#pragma once

#include "engine/services/LogSink.hpp"

#include <filesystem>

namespace shell {

// The game's resource folder: "resources" beside the executable.
[[nodiscard]] std::filesystem::path resourceFolder();

// Where progress is kept unless --store says otherwise: "progress.store" in SDL's per-user data folder
// for the game (under XDG_DATA_HOME). Without one, the current directory, said once on the log.
[[nodiscard]] std::filesystem::path defaultStorePath(engine::LogSink& log);

} // namespace shell
