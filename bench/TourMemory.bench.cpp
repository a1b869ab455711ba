// The game's own memory over a tour of the ten levels: title, level select, each level played in turn,
// then level 4 again, in a window with the shell's accelerated renderer (under Xvfb, Mesa's software GL:
// the textures live in the process). `anon_peak_mb` is the largest anonymous resident memory of the
// process (RssAnon) sampled after every frame, scene changes and their transitions included, so that a
// picture held twice for a moment shows: the game's own memory as opposed to the libraries' mapped code;
// `anon_after_screens_mb` the largest of the samples taken after each screen only (how it was read before);
// `rss_peak_mb` the whole resident peak (VmHWM). Needs a display: xvfb-run -s "-screen 0
// 1280x1024x24" build/bench/bench/benchmarks --benchmark_filter=tourMemory

#include "bench/BenchSupport.hpp"
#include "engine/core/Engine.hpp"
#include "tests/evidence/ScreenTour.hpp"
#include "tests/evidence/harness/SdlGame.hpp"

#include <SDL.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

namespace {

constexpr double kTitleTime = 4.0;
constexpr int kLevels = 10;
constexpr double kPlayTime = 2.0;
constexpr int kSecondVisit = 4;

void tourMemory(benchmark::State& state) {
    const auto output = static_cast<evidence::Output>(state.range(0));
    if (output == evidence::Output::Window && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display (run it under xvfb-run)");
        return;
    }
    double anonPeak = 0.0;
    double anonAfterScreens = 0.0;
    for (auto _ : state) {
        evidence::SdlGame game(evidence::builtResourceFolder(), evidence::allLevelsOpen(), {1024, 768},
                               output);
        if (!bench::gameStarted(state, game)) {
            return;
        }
        // With no display behind DISPLAY, SDL falls back to a stand-in driver that no player sees.
        const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
        if (output == evidence::Output::Window && driver != "x11" && driver != "wayland") {
            state.SkipWithError(
                ("no display to open a window on (SDL's video driver is \"" + driver + "\")").c_str());
            return;
        }
        game.setFrameObserver([&] { anonPeak = std::max(anonPeak, bench::statusMegabytes("RssAnon")); });
        const auto note = [&] {
            anonAfterScreens = std::max(anonAfterScreens, bench::statusMegabytes("RssAnon"));
        };
        game.advance(kTitleTime);
        note();
        evidence::openLevelSelect(game);
        for (int level = 1; level <= kLevels; ++level) {
            evidence::openLevel(game, level);
            game.advance(kPlayTime);
            note();
            evidence::levelMenuFromSettings(game);
            note();
        }
        evidence::openLevel(game, kSecondVisit);
        note();
        game.setFrameObserver({});
    }
    state.counters["anon_peak_mb"] = std::max(anonPeak, anonAfterScreens);
    state.counters["anon_after_screens_mb"] = anonAfterScreens;
    state.counters["rss_peak_mb"] = bench::statusMegabytes("VmHWM");
    state.SetLabel(output == evidence::Output::Window ? "window" : "off-screen");
}

} // namespace

BENCHMARK(tourMemory)
    ->Arg(static_cast<int>(evidence::Output::Window))
    ->Arg(static_cast<int>(evidence::Output::OffScreen))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
