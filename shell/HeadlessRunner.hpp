#pragma once

#include "shell/CommandLine.hpp"
#include "shell/Launch.hpp"
#include "shell/Script.hpp"

#include <vector>

namespace shell {

// Plays the game without a display: SDL's software renderer draws into an off-screen picture of the
// visible size, the clock steps exactly 1/60 s per frame as fast as it can (it never sleeps), and the
// script supplies the input. `wait S` runs round(S * 60) frames; `tap` is a touch down and up between two
// frames; `screenshot` writes the last drawn frame as PNG; `dump` writes the running scene as JSON.
// The game's log lines go to the log's game stream only; everything for people goes to its diagnostics.
// A file that cannot be written is reported with the reason and not left in part. SIGINT and SIGTERM end
// the run at the next frame the way its end would, also while a screenshot or a dump waits on a FIFO or a
// pipe (which it then gives up).
// Returns 0 at the script's end or `quit`, 1 when something could not be done (the script still runs on),
// 128 + the signal's number (130, 143) when a signal ended it.
[[nodiscard]] int runHeadless(const ShellOptions& options, const std::vector<ScriptCommand>& script,
                              const ShellContext& context);

} // namespace shell
