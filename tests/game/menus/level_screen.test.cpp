/*
 * Opens level select on a MemoryDriver and checks which levels are open, how pages turn and how a
 * card opens its level. Level_Button[i] stands for level i + 1 and sits on page i / 2, counted
 * from 0, which is how the tests find the page to turn to. The unlock state Level and the sound
 * switch MUSIC are globals, so a test sets them after the fixture's reset and before open().
 * Turning a page locks both page buttons for a while, so time has to be advanced between page
 * taps.
 */
#include "game/menus/level_screen.hpp"

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/Layer.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/core/Transition.hpp"
#include "game/level/content/level_content.hpp"
#include "game/state/game_state.hpp"
#include "tests/support/CaseName.hpp"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::memory::MemoryDriver;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Long enough for every slide of a page change and for the page lock to lift.
constexpr double Page_Settle_Time = 1.6;

class LevelSelect : public ::testing::Test {
protected:
    void SetUp() override { reset_game_state_for_new_process(); }

    // Call this before the tap and paging helpers, which use the stored screen and would find it
    // null.
    level_screen* open() {
        driver.engine().director().runWithScene(level_screen::createScene());
        screen = dynamic_cast<level_screen*>(driver.scene()->children().front());
        return screen;
    }

    // The button names run against the direction: Previous_Button raises Page_No and Next_Button
    // lowers it.
    void tap_forward() { driver.tap(screen->Previous_Button->position()); }
    void tap_backward() { driver.tap(screen->Next_Button->position()); }

    // Page 0 needs no tap and no time passes. The page must not exceed level_screen::kLastPage,
    // because a forward tap there leaves Page_No as it is and the loop would never end. The wait
    // inside lets the lock lift, or the next tap would be ignored.
    void page_forward_to(int page) {
        while (screen->Page_No < page) {
            tap_forward();
            driver.advance(Page_Settle_Time);
        }
    }

    // Reads whichever layer is running, so it serves after a card has replaced level select.
    [[nodiscard]] std::optional<int> running_level() const {
        const auto* layer = dynamic_cast<const engine::Layer*>(driver.scene()->children().front());
        return layer->screenLevel();
    }

    // Counts exact matches of the whole entry, so "Button.mp3" does not count other files or
    // volume calls.
    [[nodiscard]] long sounds_played(const std::string& file) const {
        const std::vector<std::string>& calls = driver.audio.calls();
        return std::count(calls.begin(), calls.end(), "play " + file);
    }

    MemoryDriver driver;
    // Belongs to the level select scene; once a card has opened a level, use driver.scene()
    // instead.
    level_screen* screen = nullptr;
};

struct Lock_Case {
    const char* name;
    int level;
    // How many cards, counted from the first, have the open opacity.
    int open_levels;
    std::vector<std::string> log;
};

class LevelSelectLocks : public LevelSelect, public ::testing::WithParamInterface<Lock_Case> {};

TEST_P(LevelSelectLocks, UnlockStateOpensLevelsFourToStatePlusOne) {
    const Lock_Case& c = GetParam();
    Level = c.level;
    open();

    for (int i = 0; i < game::kLevelCount; ++i) {
        // With state 5, open_levels is 6: indices 0 to 5, levels 1 to 6, are open and the rest are
        // locked.
        const int expected =
            i < c.open_levels ? level_screen::kOpenLevelOpacity : level_screen::kLockedLevelOpacity;
        EXPECT_EQ(screen->Level_Button[i]->opacity(), expected) << "level " << i + 1;
    }
    EXPECT_THAT(driver.log.lines(), ElementsAreArray(c.log));
}

// Three levels are open at the least. States 5 and 9 open one level more than their number, while
// 10 and -1 fall back to three. States 1 and 2 also open just three, but each writes a line to the
// log.
INSTANTIATE_TEST_SUITE_P(UnlockStates, LevelSelectLocks,
                         ::testing::Values(Lock_Case{"state_0", 0, 3, {}}, Lock_Case{"state_1", 1, 3, {"1"}},
                                           Lock_Case{"state_2", 2, 3, {"3"}}, Lock_Case{"state_5", 5, 6, {}},
                                           Lock_Case{"state_9", 9, 10, {}}, Lock_Case{"state_10", 10, 3, {}},
                                           Lock_Case{"state_minus_1", -1, 3, {}}),
                         test_support::CaseName{});

struct Prefetch_Case {
    std::string name;
    int unlock_state;
    int page;
    // Level numbers, not button indices, in the order their pictures are expected.
    std::vector<int> levels;
};

class LevelSelectPrefetch : public LevelSelect, public ::testing::WithParamInterface<Prefetch_Case> {};

// The levels the page shows and that a tap would open are decoded ahead; a locked one is not.
TEST_P(LevelSelectPrefetch, TheOpenLevelsOfThePageShownArePrefetched) {
    const Prefetch_Case& c = GetParam();
    Level = c.unlock_state;
    open();
    page_forward_to(c.page);
    std::vector<std::string> expected;
    for (const int level : c.levels) {
        const std::vector<std::string> names = game::levelPictureNames(level);
        expected.insert(expected.end(), names.begin(), names.end());
    }
    // Compares the whole list in order, so after paging it must hold the last page's pictures
    // alone. For OpenedByTheChain, state 4 opens levels 1 to 5, and page 2 shows 5 and 6, so only
    // level 5's pictures are expected.
    EXPECT_THAT(driver.resources.prefetched(), ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Pages, LevelSelectPrefetch,
                         ::testing::Values(Prefetch_Case{"FirstPage", 0, 0, {1, 2}},
                                           Prefetch_Case{"OneOpenOneLocked", 0, 1, {3}},
                                           Prefetch_Case{"BothLocked", 0, 2, {}},
                                           Prefetch_Case{"LastPageAllOpen", 9, 4, {9, 10}},
                                           Prefetch_Case{"OpenedByTheChain", 4, 2, {5}}),
                         test_support::CaseName{});

struct Gap_Case {
    const char* name;
    double gap;
    int page;
};

class LevelSelectPageGaps : public LevelSelect, public ::testing::WithParamInterface<Gap_Case> {};

// After 1.0 s the second tap is ignored and the page stays 1; after 1.6 s it counts and the page
// becomes 2.
TEST_P(LevelSelectPageGaps, ASecondTapChangesThePageOnlyOnceTheLockHasLifted) {
    const Gap_Case& c = GetParam();
    open();
    tap_forward();
    driver.advance(c.gap);
    tap_forward();
    driver.step();

    EXPECT_EQ(screen->Page_No, c.page);
    // The page number doubles as the expected count, since paging starts at 0 and each change
    // plays one sound.
    EXPECT_EQ(sounds_played("NextPrevToch.mp3"), c.page);
}

INSTANTIATE_TEST_SUITE_P(Gaps, LevelSelectPageGaps,
                         ::testing::Values(Gap_Case{"while_locked", 1.0, 1}, Gap_Case{"once_lifted", 1.6, 2}),
                         test_support::CaseName{});

struct End_Case {
    const char* name;
    int page;
    bool forward;
};

class LevelSelectPageEnds : public LevelSelect, public ::testing::WithParamInterface<End_Case> {};

TEST_P(LevelSelectPageEnds, PagingPastAnEndStaysButLocksBothPageButtons) {
    const End_Case& c = GetParam();
    open();
    page_forward_to(c.page);
    // Drops the sounds of getting to the last page, so the check below sees only the taps at the
    // end.
    driver.audio.clear();

    engine::Sprite* tapped = c.forward ? screen->Previous_Button : screen->Next_Button;
    driver.tap(tapped->position());
    EXPECT_EQ(screen->Page_No, c.page);
    EXPECT_TRUE(screen->Previous_Locked);
    EXPECT_TRUE(screen->Next_Locked);
    // A tap that leads nowhere must not start an animation on the button either.
    EXPECT_EQ(tapped->numberOfRunningActions(), 0u);

    // The other page button ignores taps until the lock lifts.
    driver.advance(1.4);
    // This tap points to a page that exists, so only the lock can be what stops it, 1.4 s after
    // the first tap.
    c.forward ? tap_backward() : tap_forward();
    EXPECT_EQ(screen->Page_No, c.page);
    EXPECT_THAT(driver.audio.calls(), IsEmpty());

    // Brings the total to 1.5 s, by which time both locks must be off.
    driver.advance(0.1);
    EXPECT_FALSE(screen->Previous_Locked);
    EXPECT_FALSE(screen->Next_Locked);
}

INSTANTIATE_TEST_SUITE_P(Ends, LevelSelectPageEnds,
                         ::testing::Values(End_Case{"backward_on_first_page", 0, false},
                                           End_Case{"forward_on_last_page", level_screen::kLastPage, true}),
                         test_support::CaseName{});

// Only Next_Button is expected to dim, on the first page; Previous_Button keeps 255 on the last
// page too.
TEST_F(LevelSelect, PageButtonsShowWhichWayIsOpen) {
    open();
    EXPECT_EQ(screen->Next_Button->opacity(), 150);
    EXPECT_EQ(screen->Previous_Button->opacity(), 255);

    page_forward_to(level_screen::kLastPage);
    EXPECT_EQ(screen->Next_Button->opacity(), 255);
    EXPECT_EQ(screen->Previous_Button->opacity(), 255);
}

TEST_F(LevelSelect, LevelOneComesBackFourUnitsLeftOfWhereItFirstStood) {
    open();
    driver.advance(1.0);
    // The first slide in ends at x 307, but a return by paging ends at 303. Cards paged away
    // forward wait at -1500, and those sent back wait at 1500.
    EXPECT_FLOAT_EQ(screen->Level_Button[0]->position().x, 307.0f);

    tap_forward();
    driver.advance(Page_Settle_Time);
    EXPECT_FLOAT_EQ(screen->Level_Button[0]->position().x, -1500.0f);
    EXPECT_FLOAT_EQ(screen->Level_Button[2]->position().x, 303.0f);

    tap_backward();
    driver.advance(Page_Settle_Time);
    EXPECT_EQ(screen->Page_No, 0);
    EXPECT_FLOAT_EQ(screen->Level_Button[0]->position().x, 303.0f);
    EXPECT_FLOAT_EQ(screen->Level_Button[0]->position().y, 350.0f);
    EXPECT_FLOAT_EQ(screen->Level_Button[1]->position().x, 707.0f);
    EXPECT_FLOAT_EQ(screen->Level_Button[2]->position().x, 1500.0f);
    EXPECT_EQ(screen->Next_Button->opacity(), 150);
}

TEST_F(LevelSelect, PagingBeforeTheFirstPairHasArrivedStillSendsItAway) {
    open();
    // Tapped with no time advanced, so the first cards have not settled yet. Both must still end
    // at -1500, and level 3's card must then be in place and open its level.
    tap_forward();
    driver.advance(Page_Settle_Time);

    EXPECT_FLOAT_EQ(screen->Level_Button[0]->position().x, -1500.0f);
    EXPECT_FLOAT_EQ(screen->Level_Button[1]->position().x, -1500.0f);
    driver.tap(screen->Level_Button[2]->position());
    driver.step();
    EXPECT_EQ(running_level(), 3);
}

TEST_F(LevelSelect, SoundOffSilencesPagesAndLevelButtons) {
    MUSIC = 0;
    open();
    tap_forward();
    driver.advance(Page_Settle_Time);
    driver.tap(screen->Level_Button[2]->position());
    driver.step();
    EXPECT_THAT(driver.audio.calls(), IsEmpty());
}

struct Later_Case {
    const char* name;
    int level;
    int button;
    // Holds no value when the card is locked and the tap must leave level select running.
    std::optional<int> opens;
};

class LevelSelectLaterLevels : public LevelSelect, public ::testing::WithParamInterface<Later_Case> {};

TEST_P(LevelSelectLaterLevels, AnOpenButtonOpensItsLevelAtOnceALockedOneNothing) {
    const Later_Case& c = GetParam();
    Level = c.level;
    open();
    page_forward_to(c.button / 2);
    // Paging plays its own sounds, which would spoil the empty-log check for a locked card.
    driver.audio.clear();
    engine::Scene* before = driver.scene();

    driver.tap(screen->Level_Button[c.button]->position());
    driver.step();

    // Levels from four on replace the scene with no transition, unlike the first three.
    EXPECT_FALSE(driver.engine().director().isInTransition());
    if (c.opens) {
        EXPECT_NE(driver.scene(), before);
        EXPECT_EQ(running_level(), c.opens);
        EXPECT_EQ(sounds_played("Button.mp3"), 1);
    } else {
        EXPECT_EQ(driver.scene(), before);
        EXPECT_THAT(driver.audio.calls(), IsEmpty());
    }
}

// State 5 opens six levels, so button 5 opens level 6 while button 6, level 7, does nothing.
INSTANTIATE_TEST_SUITE_P(Buttons, LevelSelectLaterLevels,
                         ::testing::Values(Later_Case{"four_locked_on_first_run", 0, 3, std::nullopt},
                                           Later_Case{"four_open", 5, 3, 4}, Later_Case{"six_open", 5, 5, 6},
                                           Later_Case{"seven_locked", 5, 6, std::nullopt},
                                           Later_Case{"ten_open", 9, 9, 10}),
                         test_support::CaseName{});

struct Door_Case {
    const char* name;
    int button;
    engine::TransitionKind transition;
    int level_no_after;
};

class LevelSelectFirstLevels : public LevelSelect, public ::testing::WithParamInterface<Door_Case> {};

TEST_P(LevelSelectFirstLevels, OpenThroughTheirOwnTransition) {
    const Door_Case& c = GetParam();
    open();
    page_forward_to(c.button / 2);
    // On page 0 the paging helper advances no time, so this wait lets the first cards slide in
    // before one is tapped.
    driver.advance(1.0);
    driver.audio.clear();
    engine::Scene* before = driver.scene();

    driver.tap(screen->Level_Button[c.button]->position());
    EXPECT_EQ(sounds_played("Button.mp3"), 1);
    // Checked before the step, so the tap itself must set it: 1 for level 1's card, 0 for the
    // cards of levels 2 and 3.
    EXPECT_EQ(Get_Level_No, c.level_no_after);
    driver.step();

    const engine::Director& director = driver.engine().director();
    ASSERT_TRUE(director.isInTransition());
    EXPECT_EQ(director.transitionKind(), c.transition);
    EXPECT_EQ(director.outgoingScene(), before);
    // During the transition the driver's scene is already the new level, while level select
    // remains as the outgoing scene.
    EXPECT_EQ(running_level(), c.button + 1);

    driver.advance(0.8);
    EXPECT_FALSE(director.isInTransition());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelSelectFirstLevels,
    ::testing::Values(Door_Case{"level_1", 0, engine::TransitionKind::FadeThroughBlack, 1},
                      Door_Case{"level_2", 1, engine::TransitionKind::FadeTilesTopRight, 0},
                      Door_Case{"level_3", 2, engine::TransitionKind::FadeTilesDown, 0}),
    test_support::CaseName{});

} // namespace
