/*
 * Pins what a touch that finds nothing costs: 5 points, a sound and a red popup that rises and
 * fades, and the end of the game when it comes at a score of -10. One box of the picture is
 * exempt. Several tests write the global score directly to choose their starting point, since it
 * carries over between opened levels.
 */
#include "engine/core/Label.hpp"
#include "play_test_support.hpp"

#include <gmock/gmock.h>
#include <string>

namespace {

using namespace play_test;
using ::testing::ElementsAre;

// Empty picture in level 1, clear of the items, the HUD and the mascot box.
constexpr engine::Vec2 Empty_Picture{300, 600};

class MissPenalty : public LevelPlay {};

TEST_F(MissPenalty, ThreeMissesFromZeroEndTheGameWithTheScoreBackAtZero) {
    level_layer& l = open_and_start(1);

    // The score runs 0, -5, -10, and the third miss ends the game and puts it back at 0.
    driver.tap(Empty_Picture);
    EXPECT_EQ(Is_Level_1_Score, -5);
    EXPECT_EQ(l.Score_Label->string(), "-5");
    const engine::Label* popup = l.Nagative_Score_Label;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->string(), "-5");
    EXPECT_EQ(popup->color(), engine::colors::red);
    EXPECT_EQ(popup->localZOrder(), 10);
    EXPECT_EQ(popup->position(), Empty_Picture);
    driver.advance(0.5);
    // The rise is 50 points plus the ratio, not 50 times it.
    EXPECT_EQ(popup->position(), (engine::Vec2{Empty_Picture.x, Empty_Picture.y + 51}));
    EXPECT_EQ(popup->opacity(), 0);

    driver.tap(Empty_Picture);
    EXPECT_EQ(l.Score_Label->string(), "-10");
    EXPECT_FALSE(l.isGamePause);

    driver.tap(Empty_Picture);
    EXPECT_EQ(Is_Level_1_Score, 0);
    EXPECT_EQ(l.Score_Label->string(), "00");
    EXPECT_TRUE(l.isGamePause);
    EXPECT_FALSE(l.isScheduled("Show_time"));
    for (const engine::MenuItemImage* item : {l.Sound_Item, l.Level_Item, l.Hint_Item, l.Pause_Item}) {
        EXPECT_FALSE(item->isEnabled());
    }
    EXPECT_TRUE(l.Setting_Item->isEnabled());
    EXPECT_EQ(l.Pause_Panel->imageFile(), "game_over_screen.png");
    EXPECT_EQ(l.Pause_Panel->position(), placed(l, 510, 383));
    EXPECT_EQ(l.Restart_Button->position(), placed(l, 512, 430));
    EXPECT_EQ(l.Home_Button->position(), placed(l, 512, 313));
    EXPECT_TRUE(l.Game_Over_Text->isVisible());
    EXPECT_TRUE(l.Panel_Back->isVisible());
    EXPECT_THAT(driver.audio.calls(),
                ElementsAre("play worng_click.mp3", "play worng_click.mp3", "play worng_click.mp3"));

    // Over: the items no longer answer.
    find(l, 1);
    EXPECT_EQ(l.Is_Real_Object_Found[1], 0);
    // Still 0, so the tap counted neither as a find, which gives 10, nor as a miss, which gives
    // -5.
    EXPECT_EQ(Is_Level_1_Score, 0);
}

TEST_F(MissPenalty, TheMascotBoxCostsNothingInsideItsStrictBounds) {
    struct Case {
        engine::Vec2 touch;
        bool penalised;
    };
    // The free box is 893 < x < 987 and 563 < y < 657. The first four touches lie on one edge each
    // and are charged; the last two are one point inside opposite corners and are not.
    for (const Case c : {Case{{893, 600}, true}, Case{{987, 600}, true}, Case{{940, 563}, true},
                         Case{{940, 657}, true}, Case{{894, 564}, false}, Case{{986, 656}, false}}) {
        SCOPED_TRACE(testing::Message() << c.touch.x << "," << c.touch.y);
        Is_Level_1_Score = 10;
        const level_layer& l = open_and_start(1);
        driver.audio.clear();

        driver.tap(c.touch);

        EXPECT_EQ(Is_Level_1_Score, c.penalised ? 5 : 10);
        // Rewritten either way.
        EXPECT_EQ(l.Score_Label->string(), c.penalised ? "05" : "10");
        EXPECT_EQ(l.Nagative_Score_Label != nullptr, c.penalised);
        EXPECT_EQ(driver.audio.calls().empty(), !c.penalised);
    }
}

// The miss is handled first, and its game-over panel puts the buttons in place within the same
// touch, which then presses the one now under it. No second tap is made.
TEST_F(MissPenalty, TheMissThatEndsTheGamePressesTheButtonItsPanelPutsUnderTheTouch) {
    struct Case {
        engine::Vec2 touch;
        const char* screen;
    };
    // Home_Button and Restart_Button at their game-over places.
    for (const Case c : {Case{{512, 313}, "home"}, Case{{512, 430}, "level_layer"}}) {
        SCOPED_TRACE(c.screen);
        const level_layer& l = open_and_start(1);
        // Brings the counter to 1, so that the 0 below shows a reset.
        find(l, 1);
        Is_Level_1_Score = -10;

        driver.tap(c.touch);
        driver.step();

        EXPECT_EQ(screen_now(), c.screen);
        // Compares addresses without reading the old layer, which may be gone after the switch.
        EXPECT_NE(level_now(), &l);
        EXPECT_EQ(Is_Level_1_Score, 0);
        EXPECT_EQ(counter, 0);
    }
}

class MissPenaltyTwiceTheDesignSize : public LevelPlayTwiceTheDesignSize {};

TEST_F(MissPenaltyTwiceTheDesignSize, TheMascotBoxStaysAtItsRawPointsWhileTheMascotMoves) {
    struct Case {
        const char* name;
        engine::Vec2 touch;
        bool penalised;
    };
    // The mascot rests at twice (934, 603), that is (1868, 1206), far outside the box, so touching
    // it costs 5. The box does not scale, so (940, 600) is still free.
    for (const Case& c :
         {Case{"mascot_resting_place", {934 * 2, 603 * 2}, true}, Case{"raw_box", {940, 600}, false}}) {
        SCOPED_TRACE(c.name);
        Is_Level_1_Score = 0;
        open_and_start(1);

        driver.tap(c.touch);

        EXPECT_EQ(Is_Level_1_Score, c.penalised ? -5 : 0);
    }
}

} // namespace
