// A thousand scene changes by the player's own taps: title, level select, every level, restart, next,
// home and the level menu, round and round. After each change the nodes alive are exactly the nodes of
// the screen shown, so no scene, and nothing of one, outlives its visit; under the sanitizer preset
// LeakSanitizer checks the same for all memory at exit. The resident memory over the run is printed.

#include "engine/core/Director.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Scene.hpp"
#include "tests/evidence/ScreenTour.hpp"
#include "tests/evidence/harness/GameProbe.hpp"
#include "tests/evidence/harness/MemoryGame.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using evidence::MemoryGame;

constexpr int kSceneChanges = 1000;
constexpr int kLevels = 10;
// Enough hints that the hint item is never what stops a round.
constexpr int kHints = 3;

std::size_t nodesInTree(const engine::Node& node) {
    std::size_t count = 1;
    for (const engine::Node* child : node.children()) {
        count += nodesInTree(*child);
    }
    return count;
}

// The resident set of this process in kilobytes, from /proc (0 where there is none).
long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class SceneChangeRun {
public:
    explicit SceneChangeRun(MemoryGame& game)
        : m_game(game) {}

    // Runs one step of the tour that ends on a new scene, then checks what is alive.
    void change(const std::function<void()>& step) {
        const engine::Scene* before = m_game.director().runningScene();
        step();
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        const engine::Scene* after = m_game.director().runningScene();
        ASSERT_NE(after, before) << "the step did not change the scene";
        ASSERT_FALSE(m_game.director().isInTransition());
        ASSERT_EQ(engine::Node::liveCount(), nodesInTree(*after))
            << "nodes outside the running scene are alive after change " << m_changes << " to "
            << evidence::runningScreenName(m_game.director());
        ++m_changes;
        m_rss.push_back(residentKilobytes());
    }

    [[nodiscard]] int changes() const { return m_changes; }
    [[nodiscard]] const std::vector<long>& rss() const { return m_rss; }

private:
    MemoryGame& m_game;
    int m_changes = 0;
    std::vector<long> m_rss;
};

TEST(SceneChanges, AThousandChangesLeaveNothingOfTheScenesBehind) {
    MemoryGame game(evidence::allLevelsOpen(kHints));
    SceneChangeRun run(game);
    evidence::Player& player = game;
    while (run.changes() < kSceneChanges) {
        for (int level = 1; level <= kLevels && run.changes() < kSceneChanges; ++level) {
            evidence::changeScenesThrough(player, level, [&](const std::function<void()>& step) {
                if (!::testing::Test::HasFatalFailure()) {
                    run.change(step);
                }
            });
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            // Keeps the records of a long run from growing.
            game.clearRecords();
        }
    }
    const std::vector<long>& rss = run.rss();
    const auto [low, high] = std::minmax_element(rss.begin(), rss.end());
    // Not a check (it depends on the allocator, and under the sanitizers on their quarantine): the figures
    // docs/evidence.md reports.
    std::cout << "resident memory (kB) after scene change";
    for (const std::size_t change : {std::size_t{1}, std::size_t{100}, std::size_t{250}, std::size_t{500},
                                     std::size_t{750}, rss.size()}) {
        std::cout << " " << change << ": " << rss[change - 1] << ";";
    }
    std::cout << " lowest " << *low << ", highest " << *high << "\n";
}

} // namespace
