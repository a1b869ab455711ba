// The tap that opens a level, as a player makes it on the level select, to the first frame drawn after it
// (the scene built, the frame drawn, every picture it shows decoded and made a texture), and the slowest
// frame of the next second (a fade shows the new level only from its middle). Every frame is drawn, as in
// the game. The way there runs as fast as it can, but a player looks at the level's page for a second of
// real time before tapping, and that second and the one after the tap are played at 60 frames a second of
// real time: what the game decodes ahead on its loader thread, and makes textures of after the frames it
// shows, gets the time it would get in play, no more.
//   levelOpenFirstOfProcess/L: a new game, title, level select, level L: the first level of a process.
//   levelOpenLaterFirstVisit/L: level 1 played first, back to the level select, then level L for the
//     first time.
//   levelOpenSecondVisit/L: all ten levels visited in turn, back to the level select, then level L again.
//     `tour_hit_rate` is the share of picture requests over the ten-level tour that the resource cache
//     answered; `visit_hit_rate` the same for the second visit's opening.

#include "bench/BenchSupport.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"
#include "game/menus/level_screen.hpp"
#include "tests/evidence/ScreenTour.hpp"
#include "tests/evidence/harness/SdlGame.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using bench::Clock;
using bench::secondsSince;

constexpr double kTitleTime = 4.0;
constexpr int kLevels = 10;
// Played in each level of a tour before going back to the level select.
constexpr double kPlayTime = 2.0;
constexpr int kFramesWatched = 60;
// A second of looking at the level's page.
constexpr int kPageLookFrames = 60;
constexpr std::chrono::microseconds kFramePeriod{16667};

struct Opening {
    double firstFrame = 0.0;
    double slowestFrame = 0.0;
};

// On the level select, showing the level's page: taps its button and times the frames.
Opening tapLevel(evidence::SdlGame& game, int level) {
    evidence::showLevelSelectPage(game, (level - 1) / 2);
    auto* select = dynamic_cast<level_screen*>(game.director().runningScene()->children().front());
    const engine::Vec2 button = select->Level_Button[static_cast<std::size_t>(level - 1)]->position();
    // The page is drawn meanwhile, frame after frame, as the game draws it.
    const auto looking = Clock::now();
    for (int frame = 1; frame <= kPageLookFrames; ++frame) {
        game.drawFrame();
        std::this_thread::sleep_until(looking + frame * kFramePeriod);
    }
    Opening opening;
    const auto tapped = Clock::now();
    game.tap(button);
    game.drawFrame();
    opening.firstFrame = secondsSince(tapped);
    opening.slowestFrame = opening.firstFrame;
    for (int frame = 1; frame < kFramesWatched; ++frame) {
        std::this_thread::sleep_until(tapped + frame * kFramePeriod);
        const auto start = Clock::now();
        game.drawFrame();
        opening.slowestFrame = std::max(opening.slowestFrame, secondsSince(start));
    }
    return opening;
}

std::unique_ptr<evidence::SdlGame> gameOnLevelSelect() {
    auto game =
        std::make_unique<evidence::SdlGame>(evidence::builtResourceFolder(), evidence::allLevelsOpen());
    if (game->ok()) {
        game->advance(kTitleTime);
        evidence::openLevelSelect(*game);
    }
    return game;
}

double hitRate(const engine::ResourceCache& cache, std::size_t hitsBefore, std::size_t missesBefore) {
    const auto hits = static_cast<double>(cache.imageHits() - hitsBefore);
    const auto misses = static_cast<double>(cache.imageMisses() - missesBefore);
    return hits + misses > 0.0 ? hits / (hits + misses) : 0.0;
}

enum class Visit { FirstOfProcess, LaterFirst, Second };

void levelOpen(benchmark::State& state, Visit visit) {
    const int level = static_cast<int>(state.range(0));
    double slowest = 0.0;
    double tourRate = 0.0;
    double visitRate = 0.0;
    for (auto _ : state) {
        const auto game = gameOnLevelSelect();
        if (!bench::gameStarted(state, *game)) {
            return;
        }
        engine::ResourceCache& cache = game->engine().resourceCache();
        if (visit == Visit::LaterFirst) {
            evidence::openLevel(*game, 1);
            evidence::levelMenuFromSettings(*game);
        }
        if (visit == Visit::Second) {
            const std::size_t hits = cache.imageHits();
            const std::size_t misses = cache.imageMisses();
            for (int l = 1; l <= kLevels; ++l) {
                evidence::openLevel(*game, l);
                game->advance(kPlayTime);
                evidence::levelMenuFromSettings(*game);
            }
            tourRate += hitRate(cache, hits, misses);
        }
        const std::size_t hits = cache.imageHits();
        const std::size_t misses = cache.imageMisses();
        const Opening opening = tapLevel(*game, level);
        visitRate += hitRate(cache, hits, misses);
        state.SetIterationTime(opening.firstFrame);
        slowest = std::max(slowest, opening.slowestFrame);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["slowest_frame_ms"] = slowest * 1000.0;
    if (visit == Visit::Second) {
        state.counters["tour_hit_rate"] = tourRate / iterations;
        state.counters["visit_hit_rate"] = visitRate / iterations;
    }
    state.SetLabel("level " + std::to_string(level));
}

void levelOpenFirstOfProcess(benchmark::State& state) {
    levelOpen(state, Visit::FirstOfProcess);
}
void levelOpenLaterFirstVisit(benchmark::State& state) {
    levelOpen(state, Visit::LaterFirst);
}
void levelOpenSecondVisit(benchmark::State& state) {
    levelOpen(state, Visit::Second);
}

} // namespace

// Level 1 opens through a fade, level 4 and 5 at once.
BENCHMARK(levelOpenFirstOfProcess)
    ->Arg(1)
    ->Arg(4)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(levelOpenLaterFirstVisit)->Arg(5)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(levelOpenSecondVisit)->Arg(4)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
