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

// Where log lines go while no engine exists (the launch entry runs before the engine is made).
void setLogSinkWithoutEngine(LogSink* sink);

} // namespace engine
