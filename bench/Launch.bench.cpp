// From nothing to the first drawn frame of the title screen: SDL and its libraries started, the
// off-screen picture made, the launch entry and launch handler run, the title screen built and drawn.

#include "bench/BenchSupport.hpp"
#include "tests/evidence/harness/SdlGame.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

void launchToTitleFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto game = std::make_unique<evidence::SdlGame>(evidence::builtResourceFolder());
        if (!bench::gameStarted(state, *game)) {
            return;
        }
        game->drawFrame();
        const auto end = std::chrono::steady_clock::now();
        // The shutdown is not part of a launch.
        game.reset();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(launchToTitleFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
