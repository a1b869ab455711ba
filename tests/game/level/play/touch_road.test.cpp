/*
 * Follows a touch from the filter through the claim to the item search, and checks what it finds,
 * costs and plays. Whether a touch was claimed is read from the log, since the layer logs the
 * moves it receives. In the search, items 1 to 5 stop at the first hit and items 6 to 10 are
 * tested singly, each once its slot is open. Several tests move one item onto another to bring
 * both under a single touch.
 */
#include "engine/core/Label.hpp"
#include "play_test_support.hpp"
#include "tests/support/CaseName.hpp"

#include <cstdio>
#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace {

using namespace play_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class TouchRoad : public LevelPlay {
protected:
    // A claimed touch logs its moves; an unclaimed one gets no move delivered.
    bool touch_is_claimed(engine::Vec2 p) {
        driver.log.clear();
        driver.touchDown(p);
        driver.touchMove(p);
        driver.touchUp(p);
        return lines_equal(move_line(p)) == 1;
    }

    static std::string move_line(engine::Vec2 p) {
        char text[96];
        // The text must match the game's log line letter for letter, odd spelling included.
        // Coordinates are rounded to whole points and padded to three places, so 0 is written with
        // two spaces before it.
        std::snprintf(text, sizeof text, "Toched Ended...:Point(SCALE_RATIO_X*%3.0f,SCALE_RATIO_Y*%3.0f)",
                      static_cast<double>(p.x), static_cast<double>(p.y));
        return text;
    }
};

struct Filter_Case {
    const char* name;
    int level;
    engine::Vec2 touch;
    bool handled;
};

class TouchFilter : public TouchRoad, public ::testing::WithParamInterface<Filter_Case> {};

// A touch is dropped when its y is at or below x / 768 times the level's limit. On level 1 with x
// = 384 that is 384 / 768 * 120 = 60, so (384, 60) is still ignored, while (768, 121) lies one
// point above the line and counts.
TEST_P(TouchFilter, IgnoresTheWedgeUnderTheLineFromTheOriginWithItsLineAndCorner) {
    const Filter_Case& c = GetParam();
    const level_layer& l = open_and_start(c.level);
    const int& score = *Level_Content_Table[c.level].Score_Global;
    driver.audio.clear();

    // This call makes the touch itself; the score, sound and label checks below read what it left
    // behind.
    EXPECT_EQ(touch_is_claimed(c.touch), c.handled);
    if (c.handled) {
        EXPECT_EQ(score, -5) << "a handled touch on empty picture is a miss";
        EXPECT_THAT(driver.audio.calls(), ElementsAre("play worng_click.mp3"));
    } else {
        EXPECT_EQ(score, 0);
        EXPECT_THAT(driver.audio.calls(), IsEmpty());
        // The label pointer stays null until a miss is scored, so null here means no penalty was
        // shown.
        EXPECT_EQ(l.Nagative_Score_Label, nullptr);
    }
}

// Level 1's line rises 120 points over 768, the other levels' 110.
INSTANTIATE_TEST_SUITE_P(Lines, TouchFilter,
                         ::testing::Values(Filter_Case{"level1_origin", 1, {0, 0}, false},
                                           Filter_Case{"level1_on_line_mid", 1, {384, 60}, false},
                                           Filter_Case{"level1_on_line", 1, {768, 120}, false},
                                           Filter_Case{"level1_above_line", 1, {768, 121}, true},
                                           Filter_Case{"level1_left_edge", 1, {0, 600}, true},
                                           Filter_Case{"level2_origin", 2, {0, 0}, false},
                                           Filter_Case{"level2_on_line", 2, {768, 110}, false},
                                           Filter_Case{"level2_above_line", 2, {768, 111}, true},
                                           Filter_Case{"level2_left_edge", 2, {0, 1}, true}),
                         test_support::CaseName{});

TEST_F(TouchRoad, BeforeTheStartOfPlayATouchOnAnItemIsClaimedAndDoesNothing) {
    // Uses open, not open_and_start: the second before the start of play has not passed, so the
    // search is still off.
    const level_layer& l = open(1);
    const std::optional<engine::Vec2> p = point_on_item(l, 1);
    ASSERT_TRUE(p.has_value());

    EXPECT_TRUE(touch_is_claimed(*p));
    EXPECT_EQ(l.Is_Real_Object_Found[1], 0);
    EXPECT_EQ(Is_Level_1_Score, 0);
    EXPECT_THAT(driver.audio.calls(), IsEmpty());
}

TEST_F(TouchRoad, WhilePausedEveryTouchIsClaimedUnfilteredAndChangesNothing) {
    const level_layer& l = open_and_start(1);
    pause(l);
    const std::optional<engine::Vec2> on_item = point_on_item(l, 1);
    ASSERT_TRUE(on_item.has_value());
    driver.audio.clear();

    // In running play the filter would drop the first two points, the corner and the end of level
    // 1's line. While paused they are claimed like the point on the item.
    for (const engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{768, 120}, *on_item}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        EXPECT_TRUE(touch_is_claimed(p));
    }
    EXPECT_EQ(l.Is_Real_Object_Found[1], 0);
    EXPECT_EQ(Is_Level_1_Score, 0);
    EXPECT_EQ(l.Nagative_Score_Label, nullptr);
    EXPECT_THAT(driver.audio.calls(), IsEmpty());
}

struct Overlap_Case {
    const char* name;
    // Found first, to open the slots the pair needs.
    std::vector<int> found_before;
    int lower;
    int higher;
    bool one_touch_finds_both;
};

class OverlappingItems : public TouchRoad, public ::testing::WithParamInterface<Overlap_Case> {};

// Items 1 to 5 are a chain, the first hit ending it; items 6 to 10 are each tested on their own. A
// second touch at the same place finds what the first one left, or else is a miss.
TEST_P(OverlappingItems, ATouchInTheOverlapFindsByTheRulesOfItsItems) {
    const Overlap_Case& c = GetParam();
    level_layer& l = open_and_start(1);
    for (const int i : c.found_before) {
        find(l, i);
    }
    // Only the position is changed, and it is changed after the earlier finds, so those still
    // touch the items at their own places.
    l.Real_Object[c.higher]->setPosition(l.Real_Object[c.lower]->position());
    // The higher item is named as sharing, because otherwise its box, now over the lower one,
    // would rule out the points wanted here.
    const std::optional<engine::Vec2> p = point_on_item(l, c.lower, c.higher);
    ASSERT_TRUE(p.has_value());
    // Taken after the preparing finds, so the checks below count only the two taps.
    const int score = Is_Level_1_Score;

    driver.tap(*p);
    EXPECT_EQ(l.Is_Real_Object_Found[c.lower], 1);
    EXPECT_EQ(l.Is_Real_Object_Found[c.higher], c.one_touch_finds_both ? 1 : 0);
    EXPECT_EQ(Is_Level_1_Score, score + (c.one_touch_finds_both ? 20 : 10));

    driver.tap(*p);
    EXPECT_EQ(l.Is_Real_Object_Found[c.higher], 1);
    // In the chain the second tap finds the higher item: 10 + 10 = 20. For items 7 and 8 the first
    // tap took both, so the second is a miss: 20 - 5 = 15.
    EXPECT_EQ(Is_Level_1_Score, score + (c.one_touch_finds_both ? 15 : 20));
}

INSTANTIATE_TEST_SUITE_P(Pairs, OverlappingItems,
                         ::testing::Values(Overlap_Case{"chain_of_one_to_five", {}, 1, 2, false},
                                           Overlap_Case{"six_to_ten_each_alone", {2, 3}, 7, 8, true}),
                         test_support::CaseName{});

TEST_F(TouchRoad, OneTouchOnItemsSAndSPlusFiveFindsBothAndScoresTwice) {
    level_layer& l = open_and_start(1);
    // Item 6 laid over item 1: the find of item 1 opens slot 1 before item 6 is tested.
    l.Real_Object[6]->setPosition(l.Real_Object[1]->position());
    const std::optional<engine::Vec2> p = point_on_item(l, 1, 6);
    ASSERT_TRUE(p.has_value());
    driver.audio.clear();

    driver.tap(*p);

    EXPECT_EQ(l.Is_Real_Object_Found[1], 1);
    EXPECT_EQ(l.Is_Real_Object_Found[6], 1);
    EXPECT_EQ(Is_Level_1_Score, 20);
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(l.rightcount, 2);
    EXPECT_EQ(l.isRightTouch, 0);
    // Each find adds its own label at the same point, and one member can point to only one of
    // them, so the layer's children are counted instead.
    long popups = 0;
    for (const engine::Node* child : l.children()) {
        const auto* label = dynamic_cast<const engine::Label*>(child);
        popups += label != nullptr && label->string() == "+10" && label->position() == *p ? 1 : 0;
    }
    EXPECT_EQ(popups, 2);
    // Item 6's stop of all effects cuts the "Right.mp3" of both finds.
    EXPECT_THAT(driver.audio.calls(),
                ElementsAre("play Right.mp3", "play Right.mp3", "stopAll", "play Button_press.mp3"));
}

TEST_F(TouchRoad, EachItemHasItsOwnFindSoundAndNoneWhileSoundIsOff) {
    // Indexed by item number, so entry 0 is an unused filler. The empty entry 8 is a real
    // expectation: that find makes no sound.
    const std::vector<std::vector<std::string>> sound_on{
        {},
        {"play Right.mp3"},
        {"play Right.mp3", "stopAll", "play Button_press.mp3"},
        {"play Right.mp3", "stopAll", "play Button_press.mp3"},
        {"play Right.mp3", "stopAll", "play Button_press.mp3"},
        {"play Right.mp3"},
        {"play Right.mp3", "stopAll", "play Button_press.mp3"},
        {"stopAll", "play Button_press.mp3"},
        {},
        {"stopAll", "play Button_press.mp3"},
        {"stopAll", "play Button_press.mp3"},
    };
    for (const int music : {1, 0}) {
        SCOPED_TRACE(music);
        // Set before the level is opened, so the scene is built with the switch already in this
        // state.
        MUSIC = music;
        const level_layer& l = open_and_start(1);
        // The rising order matters: items 6 to 10 can be found only after the finds that open
        // their slots, as item 1 does for item 6.
        for (int i = 1; i <= game::kItemCount; ++i) {
            SCOPED_TRACE(i);
            driver.audio.clear();
            find(l, i);
            if (music == 1) {
                EXPECT_THAT(driver.audio.calls(), ElementsAreArray(sound_on[static_cast<std::size_t>(i)]));
            } else {
                EXPECT_THAT(driver.audio.calls(), IsEmpty());
            }
        }
        // These are globals and not part of the scene, so they are put back by hand between the
        // two rounds.
        counter = 0;
        Is_Level_1_Score = 0;
    }
}

} // namespace
