// The frame of a level scene: its update alone, and update plus draw in SDL's software renderer at two
// sizes beside plain SDL drawing the very same pictures in the same run. Everything runs on the real
// resource pack, so the particle effects are the levels' own.

#include "bench/BenchSupport.hpp"
#include "engine/core/Engine.hpp"
#include "tests/evidence/harness/SdlGame.hpp"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// The per-frame update of a level's scene (actions, timers, particles), nothing drawn.
void levelUpdate(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    evidence::SdlGame game(evidence::builtResourceFolder(), evidence::allLevelsOpen());
    if (!bench::gameStarted(state, game)) {
        return;
    }
    game.setDrawing(false);
    bench::startLevel(game, level);
    long frames = 0;
    for (auto _ : state) {
        game.advance(bench::kFrame);
        if (++frames % bench::kFramesOfPlay == 0) {
            state.PauseTiming();
            bench::startLevel(game, level);
            state.ResumeTiming();
        }
    }
    state.SetLabel("level " + std::to_string(level));
}
BENCHMARK(levelUpdate)->DenseRange(1, 10)->Unit(benchmark::kMicrosecond);

// The game at a size with the level that draws the most running for kIntoLevel, nothing drawn yet.
struct DrawnLevel {
    DrawnLevel(int width, int height)
        : game(evidence::builtResourceFolder(), evidence::allLevelsOpen(),
               {static_cast<float>(width), static_cast<float>(height)}) {
        if (game.ok()) {
            game.setDrawing(false);
            level = bench::busiestLevel(game);
        }
    }
    evidence::SdlGame game;
    int level = 0;
};

// Update plus draw of that level through the engine.
void levelFrameEngine(benchmark::State& state) {
    DrawnLevel drawn(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!bench::gameStarted(state, drawn.game)) {
        return;
    }
    drawn.game.setDrawing(true);
    long frames = 0;
    for (auto _ : state) {
        drawn.game.advance(bench::kFrame);
        if (++frames % bench::kFramesOfPlay == 0) {
            state.PauseTiming();
            drawn.game.setDrawing(false);
            bench::startLevel(drawn.game, drawn.level);
            drawn.game.setDrawing(true);
            state.ResumeTiming();
        }
    }
    state.SetLabel("level " + std::to_string(drawn.level));
}

// The same frame's pictures and particles drawn by plain SDL calls, with nothing of the engine.
void levelFrameRawSdl(benchmark::State& state) {
    DrawnLevel drawn(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!bench::gameStarted(state, drawn.game)) {
        return;
    }
    SDL_Renderer* renderer = drawn.game.target().renderer();
    SDL_Texture* softDot = bench::makeSoftDot(renderer);
    bench::DrawRecorder recorder(drawn.game.renderer(), drawn.game.provider().textures(), softDot);
    drawn.game.engine().setRenderer(&recorder);
    drawn.game.advance(bench::kFrame);
    drawn.game.setDrawing(false);
    const std::vector<bench::RawDraw> draws = recorder.draws();
    for (auto _ : state) {
        bench::replay(renderer, draws);
    }
    SDL_DestroyTexture(softDot);
    state.SetLabel("level " + std::to_string(drawn.level) + ", " + std::to_string(draws.size()) + " draws");
}

BENCHMARK(levelFrameEngine)->Args({1024, 768})->Args({2048, 1536})->Unit(benchmark::kMillisecond);
BENCHMARK(levelFrameRawSdl)->Args({1024, 768})->Args({2048, 1536})->Unit(benchmark::kMillisecond);

} // namespace
