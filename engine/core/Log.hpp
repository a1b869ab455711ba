#pragma once

#include "engine/services/LogSink.hpp"

namespace engine {

// The engine's log call: a printf-style line of the game's own log.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The Android-style log call (priority and tag), as the launch entry uses it.
void androidLog(LogPriority priority, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
// A line for people (missing files, bad input); never part of the game's log.
void diagnostic(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Each goes to the running game's log (RunningGame::log()), or to standard output (standard error for a
// diagnostic) when there is none.

} // namespace engine
