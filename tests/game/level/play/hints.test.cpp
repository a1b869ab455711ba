/*
 * Covers the hint button with hints in stock, with none, and with nothing left to find. A press
 * with a hint in stock takes one from HINTS and saves the new count at once; with none it pauses
 * play and brings up a popup instead. The popup's video button adds hints in memory, and its close
 * button saves them and resumes play.
 */
#include "engine/core/Label.hpp"
#include "engine/core/ParticleSystem.hpp"
#include "play_test_support.hpp"

#include <gmock/gmock.h>
#include <vector>

namespace {

using namespace play_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Hints : public LevelPlay {
protected:
    // The marker's place off the screen while no hint is showing.
    static engine::Vec2 parked(const level_layer& l) { return placed(l, 1500, 1200); }
};

TEST_F(Hints, EachHintIsSavedAndPointsAtTheLowestItemNotFound) {
    const level_layer& l = open_and_start(1);
    ASSERT_EQ(HINTS, 3);

    tap_node(l.Hint_Item);
    EXPECT_EQ(HINTS, 2);
    EXPECT_THAT(driver.store.journal(), ElementsAre("setInt HINTS 2", "flush"));
    EXPECT_THAT(driver.audio.calls(), ElementsAre("play Button.mp3"));
    EXPECT_EQ(l.Hint_Particle->position(), l.Real_Object[1]->position());

    find(l, 3);
    EXPECT_EQ(l.Hint_Particle->position(), parked(l)) << "every find parks the marker";
    // Item 3 is found but item 1 is not, so this hint repeats the first one.
    tap_node(l.Hint_Item);
    EXPECT_EQ(l.Hint_Particle->position(), l.Real_Object[1]->position());
    find(l, 1);
    tap_node(l.Hint_Item);
    EXPECT_EQ(l.Hint_Particle->position(), l.Real_Object[2]->position());
    EXPECT_EQ(HINTS, 0);
    EXPECT_EQ(driver.store.flushed().at(game_keys::HINTS), 0);
    // Gives the label a frame to take the new count before it is read.
    driver.step();
    EXPECT_EQ(l.Hint_Label->string(), "0");
}

TEST_F(Hints, WithNoHintLeftThePopupPausesItsVideoButtonGrantsAndItsCloseButtonSaves) {
    HINTS = 0;
    const level_layer& l = open_and_start(1);
    // Clears what opening the level may have recorded, so the exact lists below hold just what the
    // taps caused.
    forget_records();

    tap_node(l.Hint_Item);
    EXPECT_THAT(driver.audio.calls(), ElementsAre("play Button.mp3"));
    EXPECT_EQ(l.Hint_Item->numberOfRunningActions(), 1U) << "the press animation runs all the same";
    EXPECT_TRUE(l.isGamePause);
    EXPECT_FALSE(l.Hint_Item->isEnabled());
    EXPECT_FALSE(l.isScheduled("Show_time"));
    EXPECT_EQ(l.No_Hint_Popup->position(), placed(l, 512, 384));
    EXPECT_EQ(l.Video_Button->position(), placed(l, 508, 328));
    EXPECT_EQ(l.Close_Button->position(), placed(l, 690, 568));
    EXPECT_EQ(HINTS, 0);
    EXPECT_THAT(driver.store.journal(), IsEmpty());

    // Each tap adds one hint and leaves the popup up, so HINTS goes from 0 to 2.
    tap_node(l.Video_Button);
    tap_node(l.Video_Button);
    EXPECT_EQ(HINTS, 2);
    EXPECT_THAT(driver.ads.calls(), ElementsAre("hideBanner 1", "hideBanner 1"));
    EXPECT_THAT(driver.store.journal(), IsEmpty()) << "granted hints wait for the close";
    EXPECT_TRUE(l.isGamePause);
    driver.step();
    EXPECT_EQ(l.Hint_Label->string(), "2");

    tap_node(l.Close_Button);
    EXPECT_THAT(driver.store.journal(), ElementsAre("setInt HINTS 2", "flush"));
    EXPECT_FALSE(l.isGamePause);
    EXPECT_TRUE(l.Hint_Item->isEnabled());
    EXPECT_TRUE(l.isScheduled("Show_time"));
    EXPECT_EQ(l.No_Hint_Popup->position(), placed(l, 1526, 484));
    EXPECT_EQ(l.Video_Button->position(), placed(l, 1512, 403));
    EXPECT_EQ(l.Close_Button->position(), placed(l, 1512, 315));
}

TEST_F(Hints, TheHintGoesToTheLowestNumberedItemNotFoundNotTheNextOfTheFindList) {
    struct Case {
        const char* name;
        // Tapped in this order: 6 can be found only after 1, and 7 only after 2, so the earlier
        // item of a slot stands first.
        std::vector<int> found;
        int hinted;
    };
    for (const Case& c : {Case{"a_gap_in_one_to_five", {1, 3, 4, 5, 6}, 2},
                          Case{"one_to_five_found", {1, 2, 3, 4, 5, 7, 9}, 6},
                          Case{"six_found_too", {1, 2, 3, 4, 5, 6, 8}, 7}}) {
        SCOPED_TRACE(c.name);
        // HINTS outlives the level, so each case gets its own stock.
        HINTS = 3;
        const level_layer& l = open_and_start(1);
        for (const int i : c.found) {
            find(l, i);
        }

        tap_node(l.Hint_Item);

        EXPECT_EQ(l.Hint_Particle->position(), l.Real_Object[c.hinted]->position());
    }
}

TEST_F(Hints, AHintWithEveryItemFoundIsSpentAndLogsNoHint) {
    const level_layer& l = open_and_start(1);
    find_all(l);

    // The press is still charged, 3 down to 2, though there is no item for the marker to go to.
    tap_node(l.Hint_Item);

    EXPECT_EQ(lines_equal("no hint"), 1);
    EXPECT_EQ(HINTS, 2);
    EXPECT_EQ(driver.store.flushed().at(game_keys::HINTS), 2);
    EXPECT_EQ(l.Hint_Particle->position(), parked(l));
}

class HintsTwiceTheDesignSize : public LevelPlayTwiceTheDesignSize {};

TEST_F(HintsTwiceTheDesignSize, TheHintItemTakesTheRatioScaleAtItsFirstPressAndKeepsIt) {
    const level_layer& l = open_and_start(1);
    ASSERT_EQ(l.Hint_Item->scaleX(), 1.0f);

    tap_node(l.Hint_Item);
    // With ratios of 2 the press swells the item to 1.1 * 2 = 2.2 and settles it at 2.0. The last
    // check shows that it does not fall back to its starting 1.0.
    driver.advance(0.2);
    EXPECT_FLOAT_EQ(l.Hint_Item->scaleX(), 2.2f);
    driver.advance(0.2);
    EXPECT_FLOAT_EQ(l.Hint_Item->scaleX(), 2.0f);
    EXPECT_FLOAT_EQ(l.Hint_Item->scaleY(), 2.0f);
    driver.advance(1.0);
    EXPECT_FLOAT_EQ(l.Hint_Item->scaleX(), 2.0f);
}

} // namespace
