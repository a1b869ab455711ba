/*
 * Formats printf-style calls into one line and hands it to the running game's log sink, or to a
 * standard stream when there is no sink. The three public calls share formatLine() and differ in
 * the sink method and the fallback stream they use.
 */
#include "engine/core/Log.hpp"

#include "engine/core/RunningGame.hpp"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace engine {

namespace {

// The attribute tells clang the format comes from the callers, which are checked themselves.
__attribute__((format(printf, 1, 0))) std::string formatLine(const char* format, va_list args) {
    // vsnprintf uses up the va_list it is given, so the measuring pass works on a copy and leaves
    // args for the writing pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A negative length reports a formatting error and zero an empty result; both give an empty
    // line.
    if (length <= 0) {
        return {};
    }
    std::string line(static_cast<std::size_t>(length), '\0');
    // The extra one is room for the terminator, which lands on the string's own closing null:
    // "abc" has size 3 and needs 4.
    std::vsnprintf(line.data(), line.size() + 1, format, args);
    return line;
}

} // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);
    if (LogSink* sink = RunningGame::log()) {
        sink->gameLine(line);
    } else {
        std::fprintf(stdout, "%s\n", line.c_str());
    }
}

void androidLog(LogPriority priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);
    if (LogSink* sink = RunningGame::log()) {
        sink->androidLine(priority, tag, line);
    } else {
        std::fprintf(stdout, "D/%s: %s\n", tag, line.c_str());
    }
}

void diagnostic(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatLine(format, args);
    va_end(args);
    if (LogSink* sink = RunningGame::log()) {
        sink->diagnostic(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

} // namespace engine
