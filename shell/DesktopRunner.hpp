#pragma once

#include "shell/CommandLine.hpp"
#include "shell/Launch.hpp"

namespace shell {

// Plays the game in a resizable window (or desktop fullscreen) that keeps the visible size letterboxed.
// Mouse and touch input become engine touches; minimising or leaving the window sends the game to the
// background, coming back brings it to the foreground. The wall clock is read here only, and turned into
// fixed engine steps of 1/60 s. Returns when the window is closed; 1 when no display is available (the
// message then says how to play headless instead).
[[nodiscard]] int runDesktop(const ShellOptions& options, const ShellContext& context);

} // namespace shell
