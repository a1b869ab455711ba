// How fast the game plays without a display: simulated seconds per real second with a level running, on
// the engine's in-memory driver (nothing drawn, pictures and particle files made up: the speed of the
// unit tests and the monkey) and on the SDL back end as the --headless runner uses it (every frame drawn by
// the software renderer from the real pack).

#include "bench/BenchSupport.hpp"
#include "engine/core/Director.hpp"
#include "game/level/level_scenes.hpp"
#include "tests/evidence/harness/MemoryGame.hpp"
#include "tests/evidence/harness/Player.hpp"
#include "tests/evidence/harness/SdlGame.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFramesPerIteration = 60;
// A player starts the level again now and then; a level left to run out would be measured on its
// game-over panel instead.
constexpr long kSecondsPerVisit = bench::kFramesOfPlay / kFramesPerIteration;

// Plays `level` one simulated second per iteration, starting it again every kSecondsPerVisit, and
// reports simulated seconds per real second.
void playLevel(benchmark::State& state, evidence::Player& player, int level) {
    long seconds = 0;
    for (auto _ : state) {
        if (seconds++ % kSecondsPerVisit == 0) {
            player.director().replaceScene(game::createLevelScene(level));
        }
        player.advance(1.0);
    }
    state.counters["simulated_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The SDL back end's busiest level, found while no other engine exists.
int busiestLevel() {
    evidence::SdlGame probe(evidence::builtResourceFolder(), evidence::allLevelsOpen());
    return probe.ok() ? bench::busiestLevel(probe) : 1;
}

void headlessDriverPlaySpeed(benchmark::State& state) {
    const int level = busiestLevel();
    evidence::MemoryGame game(evidence::allLevelsOpen());
    playLevel(state, game, level);
}
BENCHMARK(headlessDriverPlaySpeed)->Unit(benchmark::kMillisecond);

void sdlHeadlessPlaySpeed(benchmark::State& state) {
    evidence::SdlGame game(evidence::builtResourceFolder(), evidence::allLevelsOpen());
    if (!bench::gameStarted(state, game)) {
        return;
    }
    const int level = bench::busiestLevel(game);
    game.setDrawing(true);
    playLevel(state, game, level);
}
BENCHMARK(sdlHeadlessPlaySpeed)->Unit(benchmark::kMillisecond);

} // namespace
