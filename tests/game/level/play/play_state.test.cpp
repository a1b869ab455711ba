#include "engine/core/Label.hpp"
#include "engine/core/ParticleSystem.hpp"
#include "play_test_support.hpp"
#include "tests/support/CaseName.hpp"

#include <string>

namespace {

using namespace play_test;

class PlayState : public LevelPlay {
protected:
    static bool hud_items_enabled(const level_layer& l) {
        return l.Sound_Item->isEnabled() && l.Level_Item->isEnabled() && l.Hint_Item->isEnabled() &&
               l.Pause_Item->isEnabled();
    }
};

// What the player opens in the first second, before the start of play, and the button that closes it.
enum class Early_Panel { Pause, No_Hint_Popup };

struct Early_Case {
    const char* name;
    Early_Panel panel;
    engine::Sprite* level_layer::*button;
    engine::Vec2 button_parked;
};

class OpenedInTheFirstSecond : public PlayState, public ::testing::WithParamInterface<Early_Case> {};

TEST_P(OpenedInTheFirstSecond, StaysOverTheSearchUntilItsButtonResumesWithOneCountdown) {
    const Early_Case& c = GetParam();
    if (c.panel == Early_Panel::No_Hint_Popup) {
        HINTS = 0;
    }
    const level_layer& l = open(1);
    if (c.panel == Early_Panel::Pause) {
        pause(l);
    } else {
        tap_node(l.Hint_Item);
    }
    EXPECT_TRUE(l.isGamePause);
    EXPECT_FALSE(hud_items_enabled(l));

    driver.advance(Start_Of_Play);
    // Panel over search: the start of play runs anyway, with the panel and the disabled items left.
    EXPECT_FALSE(l.isGamePause);
    EXPECT_FALSE(hud_items_enabled(l));
    EXPECT_TRUE(l.isScheduled("Show_time"));

    find(l, 1);
    EXPECT_EQ(Is_Level_1_Score, 10) << "touches are searched under the panel";

    // The button's touch is searched first: finding nothing there is a miss, then the button answers.
    tap_node(l.*c.button);
    EXPECT_EQ(Is_Level_1_Score, 5);
    EXPECT_FALSE(l.isGamePause);
    EXPECT_TRUE(hud_items_enabled(l));
    EXPECT_EQ((l.*c.button)->position(), placed(l, c.button_parked.x, c.button_parked.y));

    // One countdown, once a second.
    const int left = l.Time_Count;
    driver.advance(3.0);
    EXPECT_EQ(l.Time_Count, left - 3);
    EXPECT_TRUE(l.isScheduled("Show_time"));
}

INSTANTIATE_TEST_SUITE_P(
    Panels, OpenedInTheFirstSecond,
    ::testing::Values(
        Early_Case{"pause_panel", Early_Panel::Pause, &level_layer::Resume_Button, {1512, 403}},
        Early_Case{"no_hint_popup", Early_Panel::No_Hint_Popup, &level_layer::Close_Button, {1512, 315}}),
    test_support::CaseName{});

TEST_F(PlayState, AHintSpentInTheFirstSecondPointsAtTheItemAtOnce) {
    const level_layer& l = open(1);
    tap_node(l.Hint_Item);
    EXPECT_EQ(HINTS, 2);
    EXPECT_EQ(l.Hint_Particle->position(), l.Real_Object[1]->position());
    EXPECT_TRUE(l.isGamePause) << "the search has not started yet";
}

TEST_F(PlayState, TheHintCounterShowsTheHintsLeftFromTheFirstFrame) {
    engine::Scene* scene = game::createLevelScene(1);
    const auto& l = dynamic_cast<const level_layer&>(*scene->children().front());
    EXPECT_EQ(l.Hint_Label->string(), "00");
    driver.engine().director().replaceScene(scene);
    driver.step();
    EXPECT_EQ(l.Hint_Label->string(), "3");
    EXPECT_EQ(l.Hint_Value, 3);
}

} // namespace
