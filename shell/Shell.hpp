#pragma once

#include "shell/Launch.hpp"

#include <span>

namespace shell {

// The whole program: reads the command line, then plays in a window or replays a script headless.
// `storeRanges` are the game's bounds of its saved integers. Returns the exit status (0 done, 1 failure
// while running, 2 bad command line or script).
[[nodiscard]] int runShell(int argc, char** argv, LaunchEntry entry,
                           std::span<const engine::StoredIntRange> storeRanges = {});

} // namespace shell
