#include "engine/backends/desktop/ConsoleLog.hpp"

#include <string>

namespace engine::desktop {

namespace {

// One write of the finished line under the stream's lock, so that lines from two threads never mix.
void writeLine(std::FILE* stream, const std::string& line) {
    flockfile(stream);
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
    funlockfile(stream);
}

} // namespace

ConsoleLog::ConsoleLog(std::FILE* out, std::FILE* err)
    : m_out(out)
    , m_err(err) {}

void ConsoleLog::gameLine(std::string_view line) {
    std::string text(line);
    text += '\n';
    writeLine(m_out, text);
}

void ConsoleLog::androidLine(LogPriority priority, std::string_view tag, std::string_view line) {
    std::string text = androidLineText(priority, tag, line);
    text += '\n';
    writeLine(m_out, text);
}

void ConsoleLog::diagnostic(std::string_view line) {
    std::string text(line);
    text += '\n';
    writeLine(m_err, text);
}

} // namespace engine::desktop
