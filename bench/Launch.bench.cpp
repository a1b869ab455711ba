// The built program started as a player's shell starts it, timed from outside as a whole process: from
// its spawn (exec, then the dynamic loader mapping its 80-odd libraries) to
//   launchToTitleFrame: the title screen's first frame, seen as the `dump` the script asks for right after
//     it arrives through a pipe (the headless runner runs that frame and does not draw it);
//   headlessWaitZeroQuit: the process's end, for a script of `wait 0` and `quit`: start-up, the title
//     screen built, and the whole exit (the store saved, the sound device let go).
// Both run with sound (SDL's dummy driver, as headless always does) and a store file of their own.

#include "bench/BenchSupport.hpp"
#include "tests/support/TempFolder.hpp"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first frame of the title screen, then its scene into the pipe.
constexpr const char* kTitleFrameScript = "wait 0.0167\ndump title.pipe\nquit\n";
constexpr const char* kWaitZeroScript = "wait 0\nquit\n";
constexpr int kDumpWaitMilliseconds = 10000;

const std::vector<std::string> kArguments = {"--headless", "--script", "play.txt", "--store",
                                             "progress.store"};

void launchToTitleFrame(benchmark::State& state) {
    const test_support::TempFolder folder;
    std::ofstream(folder / "play.txt") << kTitleFrameScript;
    const std::filesystem::path pipe = folder / "title.pipe";
    if (::mkfifo(pipe.c_str(), 0600) != 0) {
        state.SkipWithError("cannot make a pipe");
        return;
    }
    for (auto _ : state) {
        bench::ProgramRun run(kArguments, folder.path());
        // Open at once, then the first bytes of the dump are waited for (a program that fails never
        // writes them: the wait has a bound).
        const int in = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        pollfd ready{in, POLLIN, 0};
        char bytes[4096];
        const bool dumped = in >= 0 && ::poll(&ready, 1, kDumpWaitMilliseconds) == 1 &&
                            (ready.revents & POLLIN) != 0 && ::read(in, bytes, sizeof bytes) > 0;
        const double seconds = run.secondsSinceStart();
        if (in >= 0) {
            ::close(in);
        }
        if (!run.wait() || !dumped) {
            state.SkipWithError("the program did not start, dump or end well");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(launchToTitleFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void headlessWaitZeroQuit(benchmark::State& state) {
    const test_support::TempFolder folder;
    std::ofstream(folder / "play.txt") << kWaitZeroScript;
    for (auto _ : state) {
        bench::ProgramRun run(kArguments, folder.path());
        if (!run.wait()) {
            state.SkipWithError("the program did not start or end well");
            return;
        }
        state.SetIterationTime(run.seconds());
    }
}
BENCHMARK(headlessWaitZeroQuit)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
