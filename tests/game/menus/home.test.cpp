/*
 * Taps the title screen through a MemoryDriver and compares the sound state, the button picture
 * and the recorded audio and ad calls with what each tap should cause. The sound setting lives in
 * the global MUSIC, which outlives a test, so the fixture resets the game state first and a test
 * that needs another value sets it before open() builds the screen. A tap acts at once, while a
 * change of scene is read after driver.step().
 */
#include "game/menus/home.hpp"

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/Layer.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"
#include "game/state/game_state.hpp"
#include "tests/support/CaseName.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::memory::MemoryDriver;
using ::testing::ElementsAreArray;

class TitleScreen : public ::testing::Test {
protected:
    void SetUp() override { reset_game_state_for_new_process(); }

    // The returned pointer belongs to the scene running now, so fetch the layer again after a
    // scene change. The cast relies on the home layer being the scene's first child.
    home* open() {
        driver.engine().director().runWithScene(home::createScene());
        return dynamic_cast<home*>(driver.scene()->children().front());
    }

    // Goes through the engine's Layer base, so it also works when a tap has led to a screen that
    // is not a home.
    [[nodiscard]] std::string running_screen_name() const {
        const auto* layer = dynamic_cast<const engine::Layer*>(driver.scene()->children().front());
        return std::string(layer->screenName());
    }

    // GoogleTest builds a new fixture for each test, so the call logs start empty here, unlike the
    // game's globals.
    MemoryDriver driver;
};

enum class Target { Play, More, Sound, Background };

struct Tap_Case {
    const char* name;
    int music;
    Target target;
    const char* image_at_build;
    // The complete logs in order, counted from the building of the screen; an empty list demands
    // that no call was made.
    std::vector<std::string> audio;
    std::vector<std::string> ads;
    int music_after;
    const char* image_after;
    const char* screen_after;
};

class TitleScreenTaps : public TitleScreen, public ::testing::WithParamInterface<Tap_Case> {};

engine::Vec2 target_point(const home& screen, Target target) {
    switch (target) {
    case Target::Play:
        return screen.Play_Button->position();
    case Target::More:
        return screen.More_Button->position();
    case Target::Sound:
        return screen.Sound_Button->position();
    case Target::Background:
        break;
    }
    // Background names no button, so it leaves the switch for this fixed spot, where the case
    // expects a tap to change nothing.
    return {700, 330};
}

TEST_P(TitleScreenTaps, EachButtonDoesItsJobAndOnlySoundOnPlaysAnEffect) {
    const Tap_Case& c = GetParam();
    // Must come after SetUp's reset and before open(), because the sound button's picture is
    // chosen from it during the build: 1 gives homesound.png, 0 gives homemute.png.
    MUSIC = c.music;
    home* screen = open();
    EXPECT_EQ(screen->Sound_Button->imageFile(), c.image_at_build);

    // While the title words are still moving.
    driver.advance(1.0);
    driver.tap(target_point(*screen, c.target));
    EXPECT_EQ(MUSIC, c.music_after);
    // Read before the step, since in the play cases the step leaves another screen running and
    // this pointer should no longer be used.
    EXPECT_EQ(screen->Sound_Button->imageFile(), c.image_after);
    driver.step();

    EXPECT_THAT(driver.audio.calls(), ElementsAreArray(c.audio));
    EXPECT_THAT(driver.ads.calls(), ElementsAreArray(c.ads));
    EXPECT_EQ(running_screen_name(), c.screen_after);
}

const std::vector<std::string> Button_Sound{"play Button.mp3"};
const std::vector<std::string> Banner{"showBanner 1"};
const std::vector<std::string> Banner_Then_Hidden{"showBanner 1", "hideBanner"};
// Level select asks for its full-screen ad as it is built.
const std::vector<std::string> Banner_Then_Full_Screen{"showBanner 1", "showFullScreenAd"};

// In sound_turned_off, MUSIC goes from 1 to 0, the picture becomes homemute.png and the only audio
// call is "volume 0.0": the sound button changes the volume and plays no click.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TitleScreenTaps,
    ::testing::Values(
        Tap_Case{"play_sound_on", 1, Target::Play, "homesound.png", Button_Sound, Banner_Then_Full_Screen, 1,
                 "homesound.png", "level_screen"},
        Tap_Case{"play_sound_off",
                 0,
                 Target::Play,
                 "homemute.png",
                 {},
                 Banner_Then_Full_Screen,
                 0,
                 "homemute.png",
                 "level_screen"},
        Tap_Case{"more_sound_on", 1, Target::More, "homesound.png", Button_Sound, Banner_Then_Hidden, 1,
                 "homesound.png", "home"},
        Tap_Case{"more_sound_off",
                 0,
                 Target::More,
                 "homemute.png",
                 {},
                 Banner_Then_Hidden,
                 0,
                 "homemute.png",
                 "home"},
        Tap_Case{"sound_turned_off",
                 1,
                 Target::Sound,
                 "homesound.png",
                 {"volume 0.0"},
                 Banner,
                 0,
                 "homemute.png",
                 "home"},
        Tap_Case{"sound_turned_on",
                 0,
                 Target::Sound,
                 "homemute.png",
                 {"volume 1.0"},
                 Banner,
                 1,
                 "homesound.png",
                 "home"},
        Tap_Case{
            "background", 1, Target::Background, "homesound.png", {}, Banner, 1, "homesound.png", "home"}),
    test_support::CaseName{});

// Starts from the reset state, which has sound on, so the first tap mutes and the second restores.
TEST_F(TitleScreen, SoundButtonTappedTwiceRestoresSound) {
    home* screen = open();
    driver.tap(screen->Sound_Button->position());
    driver.tap(screen->Sound_Button->position());

    EXPECT_EQ(MUSIC, 1);
    EXPECT_EQ(screen->Sound_Button->imageFile(), "homesound.png");
    EXPECT_THAT(driver.audio.calls(), ElementsAreArray({"volume 0.0", "volume 1.0"}));
}

TEST_F(TitleScreen, SoundTurnedOffStaysOffOnTheNextVisit) {
    home* screen = open();
    driver.tap(screen->Sound_Button->position());
    driver.engine().director().replaceScene(home::createScene());
    driver.step();

    screen = dynamic_cast<home*>(driver.scene()->children().front());
    EXPECT_EQ(screen->Sound_Button->imageFile(), "homemute.png");
    driver.tap(screen->More_Button->position());
    // The log was not cleared between the visits, so this one entry proves two things: the second
    // screen did not send the volume again, and its More button was silent.
    EXPECT_THAT(driver.audio.calls(), ElementsAreArray({"volume 0.0"}));
}

} // namespace
