/*
 * Leaves a level by each of its four ways out and checks the screen that follows, the score and
 * find count left behind, and that the old scene is freed. Scores are globals that outlast the
 * scene, which is how Home can carry one over to the next visit. A tap asks for the new scene and
 * the next step completes the switch, so a reference to the old layer must not be read after that
 * step.
 */
#include "engine/core/Label.hpp"
#include "game/menus/home.hpp"
#include "game/menus/level_screen.hpp"
#include "play_test_support.hpp"
#include "tests/support/CaseName.hpp"

#include <gmock/gmock.h>
#include <optional>
#include <string>

namespace {

using namespace play_test;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

enum class Way { Home, Restart, Next, Level_Menu };

struct Way_Case {
    const char* name;
    Way way;
    int level;
    const char* screen;
    // The level opened, when the new screen is a level.
    std::optional<int> opened;
    // True for Home and the level's score stays; the other ways set it back to 0.
    bool keeps_score;
};

class LeavingTheLevel : public LevelPlay, public ::testing::WithParamInterface<Way_Case> {
protected:
    // A fresh scene of the screen a way out leads to: what must be alive once the level is gone.
    std::size_t live_nodes_of_fresh(const Way_Case& c) {
        engine::Scene* scene = nullptr;
        if (c.opened) {
            scene = game::createLevelScene(*c.opened);
        } else if (c.way == Way::Home) {
            scene = home::createScene();
        } else {
            scene = level_screen::createScene();
        }
        // One step completes the switch, so the count holds the new scene and nothing of the one
        // before.
        driver.engine().director().replaceScene(scene);
        driver.step();
        return engine::Node::liveCount();
    }

    // Home and Restart are reached through the pause panel and the level menu straight from play.
    // Next needs the completion panel to be up before the call.
    void leave(const level_layer& l, Way way) {
        switch (way) {
        case Way::Home:
            pause(l);
            tap_node(l.Home_Button);
            break;
        case Way::Restart:
            pause(l);
            tap_node(l.Restart_Button);
            break;
        case Way::Next:
            tap_node(l.Next_Level_Button);
            break;
        case Way::Level_Menu:
            tap_level_menu(l);
            break;
        }
    }
};

TEST_P(LeavingTheLevel, ResetsWhatItsWayOutSaysAndReleasesTheSceneWithoutATransition) {
    const Way_Case& c = GetParam();
    // Measured before the level is opened, because the live count takes in the nodes of any scene
    // still alive.
    const std::size_t fresh = live_nodes_of_fresh(c);
    const level_layer& l = open_and_start(c.level);
    // Refers to the global itself, so it can still be read once the layer is gone.
    int& score = *Level_Content_Table[c.level].Score_Global;
    if (c.way == Way::Next) {
        find_all(l);
        driver.advance(Completion_Delay);
    } else {
        for (int i = 1; i <= 3; ++i) {
            find(l, i);
        }
        driver.tap({300, 600});
    }
    const int score_before = score;
    // The added 1 lets Next through with a counter that is already 0.
    ASSERT_GT(counter + (c.way == Way::Next ? 1 : 0), 0);
    driver.audio.clear();

    leave(l, c.way);
    driver.step();

    EXPECT_EQ(screen_now(), c.screen);
    if (c.opened) {
        ASSERT_NE(level_now(), nullptr);
        EXPECT_EQ(level_now()->Level_Number, *c.opened);
        EXPECT_EQ(level_now()->Score_Label->string(), "00");
    }
    EXPECT_FALSE(driver.engine().director().isInTransition());
    EXPECT_EQ(score, c.keeps_score ? score_before : 0);
    EXPECT_EQ(counter, 0);
    EXPECT_THAT(driver.audio.calls(), Contains("play Button.mp3"));
    EXPECT_EQ(engine::Node::liveCount(), fresh) << "the left level is gone with all its nodes";
}

// Next from level 4 opens 5, while Next from level 10 wraps round to 1.
INSTANTIATE_TEST_SUITE_P(Ways, LeavingTheLevel,
                         ::testing::Values(Way_Case{"home", Way::Home, 4, "home", std::nullopt, true},
                                           Way_Case{"restart", Way::Restart, 4, "level_layer", 4, false},
                                           Way_Case{"next", Way::Next, 4, "level_layer", 5, false},
                                           Way_Case{"next_after_ten", Way::Next, 10, "level_layer", 1, false},
                                           Way_Case{"level_menu", Way::Level_Menu, 4, "level_screen",
                                                    std::nullopt, false}),
                         test_support::CaseName{});

class LeavingBeforeCompletion : public LevelPlay {};

TEST_F(LeavingBeforeCompletion, APendingCompletionNeverRunsForALeftLevel) {
    // Level 3 from a first run: its completion would unlock level 4. The last case leaves in the very
    // frame before the completion falls due.
    for (const double wait : {1.0, Completion_Delay - One_Frame}) {
        SCOPED_TRACE(wait);
        const level_layer& l = open_and_start(3);
        find_all(l);
        pause(l);
        // A pause does not hold up the pending completion, so this wait really uses up its delay.
        driver.advance(wait);
        forget_records();

        tap_node(l.Restart_Button);
        driver.step();
        // Runs past the time the completion was due. Had it run, Level would be 3 and
        // Current_Level_Int 2.
        driver.advance(Completion_Delay);

        EXPECT_EQ(Level, 0);
        EXPECT_EQ(Current_Level_Int, 1);
        EXPECT_THAT(driver.store.journal(), Not(Contains(HasSubstr("Get_Level"))));
        ASSERT_NE(level_now(), nullptr);
        EXPECT_NE(level_now()->Pause_Panel->imageFile(), "lavel_complete_panal.png");
    }
}

TEST_F(LeavingBeforeCompletion, TheLevelMenuLeavesAtOnceAlsoBeforeTheStartOfPlay) {
    const level_layer& l = open(1);
    tap_level_menu(l);
    driver.step();
    EXPECT_EQ(screen_now(), "level_screen");
}

TEST_F(LeavingBeforeCompletion, HomeKeepsTheScoreForTheNextVisitOfTheLevel) {
    const level_layer& first = open_and_start(2);
    for (int i = 1; i <= 3; ++i) {
        find(first, i);
    }
    pause(first);
    tap_node(first.Home_Button);
    driver.step();
    ASSERT_EQ(screen_now(), "home");

    const level_layer& again = open_and_start(2);
    // The label opens at 00 although the global still holds 30. The next find writes 30 + 10 = 40,
    // while the find count starts again at 1.
    EXPECT_EQ(again.Score_Label->string(), "00");
    find(again, 1);
    EXPECT_EQ(again.Score_Label->string(), "40");
    EXPECT_EQ(counter, 1);
}

} // namespace
