// Building a level's scene: with its pictures already in the resource cache (a revisit), and cold, with
// every idle picture dropped first so that each one is read and decoded again from the pack.

#include "bench/BenchSupport.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "game/level/level_scenes.hpp"
#include "tests/evidence/harness/SdlGame.hpp"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// One build: the scene is made, then released by the frame that frees what nobody took.
void buildOnce(evidence::SdlGame& game, int level) {
    engine::Scene* scene = create_level_scene(level);
    benchmark::DoNotOptimize(scene);
    game.advance(bench::kFrame);
}

void levelBuild(benchmark::State& state, bool cold) {
    const int level = static_cast<int>(state.range(0));
    evidence::SdlGame game(evidence::builtResourceFolder(), evidence::allLevelsOpen());
    if (!bench::gameStarted(state, game)) {
        return;
    }
    game.setDrawing(false);
    // The first build fills the cache.
    buildOnce(game, level);
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            game.engine().resourceCache().trim();
            state.ResumeTiming();
        }
        buildOnce(game, level);
    }
    state.SetLabel("level " + std::to_string(level));
}

void levelBuildCached(benchmark::State& state) {
    levelBuild(state, false);
}
void levelBuildCold(benchmark::State& state) {
    levelBuild(state, true);
}
BENCHMARK(levelBuildCached)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(levelBuildCold)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
