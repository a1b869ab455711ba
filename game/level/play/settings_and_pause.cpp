// The settings drop-down with its pause and sound items, and the pause panel's resume button.

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Menu.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/services/AudioEngine.hpp"
#include "game/kit/scene_frame.hpp"
#include "game/level/play/play_support.hpp"
#include "game/state/game_state.hpp"

#include <array>

using namespace game;

namespace {

constexpr engine::Vec2 Setting_Menu_Open_Position{956.0f, 240.0f};

constexpr const char* Sound_On_Image = "panalsound.png";
constexpr const char* Sound_Off_Image = "panalmute.png";
constexpr float Music_Volume_Off = 0.0f;
constexpr float Music_Volume_On = 1.0f;

// The board keeps the picture it has.
constexpr std::array<LayoutStep, 5> Pause_Layout_Steps{{
    moveTo(&level_layer::Pause_Panel, {512.0f, 384.0f}),
    moveTo(&level_layer::Resume_Button, {510.0f, 418.0f}),
    moveTo(&level_layer::Restart_Button, {510.0f, 317.0f}),
    show(&level_layer::Panel_Back),
    moveTo(&level_layer::Home_Button, {510.0f, 226.0f}),
}};

// Right of the frame, not where construction parked them; the board is placed twice.
constexpr std::array<LayoutStep, 6> Resume_Park_Layout_Steps{{
    moveTo(&level_layer::Pause_Panel, {1526.0f, 484.0f}),
    moveTo(&level_layer::Resume_Button, {1512.0f, 403.0f}),
    moveTo(&level_layer::Restart_Button, {1512.0f, 315.0f}),
    hide(&level_layer::Panel_Back),
    moveTo(&level_layer::Pause_Panel, {1526.0f, 484.0f}),
    moveTo(&level_layer::Home_Button, {1512.0f, 280.0f}),
}};

} // namespace

void level_layer::seting_method() {
    // The only HUD item without a press animation.
    Play_Sound(kButtonSound);
    place(*this, Setting_Menu, Setting_Menu_Open_Position);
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
        engine::audio().setBackgroundMusicVolume(Music_Volume_Off);
        MUSIC = 0;
        Sound_Item->setNormalImage(engine::Sprite::create(Sound_Off_Image));
    } else {
        Sound_Item->setNormalImage(engine::Sprite::create(Sound_On_Image));
        engine::audio().setBackgroundMusicVolume(Music_Volume_On);
        MUSIC = 1;
    }
    engine::log("MUSIC %d", MUSIC);
}

void level_layer::Pause_Layout() {
    runLayout(*this, Pause_Layout_Steps);
}

void level_layer::Resume_Park_Layout() {
    runLayout(*this, Resume_Park_Layout_Steps);
}
