/*
 * Plays finds and misses as real touches and reads back the score, the stored progress and the
 * labels they leave. One test walks every level on a single driver, so records are cleared per
 * level while the game's global state carries on. The popup test repeats one find on two frame
 * sizes.
 */
#include "engine/core/Label.hpp"
#include "play_test_support.hpp"
#include "tests/support/CaseName.hpp"

#include <gmock/gmock.h>
#include <string>

namespace {

using namespace play_test;
using ::testing::Contains;
using ::testing::Not;

class Scoring : public LevelPlay {};

TEST_F(Scoring, TenFindsScoreAHundredAndBringTheCompletionPanelTwoAndAHalfSecondsLater) {
    for (int level = 1; level <= game::kLevelCount; ++level) {
        SCOPED_TRACE(level);
        // The driver lives through the whole loop, so without this the checks for exactly one log
        // line would also count the lines of earlier levels.
        forget_records();
        level_layer& l = open_and_start(level);
        int& score = *Level_Content_Table[level].Score_Global;

        for (int i = 1; i <= game::kItemCount; ++i) {
            find(l, i);
            EXPECT_EQ(l.Is_Real_Object_Found[i], 1);
            EXPECT_EQ(score, 10 * i);
            EXPECT_EQ(l.Score_Label->string(), std::to_string(10 * i));
            // The counter runs from 1 to 9 and is back at 0 on the tenth find, as 10 % 10 is 0.
            EXPECT_EQ(counter, i % game::kItemCount);
        }
        EXPECT_EQ(lines_equal("rightcount=10"), 1);
        EXPECT_EQ(lines_equal("Is_level1_Score=100"), 1);
        EXPECT_EQ(lines_equal("GET_LEVEL_NO 111 ::::::: ===2"), 1);
        EXPECT_EQ(Get_Level_No, 2);
        EXPECT_EQ(driver.store.getInt(game_keys::GET_LEVEL_NO), 2);
        EXPECT_THAT(driver.store.journal(), Contains("setInt GET_LEVEL_NO 2"));
        EXPECT_THAT(driver.store.journal(), Not(Contains("flush")));

        // Stops one frame short of the 2.5 seconds, so that the single step below is the one that
        // brings the panel.
        driver.advance(Completion_Delay - One_Frame);
        EXPECT_FALSE(l.isGamePause) << "play goes on until the completion";
        EXPECT_EQ(l.Next_Level_Button->position(), placed(l, 1512, 403));
        driver.step();
        expect_completion_panel(l);
    }
}

TEST_F(Scoring, PenalisedMissesDoNotStopTheTenthFindFromCompletingTheLevel) {
    const level_layer& l = open_and_start(1);
    // Each miss costs 5, so the finds start from -10 and end at 90. Completion must therefore hang
    // on the number of finds, not on a score of 100.
    driver.tap({300, 600});
    driver.tap({300, 600});

    find_all(l);
    EXPECT_EQ(Is_Level_1_Score, 90);
    EXPECT_EQ(l.Score_Label->string(), "90");
    driver.advance(Completion_Delay);
    expect_completion_panel(l);
}

struct Popup_Case {
    const char* name;
    engine::Size visible;
    // The rise is 50 points plus the ratio, not 50 times it.
    float rise;
};

class FindPopup : public LevelPlay, public ::testing::WithParamInterface<Popup_Case> {
protected:
    FindPopup()
        : LevelPlay(GetParam().visible) {}
};

TEST_P(FindPopup, RisesFromTheTouchPointFiftyPointsPlusTheRatioAndVanishes) {
    const level_layer& l = open_and_start(1);
    const std::optional<engine::Vec2> p = point_on_item(l, 1);
    ASSERT_TRUE(p.has_value());

    driver.tap(*p);
    const engine::Label* popup = l.Score_Popup_Label;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->string(), "+10");
    EXPECT_EQ(popup->color(), engine::colors::yellow);
    EXPECT_EQ(popup->localZOrder(), 25);
    EXPECT_EQ(popup->position(), *p) << "a raw point, not scaled";
    EXPECT_EQ(popup->scaleX(), 1.0f);
    EXPECT_EQ(popup->opacity(), 255);

    driver.advance(0.5);
    EXPECT_EQ(popup->position(), (engine::Vec2{p->x, p->y + GetParam().rise}));
    EXPECT_EQ(popup->opacity(), 0);
    // The faded label is still a child of the layer, which is why it can be read here.
    EXPECT_EQ(popup->parent(), &l);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FindPopup,
                         ::testing::Values(Popup_Case{"design_size", {1024, 768}, 51},
                                           Popup_Case{"twice_the_design_size", {2048, 1536}, 52}),
                         test_support::CaseName{});

} // namespace
