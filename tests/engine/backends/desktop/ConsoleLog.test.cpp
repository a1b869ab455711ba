/*
 * Checks which stream each kind of console line lands on, how it is formatted and when it becomes
 * readable. The fixture gives each test its own pair of temporary files, which the log writes to
 * and contentOf rewinds and reads back. The last test puts a pipe in place of the output file.
 */
#include "engine/backends/desktop/ConsoleLog.hpp"

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using engine::LogPriority;
using engine::desktop::ConsoleLog;

namespace {

std::string contentOf(std::FILE* file) {
    std::rewind(file);
    std::string text;
    // c stays an int so that a 0xFF byte is not mistaken for EOF.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text += static_cast<char>(c);
    }
    return text;
}

class ConsoleStreams : public ::testing::Test {
protected:
    void TearDown() override {
        std::fclose(m_out);
        std::fclose(m_err);
    }
    std::FILE* m_out = std::tmpfile();
    std::FILE* m_err = std::tmpfile();
};

TEST_F(ConsoleStreams, GameLinesGoOutAndDiagnosticsGoToTheOtherStream) {
    ConsoleLog log(m_out, m_err);
    log.gameLine("MUSIC 0");
    log.diagnostic("store: something happened");
    log.androidLine(LogPriority::Debug, "main", "launch");
    // An empty line still writes its newline, hence the two in a row in the expected text.
    log.gameLine("");
    log.gameLine("rightcount=1");
    EXPECT_EQ(contentOf(m_out), "MUSIC 0\nD/main: launch\n\nrightcount=1\n");
    EXPECT_EQ(contentOf(m_err), "store: something happened\n");
}

TEST_F(ConsoleStreams, AndroidLinesShowThePriorityLetterAndTag) {
    ConsoleLog log(m_out, m_err);
    const std::pair<LogPriority, const char*> cases[] = {{LogPriority::Verbose, "V/tag: text\n"},
                                                         {LogPriority::Debug, "D/tag: text\n"},
                                                         {LogPriority::Info, "I/tag: text\n"},
                                                         {LogPriority::Warn, "W/tag: text\n"},
                                                         {LogPriority::Error, "E/tag: text\n"}};
    std::string expected;
    for (const auto& [priority, line] : cases) {
        log.androidLine(priority, "tag", "text");
        expected += line;
    }
    EXPECT_EQ(contentOf(m_out), expected);
    EXPECT_EQ(contentOf(m_err), "");
}

// Each line is flushed as it is written, so a reader (a pipe, the script runner's caller) never waits for
// a buffer to fill and a crash loses no finished line.
TEST_F(ConsoleStreams, EveryLineIsOnTheStreamAtOnce) {
    std::array<int, 2> fds{};
    ASSERT_EQ(::pipe(fds.data()), 0);
    // A line left in a buffer then reads as nothing instead of blocking the test.
    ASSERT_EQ(::fcntl(fds[0], F_SETFL, O_NONBLOCK), 0);
    std::FILE* pipeOut = ::fdopen(fds[1], "w");
    ASSERT_NE(pipeOut, nullptr);
    ConsoleLog log(pipeOut, m_err);
    log.gameLine("first");
    std::array<char, 16> buffer{};
    // This read has to come before fclose, which would itself flush the buffer and hide a missing
    // flush.
    const ssize_t got = ::read(fds[0], buffer.data(), buffer.size());
    // read returns -1 when the pipe is empty; the guard makes that a length of 0 instead of a huge
    // size_t.
    EXPECT_EQ(std::string(buffer.data(), static_cast<std::size_t>(got > 0 ? got : 0)), "first\n");
    // This also closes fds[1], which the stream took over in fdopen, so only the read end remains.
    std::fclose(pipeOut);
    ::close(fds[0]);
}

} // namespace
