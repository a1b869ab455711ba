#pragma once

#include "engine/services/LogSink.hpp"

#include <cstdio>

namespace engine::desktop {

// The desktop log: the game's lines on one stream (stdout), one per line, flushed at once so that a
// reader of a pipe sees them in order; Android-style lines there too as "D/main: text"; diagnostics on
// the other stream (stderr). Each line reaches its stream in one piece.
class ConsoleLog final : public LogSink {
public:
    explicit ConsoleLog(std::FILE* out = stdout, std::FILE* err = stderr);

    void gameLine(std::string_view line) override;
    void androidLine(LogPriority priority, std::string_view tag, std::string_view line) override;
    void diagnostic(std::string_view line) override;

private:
    std::FILE* m_out;
    std::FILE* m_err;
};

} // namespace engine::desktop
