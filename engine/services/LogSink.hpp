#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

// The letter logcat shows for a priority: "D/main: text".
[[nodiscard]] constexpr char priorityLetter(LogPriority priority) {
    switch (priority) {
    case LogPriority::Verbose:
        return 'V';
    case LogPriority::Debug:
        return 'D';
    case LogPriority::Info:
        return 'I';
    case LogPriority::Warn:
        return 'W';
    case LogPriority::Error:
        return 'E';
    }
    return '?';
}

// An Android-style line as logcat shows it, priority letter, tag and text: "D/main: text".
[[nodiscard]] inline std::string androidLineText(LogPriority priority, std::string_view tag,
                                                 std::string_view line) {
    std::string text(1, priorityLetter(priority));
    text += '/';
    text += tag;
    text += ": ";
    text += line;
    return text;
}

// Where log lines go. The game's own lines (the engine's log call and the Android-style log) are part of
// its observable behaviour; diagnostics (missing files, bad input) are for people.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void gameLine(std::string_view line) = 0;
    virtual void androidLine(LogPriority priority, std::string_view tag, std::string_view line) = 0;
    virtual void diagnostic(std::string_view line) = 0;
};

} // namespace engine
