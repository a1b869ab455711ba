// The game's own memory over a thousand scene changes on the real SDL back end, off screen: the rounds of
// the scene-change evidence run (level select, a level, restart, level menu, the level again, completion
// and next, home) through every level in turn. Frames tick without drawing, except the first frame after
// each change, which decodes what the new scene shows, as a player's first look would. `anon_mb_at_100`
// and `anon_mb_at_end` are the anonymous resident memory (RssAnon) after change 100, once every picture
// cache has been filled, and after the last change; `anon_mb_peak` the largest after any change. Flat
// means the last is no higher than the one at change 100.

#include "bench/BenchSupport.hpp"
#include "tests/evidence/ScreenTour.hpp"
#include "tests/evidence/harness/MemoryGame.hpp"
#include "tests/evidence/harness/SdlGame.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

constexpr int kSceneChanges = 1000;
constexpr int kWarmChanges = 100;
constexpr int kLevels = 10;

void sceneChangeMemory(benchmark::State& state) {
    double atWarm = 0.0;
    double peak = 0.0;
    double atEnd = 0.0;
    int changes = 0;
    for (auto _ : state) {
        evidence::SdlGame game(evidence::builtResourceFolder(), evidence::allLevelsOpen());
        if (!bench::gameStarted(state, game)) {
            return;
        }
        game.setDrawing(false);
        const auto change = [&](const std::function<void()>& step) {
            step();
            game.drawFrame();
            ++changes;
            const double anon = bench::statusMegabytes("RssAnon");
            peak = std::max(peak, anon);
            atWarm = changes == kWarmChanges ? anon : atWarm;
            atEnd = anon;
        };
        while (changes < kSceneChanges) {
            for (int level = 1; level <= kLevels && changes < kSceneChanges; ++level) {
                evidence::changeScenesThrough(game, level, change);
                game.log().clear();
            }
        }
    }
    state.counters["changes"] = changes;
    state.counters["anon_mb_at_100"] = atWarm;
    state.counters["anon_mb_at_end"] = atEnd;
    state.counters["anon_mb_peak"] = peak;
}

} // namespace

BENCHMARK(sceneChangeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
