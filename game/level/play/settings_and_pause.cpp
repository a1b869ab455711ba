// The settings drop-down with its pause and sound items, and the pause panel's resume button.

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Menu.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/services/AudioEngine.hpp"
#include "game/kit/scene_frame.hpp"
#include "game/level/hud_menus.hpp"
#include "game/level/play/play_support.hpp"
#include "game/state/game_state.hpp"

#include <array>

using namespace game;

namespace {

constexpr engine::Vec2 kSettingMenuOpenPosition{956.0f, 240.0f};

constexpr float kMusicVolumeOff = 0.0f;
constexpr float kMusicVolumeOn = 1.0f;

} // namespace

void level_layer::seting_method() {
    // The only HUD item without a press animation.
    Play_Sound(kButtonSound);
    place(*this, Setting_Menu, kSettingMenuOpenPosition);
    isSettingOpen = !isSettingOpen;
    Setting_Menu->setVisible(isSettingOpen);
}

void level_layer::pause_button_Click() {
    tap(*this, Pause_Item);
    Play_Sound(kButtonSound);
    setHudItemsEnabled(*this, false);
    isGamePause = true;
    Pause_Layout();
    cancelCountdown(*this);
}

void level_layer::Resume_Button_Step() {
    tap(*this, Resume_Button);
    Play_Sound(kButtonSound);
    isGamePause = false;
    setHudItemsEnabled(*this, true);
    Resume_Park_Layout();
    // A countdown still registered (a pause in the first second) keeps its one timer.
    scheduleCountdown(*this);
}

void level_layer::sound_button_Click() {
    tap(*this, Sound_Item);
    // With the setting as it was: switching off clicks, switching on is silent.
    Play_Sound(kButtonSound);
    // Only the normal image changes; the selected one stays the one the scene began with.
    if (MUSIC == 1) {
        engine::audio().setBackgroundMusicVolume(kMusicVolumeOff);
        MUSIC = 0;
        Sound_Item->setNormalImage(engine::Sprite::create(kSoundOffImage));
    } else {
        Sound_Item->setNormalImage(engine::Sprite::create(kSoundOnImage));
        engine::audio().setBackgroundMusicVolume(kMusicVolumeOn);
        MUSIC = 1;
    }
    engine::log("MUSIC %d", MUSIC);
}

void level_layer::Pause_Layout() {
    runLayout(*this, kPauseLayoutSteps);
}

void level_layer::Resume_Park_Layout() {
    runLayout(*this, kResumeParkLayoutSteps);
}
