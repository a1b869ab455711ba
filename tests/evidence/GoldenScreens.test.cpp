// Every screen and panel of the game rendered headless with the real resource pack and SDL's software
// renderer, compared with the committed pictures in tests/evidence/golden/ by the tests' one golden
// comparer (tests/support/GoldenImage.hpp, which says what a failure leaves behind and how references are
// renewed).

#include "engine/core/Director.hpp"
#include "game/state/game_state.hpp"
#include "tests/evidence/ScreenTour.hpp"
#include "tests/evidence/harness/GameProbe.hpp"
#include "tests/evidence/harness/SdlGame.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/GoldenImage.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using evidence::SdlGame;

constexpr double kTitleTime = 4.0;
constexpr double kLevelTime = 3.0;
// A level's panels are shown to the player after this long in the level.
constexpr double kBeforePanel = 3.0;

struct GoldenScreen {
    std::string name;
    // Hints of the saved progress (every level is open in all of them).
    int hints;
    // Takes the game from its title screen to the screen to compare; the frame after it is the one drawn.
    std::function<void(SdlGame&)> reach;
};

void PrintTo(const GoldenScreen& screen, std::ostream* out) {
    *out << screen.name;
}

std::vector<GoldenScreen> goldenScreens() {
    std::vector<GoldenScreen> screens;
    screens.push_back({"title", 3, [](SdlGame& game) { game.advance(kTitleTime); }});
    for (const int page : {0, 2}) {
        screens.push_back({"level_select_page" + std::to_string(page), 3, [page](SdlGame& game) {
                               evidence::openLevelSelect(game);
                               evidence::showLevelSelectPage(game, page);
                           }});
    }
    for (int level = 1; level <= 10; ++level) {
        screens.push_back({"level" + std::to_string(level), 3, [level](SdlGame& game) {
                               evidence::openLevelSelect(game);
                               evidence::showLevelSelectPage(game, (level - 1) / 2);
                               evidence::openLevel(game, level);
                               // openLevel waits out the opening; the picture is 3 s after the tap.
                               game.advance(kLevelTime - 1.9);
                           }});
    }
    const auto inLevelOne = [](SdlGame& game) {
        evidence::openLevelSelect(game);
        evidence::openLevel(game, 1);
        game.advance(kBeforePanel);
    };
    screens.push_back({"pause_panel", 3, [inLevelOne](SdlGame& game) {
                           inLevelOne(game);
                           evidence::pauseLevel(game);
                       }});
    screens.push_back({"completion_panel", 3, [inLevelOne](SdlGame& game) {
                           inLevelOne(game);
                           evidence::completeLevel(game);
                       }});
    screens.push_back({"game_over_panel", 3, [inLevelOne](SdlGame& game) {
                           inLevelOne(game);
                           evidence::runOutOfTime(game);
                       }});
    screens.push_back({"no_hint_popup", 0, [inLevelOne](SdlGame& game) {
                           inLevelOne(game);
                           evidence::showNoHintPopup(game);
                       }});
    return screens;
}

class GoldenScreens : public ::testing::TestWithParam<GoldenScreen> {};

TEST_P(GoldenScreens, LookAsTheReferenceDoes) {
    const GoldenScreen& screen = GetParam();
    SdlGame game(evidence::builtResourceFolder(), evidence::allLevelsOpen(screen.hints));
    ASSERT_TRUE(game.ok()) << game.error();
    // Only the compared frame is drawn: the state of a frame does not depend on whether earlier ones were.
    game.setDrawing(false);
    ASSERT_NO_FATAL_FAILURE(screen.reach(game));
    game.drawFrame();
    EXPECT_TRUE(game.log().diagnostics().empty())
        << "the pack is incomplete: " << game.log().diagnostics().front();

    const std::filesystem::path reference =
        std::filesystem::path(EVIDENCE_GOLDEN_FOLDER) / (screen.name + ".png");
    EXPECT_TRUE(test_support::matchesGolden(game.target().surface(), reference));
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenScreens, ::testing::ValuesIn(goldenScreens()),
                         test_support::CaseName{});

} // namespace
