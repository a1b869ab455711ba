#include "play_test_support.hpp"
#include "tests/support/CaseName.hpp"

#include <algorithm>
#include <gmock/gmock.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace play_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class LevelCompletion : public LevelPlay {
protected:
    // Plays the level to its completion panel and returns what the store was told meanwhile.
    std::vector<std::string> complete(int level) {
        forget_records();
        const level_layer& l = open_and_start(level);
        find_all(l);
        driver.advance(Completion_Delay);
        EXPECT_EQ(l.Pause_Panel->imageFile(), "lavel_complete_panal.png");
        return driver.store.journal();
    }
};

// The panel's NEXT opens the next level at once, without a transition to hide its decoding.
TEST_F(LevelCompletion, ThePanelHasTheNextLevelsPicturesDecodedAhead) {
    for (const int level : {10, 3, 1}) {
        SCOPED_TRACE(level);
        complete(level);
        EXPECT_THAT(driver.resources.prefetched(), ElementsAreArray(game::levelPictureNames(level % 10 + 1)));
    }
}

TEST_F(LevelCompletion, LevelsThreeToNineInOrderOpenTheNextLevelOneByOneAndSaveIt) {
    ASSERT_EQ(Level, 0);
    ASSERT_EQ(Current_Level_Int, 1);
    for (int level = 3; level <= 9; ++level) {
        SCOPED_TRACE(level);
        const std::string new_level = std::to_string(level);
        const std::string new_current = std::to_string(level - 1);

        EXPECT_THAT(complete(level),
                    ElementsAre("setInt GET_LEVEL_NO 2", "setInt Get_Level " + new_level, "flush",
                                "setInt Get_Current_Level " + new_current, "flush"));
        EXPECT_EQ(Level, level);
        EXPECT_EQ(Current_Level_Int, level - 1);
        EXPECT_EQ(driver.store.flushed().at(game_keys::Get_Level), level);
        EXPECT_EQ(driver.store.flushed().at(game_keys::Get_Current_Level), level - 1);
        EXPECT_EQ(lines_equal(new_level), 1);
        EXPECT_EQ(lines_equal("Current_Level_Int==================" + new_current), 1);
    }
}

// A save edited by hand is brought into the values the game itself writes as "Get_Level", so a value
// the game never writes cannot stay: the first run's 0 and every level the unlock chain opens, no more.
TEST(SavedRanges, GetLevelHoldsExactlyTheValuesTheGameWrites) {
    reset_game_state_for_new_process();
    int lowest = Default_Level;
    int highest = Default_Level;
    for (int level = 1; level <= 10; ++level) {
        const level_content& row = Level_Content_Table[level];
        if (row.Has_Unlock_Step) {
            lowest = std::min(lowest, row.Unlock_New_Level);
            highest = std::max(highest, row.Unlock_New_Level);
        }
    }
    const auto range = std::ranges::find(game_keys::kSavedRanges, std::string_view(game_keys::Get_Level),
                                         &engine::StoredIntRange::key);
    ASSERT_NE(range, game_keys::kSavedRanges.end());
    EXPECT_EQ(range->lowest, lowest);
    EXPECT_EQ(range->highest, highest);
}

TEST_F(LevelCompletion, ACompletionOutOfOrderOrRepeatedChangesNothing) {
    EXPECT_THAT(complete(4), ElementsAre("setInt GET_LEVEL_NO 2"));
    EXPECT_EQ(Level, 0);
    EXPECT_EQ(Current_Level_Int, 1);

    complete(3);
    ASSERT_EQ(Level, 3);

    EXPECT_THAT(complete(3), ElementsAre("setInt GET_LEVEL_NO 2"));
    EXPECT_THAT(complete(5), ElementsAre("setInt GET_LEVEL_NO 2"));
    EXPECT_EQ(Level, 3);
    EXPECT_EQ(Current_Level_Int, 2);
}

TEST_F(LevelCompletion, LevelsOneTwoAndTenHaveNoUnlockStep) {
    struct Case {
        int level;
        int chain;
    };
    // Each at the place of the chain where a step of its number would run.
    for (const Case c : {Case{1, -1}, Case{2, 0}, Case{10, 8}}) {
        SCOPED_TRACE(c.level);
        Level = c.chain + 1;
        Current_Level_Int = c.chain;

        EXPECT_THAT(complete(c.level), ElementsAre("setInt GET_LEVEL_NO 2"));
        EXPECT_EQ(Level, c.chain + 1);
        EXPECT_EQ(Current_Level_Int, c.chain);
    }
}

// What comes up in the 2.5 s between the tenth find and the completion.
enum class Meanwhile { Pause, No_Hint_Popup, Game_Over_By_Score, Game_Over_By_Time };

class CompletionWindow : public LevelPlay {
protected:
    // Level 3 from a first run, so that its completion runs the unlock step. Returns with the completion
    // just shown over what came meanwhile.
    level_layer& complete_over(Meanwhile what) {
        if (what == Meanwhile::No_Hint_Popup) {
            HINTS = 0;
        }
        level_layer& l = open_and_start(3);
        find_all(l);
        switch (what) {
        case Meanwhile::Pause:
            pause(l);
            break;
        case Meanwhile::No_Hint_Popup:
            tap_node(l.Hint_Item);
            break;
        case Meanwhile::Game_Over_By_Score:
            Is_Level_3_Score = -10;
            driver.tap({300, 600});
            EXPECT_TRUE(l.Game_Over_Text->isVisible());
            break;
        case Meanwhile::Game_Over_By_Time:
            // The next tick, within the window, is the last one.
            l.Time_Count = 1;
            break;
        }
        driver.advance(Completion_Delay);
        return l;
    }
};

struct Window_Case {
    const char* name;
    Meanwhile what;
    int score;
    bool game_over_text;
    // A node that the completion leaves where the earlier panel put it; null for none.
    engine::Sprite* level_layer::*kept;
    engine::Vec2 kept_at;
};

class WhateverCameMeanwhile : public CompletionWindow, public ::testing::WithParamInterface<Window_Case> {};

TEST_P(WhateverCameMeanwhile, TheCompletionStillComesAtItsTimeAndUnlocks) {
    const Window_Case& c = GetParam();
    const level_layer& l = complete_over(c.what);

    expect_completion_panel(l);
    EXPECT_EQ(l.Game_Over_Text->isVisible(), c.game_over_text);
    EXPECT_EQ(Is_Level_3_Score, c.score);
    if (c.kept != nullptr) {
        EXPECT_EQ((l.*c.kept)->position(), placed(l, c.kept_at.x, c.kept_at.y));
    }
    EXPECT_EQ(Level, 3);
    EXPECT_EQ(Current_Level_Int, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, WhateverCameMeanwhile,
    ::testing::Values(
        Window_Case{"pause", Meanwhile::Pause, 100, false, &level_layer::Resume_Button, {510, 418}},
        Window_Case{
            "no_hint_popup", Meanwhile::No_Hint_Popup, 100, false, &level_layer::No_Hint_Popup, {512, 384}},
        Window_Case{"game_over_by_score", Meanwhile::Game_Over_By_Score, 0, true, nullptr, {}},
        Window_Case{"game_over_by_time", Meanwhile::Game_Over_By_Time, 0, true, nullptr, {}}),
    test_support::CaseName{});

TEST_F(CompletionWindow, ButtonsLeftUnderTheCompletionPanelLoseWhereTheyOverlapItsOwn) {
    struct Case {
        const char* name;
        Meanwhile what;
        // Tested first, so it answers a touch on both.
        engine::Sprite* level_layer::*front;
        engine::Sprite* level_layer::*under;
        int opened;
    };
    for (const Case& c : {Case{"next_over_resume", Meanwhile::Pause, &level_layer::Next_Level_Button,
                               &level_layer::Resume_Button, 4},
                          Case{"restart_over_video", Meanwhile::No_Hint_Popup, &level_layer::Restart_Button,
                               &level_layer::Video_Button, 3}}) {
        SCOPED_TRACE(c.name);
        reset_game_state_for_new_process();
        const level_layer& l = complete_over(c.what);
        const std::optional<engine::Vec2> p = point_in_both(l.*c.front, l.*c.under);
        ASSERT_TRUE(p.has_value());
        const int hints = HINTS;

        driver.tap(*p);
        driver.step();

        ASSERT_NE(level_now(), nullptr);
        EXPECT_NE(level_now(), &l);
        EXPECT_EQ(level_now()->Level_Number, c.opened);
        EXPECT_EQ(HINTS, hints) << "the button under it did not answer";
    }
}

struct Resume_Case {
    const char* name;
    Meanwhile what;
    engine::Sprite* level_layer::*button;
    // The completion panel goes with the pause panel's park layout, and stays after a close.
    engine::Vec2 board_at;
    bool backdrop;
};

class ResumedUnderTheCompletion : public CompletionWindow,
                                  public ::testing::WithParamInterface<Resume_Case> {};

TEST_P(ResumedUnderTheCompletion, PlayGoesOnWithEveryItemFoundAndTheNextButtonLeftOnScreen) {
    const Resume_Case& c = GetParam();
    const level_layer& l = complete_over(c.what);
    const std::optional<engine::Vec2> p =
        point_in_only(l.*c.button, {l.Home_Button, l.Restart_Button, l.Next_Level_Button});
    ASSERT_TRUE(p.has_value());

    driver.tap(*p);

    EXPECT_FALSE(l.isGamePause);
    EXPECT_TRUE(l.Pause_Item->isEnabled());
    EXPECT_TRUE(l.isScheduled("Show_time"));
    EXPECT_EQ(l.Pause_Panel->position(), placed(l, c.board_at.x, c.board_at.y));
    EXPECT_EQ(l.Panel_Back->isVisible(), c.backdrop);
    EXPECT_EQ(l.Next_Level_Button->position(), placed(l, 512, 418));

    // Every item is found, so a searched touch is a miss.
    driver.tap({300, 600});
    EXPECT_EQ(Is_Level_3_Score, 95);

    // A later pause shows the board with the picture the completion gave it.
    pause(l);
    EXPECT_EQ(l.Pause_Panel->imageFile(), "lavel_complete_panal.png");
    EXPECT_EQ(l.Pause_Panel->position(), placed(l, 512, 384));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ResumedUnderTheCompletion,
    ::testing::Values(
        Resume_Case{"resume", Meanwhile::Pause, &level_layer::Resume_Button, {1526, 484}, false},
        Resume_Case{"close", Meanwhile::No_Hint_Popup, &level_layer::Close_Button, {510, 383}, true}),
    test_support::CaseName{});

} // namespace
