#pragma once

#include "shell/Launch.hpp"

namespace shell {

// The whole program: reads the command line, then plays in a window or replays a script headless.
// Returns the exit status (0 done, 1 failure while running, 2 bad command line or script).
[[nodiscard]] int runShell(int argc, char** argv, LaunchEntry entry);

} // namespace shell
