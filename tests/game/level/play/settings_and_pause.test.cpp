/*
 * Drives the settings drop-down, the pause panel and the sound switch by tapping their items, and
 * checks node positions, enabled flags and the exact list of audio calls. Pause and sound sit in
 * the drop-down, so the helpers open it first, and that extra tap shows up in the audio list. The
 * sound switch is the global MUSIC, which outlasts a level scene but not a reset of the game
 * state.
 */
#include "engine/core/Sprite.hpp"
#include "play_test_support.hpp"

#include <gmock/gmock.h>

namespace {

using namespace play_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SettingsAndPause : public LevelPlay {};

TEST_F(SettingsAndPause, TheSettingsItemOpensAndClosesTheDropDownAboveIt) {
    const level_layer& l = open_and_start(1);

    tap_node(l.Setting_Item);
    EXPECT_TRUE(l.isSettingOpen);
    EXPECT_TRUE(l.Setting_Menu->isVisible());
    EXPECT_EQ(l.Setting_Menu->position(), placed(l, 956, 240));
    const int left = l.Time_Count;
    driver.advance(1.0);
    EXPECT_EQ(l.Time_Count, left - 1) << "only the pause item stops the count";

    tap_node(l.Setting_Item);
    EXPECT_FALSE(l.isSettingOpen);
    EXPECT_FALSE(l.Setting_Menu->isVisible());
    // Closing only hides the menu: its position is the same as when open.
    EXPECT_EQ(l.Setting_Menu->position(), placed(l, 956, 240));
    EXPECT_THAT(driver.audio.calls(), ElementsAre("play Button.mp3", "play Button.mp3"));
}

TEST_F(SettingsAndPause, WhilePausedOnlyThePanelButtonsAnswer) {
    const level_layer& l = open_and_start(1);
    pause(l);

    EXPECT_TRUE(l.isGamePause);
    EXPECT_FALSE(l.isScheduled("Show_time"));
    EXPECT_FALSE(l.Sound_Item->isEnabled());
    EXPECT_EQ(l.Pause_Panel->position(), placed(l, 512, 384));
    EXPECT_EQ(l.Restart_Button->position(), placed(l, 510, 317));
    EXPECT_EQ(l.Home_Button->position(), placed(l, 510, 226));
    EXPECT_TRUE(l.Panel_Back->isVisible());
    EXPECT_TRUE(l.isSettingOpen) << "the drop-down stays as it was";

    // Both touches would count in running play, one as a find for 10 and one as a miss for -5. The
    // score of 0 shows that neither was searched.
    find(l, 1);
    driver.tap({300, 600});
    EXPECT_EQ(l.Is_Real_Object_Found[1], 0);
    EXPECT_EQ(Is_Level_1_Score, 0);

    // The settings item still answers; the disabled sound item passes its tap on to the touch road.
    driver.audio.clear();
    tap_node(l.Sound_Item);
    EXPECT_EQ(MUSIC, 1);
    EXPECT_EQ(Is_Level_1_Score, 0);
    tap_node(l.Setting_Item);
    EXPECT_FALSE(l.isSettingOpen);
    // The list was cleared before the two taps, so the one click belongs to the settings item and
    // the disabled sound item made none.
    EXPECT_THAT(driver.audio.calls(), ElementsAre("play Button.mp3"));

    tap_node(l.Resume_Button);
    EXPECT_FALSE(l.isGamePause);
    EXPECT_TRUE(l.isScheduled("Show_time"));
    EXPECT_TRUE(l.Sound_Item->isEnabled());
    // Closing the panel moves its parts to x values beyond the design width of 1024 instead of
    // removing them.
    EXPECT_EQ(l.Pause_Panel->position(), placed(l, 1526, 484));
    EXPECT_EQ(l.Resume_Button->position(), placed(l, 1512, 403));
    EXPECT_EQ(l.Restart_Button->position(), placed(l, 1512, 315));
    EXPECT_EQ(l.Home_Button->position(), placed(l, 1512, 280));
    EXPECT_FALSE(l.Panel_Back->isVisible());
}

TEST_F(SettingsAndPause, TheSoundItemSwitchesEffectsAndItsNormalImage) {
    const level_layer& l = open_and_start(1);

    tap_sound_item(l);
    EXPECT_EQ(MUSIC, 0);
    // The first click is the settings item's, from opening the drop-down. The second is the sound
    // item's own, which has to come before the volume drops to 0.
    EXPECT_THAT(driver.audio.calls(), ElementsAre("play Button.mp3", "play Button.mp3", "volume 0.0"));
    EXPECT_EQ(lines_equal("MUSIC 0"), 1);
    EXPECT_EQ(l.Sound_Item->normalImage()->imageFile(), "panalmute.png");
    EXPECT_EQ(l.Sound_Item->selectedImage()->imageFile(), "panalsound.png");

    driver.audio.clear();
    tap_node(l.Sound_Item);
    EXPECT_EQ(MUSIC, 1);
    EXPECT_THAT(driver.audio.calls(), ElementsAre("volume 1.0")) << "switching on is silent";
    EXPECT_EQ(lines_equal("MUSIC 1"), 1);
    EXPECT_EQ(l.Sound_Item->normalImage()->imageFile(), "panalsound.png");
}

TEST_F(SettingsAndPause, SoundOffSilencesEveryEffectInLaterScenesButNotInTheNextRun) {
    const level_layer& first = open_and_start(1);
    tap_sound_item(first);
    driver.audio.clear();

    // With sound on, item 2 would also call for a stop of all effects. The empty list at the end
    // shows that this call is left out too, not just the plays.
    find(first, 2);
    driver.tap({300, 600});
    tap_node(first.Hint_Item);
    pause(first);
    tap_node(first.Restart_Button);
    driver.step();
    const level_layer& again = *level_now();
    // From here on the old layer is used for its address only, as its scene has been replaced.
    ASSERT_NE(&again, &first);
    EXPECT_EQ(again.Sound_Item->normalImage()->imageFile(), "panalmute.png");
    driver.advance(Start_Of_Play);
    find(again, 1);
    EXPECT_THAT(driver.audio.calls(), IsEmpty());

    // Stands for a new process: MUSIC goes back to on, and the next level shows it in the item's
    // image and in the find sound.
    reset_game_state_for_new_process();
    const level_layer& next_run = open_and_start(1);
    EXPECT_EQ(next_run.Sound_Item->normalImage()->imageFile(), "panalsound.png");
    find(next_run, 1);
    EXPECT_THAT(driver.audio.calls(), ElementsAre("play Right.mp3"));
}

} // namespace
