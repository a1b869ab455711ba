// How fast the game plays without a display:
//   memoryDriverPlaySpeed: simulated seconds per real second with the busiest level running on the
//     engine's in-memory driver (nothing drawn, pictures and particle files made up): the speed of the unit
//     tests and the monkey.
//   runnerTourPlaySpeed: the built program's --headless runner, as a whole process on the real pack,
//     playing the ten-level tour (the title, the level select, each level played for two seconds and left
//     by its level menu) from a script; `times_real_time` is the tour's simulated time over the process's
//     wall time, start-up and exit included. The script is what the tour's steps tap and wait, recorded
//     once on the SDL back end; the run's last dump shows that it played to the end.

#include "bench/BenchSupport.hpp"
#include "engine/core/Director.hpp"
#include "engine/core/Engine.hpp"
#include "game/kit/screen_moves.hpp"
#include "tests/evidence/ScreenTour.hpp"
#include "tests/evidence/harness/GameProbe.hpp"
#include "tests/evidence/harness/MemoryGame.hpp"
#include "tests/evidence/harness/Player.hpp"
#include "tests/evidence/harness/SdlGame.hpp"
#include "tests/support/FileBytes.hpp"
#include "tests/support/TempFolder.hpp"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kFramesPerIteration = 60;
// A player starts the level again now and then; a level left to run out would be measured on its
// game-over panel instead.
constexpr long kSecondsPerVisit = bench::kFramesOfPlay / kFramesPerIteration;
constexpr double kTitleTime = 4.0;
constexpr int kLevels = 10;
constexpr double kPlayTime = 2.0;

void memoryDriverPlaySpeed(benchmark::State& state) {
    int level = 1;
    {
        // The SDL back end's busiest level, found while no other engine exists.
        evidence::SdlGame probe(evidence::builtResourceFolder(), evidence::allLevelsOpen());
        level = probe.ok() ? bench::busiestLevel(probe) : 1;
    }
    evidence::MemoryGame game(evidence::allLevelsOpen());
    long seconds = 0;
    for (auto _ : state) {
        if (seconds++ % kSecondsPerVisit == 0) {
            game.director().replaceScene(game::createLevelScene(level));
        }
        game.advance(1.0);
    }
    state.counters["simulated_s_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel("level " + std::to_string(level));
}
BENCHMARK(memoryDriverPlaySpeed)->Unit(benchmark::kMillisecond);

// Plays on an SDL game and writes down each tap and wait as a line of a script.
class ScriptRecorder final : public evidence::Player {
public:
    explicit ScriptRecorder(evidence::SdlGame& game)
        : m_game(game) {}
    engine::Director& director() override { return m_game.director(); }
    void tap(engine::Vec2 point) override {
        char line[64];
        std::snprintf(line, sizeof line, "tap %.3f %.3f\n", static_cast<double>(point.x),
                      static_cast<double>(point.y));
        m_script += line;
        m_game.tap(point);
    }
    void advance(double seconds) override {
        // Whole frames, as both the game here and the runner count them.
        const long long frames = std::llround(seconds * engine::kFramesPerSecond);
        char line[64];
        std::snprintf(line, sizeof line, "wait %.6f\n",
                      static_cast<double>(frames) / engine::kFramesPerSecond);
        m_script += line;
        m_frames += frames;
        m_game.advance(seconds);
    }
    [[nodiscard]] const std::string& script() const { return m_script; }
    [[nodiscard]] double simulatedSeconds() const {
        return static_cast<double>(m_frames) / engine::kFramesPerSecond;
    }

private:
    evidence::SdlGame& m_game;
    std::string m_script;
    long long m_frames = 0;
};

void runnerTourPlaySpeed(benchmark::State& state) {
    std::string script;
    double simulated = 0.0;
    {
        evidence::SdlGame game(evidence::builtResourceFolder(), evidence::allLevelsOpen());
        if (!bench::gameStarted(state, game)) {
            return;
        }
        game.setDrawing(false);
        ScriptRecorder tour(game);
        tour.advance(kTitleTime);
        evidence::openLevelSelect(tour);
        for (int level = 1; level <= kLevels; ++level) {
            evidence::openLevel(tour, level);
            tour.advance(kPlayTime);
            evidence::levelMenuFromSettings(tour);
        }
        if (evidence::runningScreenName(game.director()) != "level_screen") {
            state.SkipWithError("the tour did not end on the level select");
            return;
        }
        script = tour.script() + "dump tour.json\nquit\n";
        simulated = tour.simulatedSeconds();
    }
    const test_support::TempFolder folder;
    std::ofstream(folder / "tour.txt") << script;
    std::vector<double> timesRealTime;
    for (auto _ : state) {
        std::filesystem::remove(folder / "tour.json");
        bench::writeStore(folder / "progress.store", evidence::allLevelsOpen());
        bench::ProgramRun run({"--headless", "--script", "tour.txt", "--store", "progress.store"},
                              folder.path());
        const bool ended = run.wait();
        if (!ended || test_support::readFile(folder / "tour.json").find("\"layer\":\"level_screen\"") ==
                          std::string::npos) {
            state.SkipWithError("the runner did not play the tour to its end");
            return;
        }
        state.SetIterationTime(run.seconds());
        timesRealTime.push_back(simulated / run.seconds());
    }
    state.counters["times_real_time"] = bench::median(timesRealTime);
    state.counters["simulated_s"] = simulated;
    state.SetLabel("ten-level tour");
}
BENCHMARK(runnerTourPlaySpeed)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
