// What a touch on the level's picture does: the touch filter, the item hits with their find sequences,
// the miss, then the panel and popup buttons.

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/core/Touch.hpp"
#include "engine/services/AudioEngine.hpp"
#include "game/kit/scene_frame.hpp"
#include "game/level/play/play_support.hpp"
#include "game/state/game_state.hpp"

#include <array>

using namespace game;

namespace {

// The filter compares (y / 1024) * 1024 with (x / 768) * Touch_Filter_Limit, in single precision.
constexpr float kTouchFilterYUnit = 1024.0f;
constexpr float kTouchFilterXUnit = 768.0f;

constexpr const char* kRightSound = "Right.mp3";
constexpr const char* kPressSound = "Button_press.mp3";

// The two sound steps of a find: "Right.mp3" first, and, after the score, every effect stopped and
// "Button_press.mp3" played. Which items have which step is fixed, not a rule.
struct Find_Sound {
    bool right;
    bool press;
};
constexpr std::array<Find_Sound, kItemCount + 1> kFindSounds{{
    {false, false}, // unused
    {true, false},  // 1
    {true, true},   // 2
    {true, true},   // 3
    {true, true},   // 4
    {true, false},  // 5
    {true, true},   // 6
    {false, true},  // 7
    {false, false}, // 8
    {false, true},  // 9
    {false, true},  // 10
}};

// The buttons in test order; the first whose box holds the touch runs its step.
struct Panel_Button {
    engine::Sprite* level_layer::*button;
    void (level_layer::*step)();
};
constexpr std::array<Panel_Button, 6> kPanelButtons{{
    {&level_layer::Home_Button, &level_layer::Home_Button_Step},
    {&level_layer::Restart_Button, &level_layer::Restart_Button_Step},
    {&level_layer::Next_Level_Button, &level_layer::Next_Level_Button_Step},
    {&level_layer::Resume_Button, &level_layer::Resume_Button_Step},
    {&level_layer::Close_Button, &level_layer::Close_Button_Step},
    {&level_layer::Video_Button, &level_layer::Video_Button_Step},
}};

bool passes_touch_filter(engine::Vec2 p, float limit) {
    const float a = (p.y / kTouchFilterYUnit) * kTouchFilterYUnit;
    const float b = (p.x / kTouchFilterXUnit) * limit;
    return a > b;
}

// Hit areas ignore visibility and z-order: what is drawn over an item does not shield it.
bool holds(const engine::Sprite* sprite, engine::Vec2 p) {
    return sprite != nullptr && sprite->boundingBox().containsPoint(p);
}

// Everything one find does, in its order; the find step must come after the just-found flag is set, as
// it picks its item by that flag.
void run_find_sequence(level_layer& l, int i, const engine::Touch& touch) {
    if (kFindSounds[i].right) {
        Play_Sound(kRightSound);
    }
    for (int j = 1; j <= kItemCount; ++j) {
        l.Real_Object_Touch[j] = 0;
    }
    l.Real_Object_Touch[i] = 1;
    l.Is_Real_Object_Found[i] = 1;
    if (i <= kSlotCount) {
        l.Object_Name[i]->setVisible(false);
        l.Object_Name[i + kSlotCount]->setVisible(true);
    }
    l.Park_Hint_Particle();
    l.Set_All_Real_Object_Touch_Action();
    l.Show_isScore(touch);
    // Cuts whatever effect still sounds, the "Right.mp3" of this find included.
    if (kFindSounds[i].press && MUSIC == 1) {
        engine::audio().stopAllEffects();
        engine::audio().playEffect(kPressSound);
    }
}

} // namespace

bool level_layer::onTouchBegan(const engine::Touch& touch) {
    const engine::Vec2 p = touch.location;
    if (!isGamePause) {
        if (!passes_touch_filter(p, rowOf(*this).Touch_Filter_Limit)) {
            return false;
        }
        const auto hit = [&](int i) { return Is_Real_Object_Found[i] == 0 && holds(Real_Object[i], p); };
        const auto find = [&](int i) { run_find_sequence(*this, i, touch); };
        // Items 1 to 5 are a chain: only the first hit is found. Items 6 to 10 are tested each on its own,
        // once their slot has moved on, also by a find earlier in this same touch.
        for (int i = 1; i <= kSlotCount; ++i) {
            if (hit(i)) {
                find(i);
                break;
            }
        }
        for (int i = kSlotCount + 1; i <= kItemCount; ++i) {
            if (Next_Object_Enable[i - kSlotCount] && hit(i)) {
                find(i);
            }
        }
        if (isRightTouch == 0) {
            Show_isNagative_Score(touch);
        } else {
            isRightTouch = 0;
        }
    }
    // Paused or not, and after a miss that has just laid out the game-over panel under this same touch.
    for (const Panel_Button& b : kPanelButtons) {
        if (holds(this->*b.button, p)) {
            (this->*b.step)();
            break;
        }
    }
    return true;
}

void level_layer::onTouchMoved(const engine::Touch& touch) {
    // The words of the format are historical: the values are raw points, not multiplied by the ratios.
    engine::log("Toched Ended...:Point(SCALE_RATIO_X*%3.0f,SCALE_RATIO_Y*%3.0f)",
                static_cast<double>(touch.location.x), static_cast<double>(touch.location.y));
}

void level_layer::onTouchEnded(const engine::Touch&) {}
