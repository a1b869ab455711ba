#pragma once

// The engine's one clock moves in frames of 1/60 s: the headless runner and the tests step it by exactly
// one frame, and the desktop window turns the wall-clock time between two pictures into whole frames.

namespace engine {

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

} // namespace engine
