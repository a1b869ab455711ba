#pragma once

// The built program run as a child process, the way a player's shell runs it: in a folder of the test's,
// with its standard output and error in files there, so a test reads what a person would see and can
// signal it as a terminal would.

#include "tests/support/FileBytes.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace test_support {

class ChildProgram {
public:
    struct Ending {
        // Ended by exit (with `code`) or by a signal (`signal`).
        bool exited = false;
        int code = -1;
        int signal = 0;
    };

    ChildProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const std::filesystem::path& folder)
        : m_out(folder / "stdout.txt")
        , m_err(folder / "stderr.txt") {
        std::vector<std::string> words{program.string()};
        words.insert(words.end(), arguments.begin(), arguments.end());
        m_pid = ::fork();
        if (m_pid == 0) {
            std::vector<char*> argv;
            for (std::string& word : words) {
                argv.push_back(word.data());
            }
            argv.push_back(nullptr);
            const int out = ::open(m_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = ::open(m_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || err < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0 ||
                ::chdir(folder.c_str()) != 0) {
                ::_exit(kCannotStart);
            }
            // As a shell starts a job in the foreground: the signals a terminal sends reach it, whatever
            // the test runner ignores or blocks.
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(kCannotStart);
        }
    }
    ~ChildProgram() {
        if (m_pid > 0 && !m_ending) {
            ::kill(m_pid, SIGKILL);
            wait();
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    [[nodiscard]] bool started() const { return m_pid > 0; }

    // Waits until the standard output holds `text`, or the program has ended; true when it holds it.
    bool waitForOutput(std::string_view text) {
        while (readFile(m_out).find(text) == std::string::npos) {
            if (ended()) {
                return readFile(m_out).find(text) != std::string::npos;
            }
            ::usleep(kPollMicroseconds);
        }
        return true;
    }

    // Waits until the program waits in the system call `number` (SYS_openat, ...), as /proc shows it;
    // false when it ends first or /proc cannot tell.
    bool waitUntilBlockedIn(long number) {
        const std::filesystem::path state = "/proc/" + std::to_string(m_pid) + "/syscall";
        for (;;) {
            const std::string now = readFile(state);
            if (now.empty() || ended()) {
                return false;
            }
            // "running", or the call's number and its arguments.
            if (now.starts_with(std::to_string(number) + " ")) {
                return true;
            }
            ::usleep(kPollMicroseconds);
        }
    }

    void signal(int number) const { ::kill(m_pid, number); }

    Ending wait() {
        if (!m_ending) {
            int status = 0;
            while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
            }
            record(status);
        }
        return *m_ending;
    }

    [[nodiscard]] std::string out() const { return readFile(m_out); }
    [[nodiscard]] std::string err() const { return readFile(m_err); }

    static constexpr int kCannotStart = 127;

private:
    static constexpr useconds_t kPollMicroseconds = 2000;

    bool ended() {
        if (m_ending) {
            return true;
        }
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) != m_pid) {
            return false;
        }
        record(status);
        return true;
    }

    void record(int status) {
        Ending ending;
        ending.exited = WIFEXITED(status);
        ending.code = ending.exited ? WEXITSTATUS(status) : -1;
        ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        m_ending = ending;
    }

    std::filesystem::path m_out;
    std::filesystem::path m_err;
    pid_t m_pid = -1;
    std::optional<Ending> m_ending;
};

} // namespace test_support
