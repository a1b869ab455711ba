// The frame of a level scene: its update alone, and the whole frame (update and draw in SDL's software
// renderer) beside plain SDL making the very same drawing calls. Everything runs on the real resource
// pack, so the particle effects are the levels' own.

#include "bench/BenchSupport.hpp"
#include "engine/core/Engine.hpp"
#include "tests/evidence/harness/SdlGame.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::pixelsOf;
using bench::secondsSince;

constexpr double kWarmUpSeconds = 0.5;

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
// One fixed level, so that the figure means the same level in every run (the slowest of ten varied with
// the machine's load): level 8, whose 150 particles are the most of any level (level 7 has two systems
// of 40, level 1 one of 60, the rest none).
constexpr int kMostParticlesLevel = 8;
BENCHMARK(levelUpdate)->Arg(kMostParticlesLevel)->Unit(benchmark::kMicrosecond);

// Pairs of one frame each, the level that draws the most running at W x H: the engine's whole frame
// (update, scene walk, drawing), its SDL calls kept as it makes them, then at once plain SDL making those
// very calls again (the same pictures, copies at their own size made ahead included) with nothing of the
// engine. An iteration is a pair; its time is the engine's frame. `engine_ms` and `raw_ms` are the
// medians of the two sides, `ratio` the median of the pairs' ratios (engine / raw), `ratio_p90` their 90th
// percentile. Keeping the calls costs the engine's side a little; it is left in.
void levelFrameEngineVsRawSdl(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    evidence::SdlGame game(evidence::builtResourceFolder(), evidence::allLevelsOpen(),
                           {static_cast<float>(width), static_cast<float>(height)});
    if (!bench::gameStarted(state, game)) {
        return;
    }
    const int level = bench::busiestLevel(game);
    SDL_Renderer* renderer = game.target().renderer();
    bench::SdlCallLog log;
    game.setDrawing(true);
    // Frames enough for the copies made ahead to exist before any is timed.
    game.advance(kWarmUpSeconds);
    game.renderer().setCallObserver(&log);
    std::vector<std::uint8_t> frameDrawn;
    std::vector<double> engine;
    std::vector<double> raw;
    std::vector<double> ratios;
    long frames = 0;
    std::size_t draws = 0;
    bool checked = false;
    for (auto _ : state) {
        log.forget();
        const auto start = Clock::now();
        game.advance(bench::kFrame);
        const double engineSeconds = secondsSince(start);
        if (!checked) {
            state.PauseTiming();
            frameDrawn = pixelsOf(game.target().surface());
            state.ResumeTiming();
        }
        const auto replayStart = Clock::now();
        log.replay(renderer);
        const double rawSeconds = secondsSince(replayStart);
        if (!checked) {
            // The raw side must draw the engine's very frame, or the two are not compared like with like.
            checked = true;
            if (pixelsOf(game.target().surface()) != frameDrawn) {
                state.SkipWithError("plain SDL's replay does not draw the engine's frame");
                break;
            }
        }
        state.SetIterationTime(engineSeconds);
        engine.push_back(engineSeconds * 1000.0);
        raw.push_back(rawSeconds * 1000.0);
        ratios.push_back(engineSeconds / rawSeconds);
        draws = std::max(draws, log.drawCalls());
        if (++frames % bench::kFramesOfPlay == 0) {
            state.PauseTiming();
            game.setDrawing(false);
            bench::startLevel(game, level);
            game.setDrawing(true);
            state.ResumeTiming();
        }
    }
    game.renderer().setCallObserver(nullptr);
    state.counters["engine_ms"] = bench::median(engine);
    state.counters["raw_ms"] = bench::median(raw);
    // The median sorted the ratios.
    state.counters["ratio"] = bench::median(ratios);
    state.counters["ratio_p90"] = ratios.empty() ? 0.0 : ratios[ratios.size() * 9 / 10];
    state.SetLabel("level " + std::to_string(level) + ", up to " + std::to_string(draws) + " drawing calls");
}
// Ten seconds of play at 1024 x 768, five at 2048 x 1536.
BENCHMARK(levelFrameEngineVsRawSdl)
    ->Args({1024, 768})
    ->Iterations(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(levelFrameEngineVsRawSdl)
    ->Args({2048, 1536})
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
