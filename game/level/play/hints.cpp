// Hints: the hint item, the search for the item a hint points at, and the no-hint popup with its video
// and close buttons.

#include "engine/core/Engine.hpp"
#include "engine/core/Label.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Menu.hpp"
#include "engine/core/ParticleSystem.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/services/AdService.hpp"
#include "engine/services/KeyValueStore.hpp"
#include "game/kit/scene_frame.hpp"
#include "game/level/play/play_support.hpp"
#include "game/state/game_state.hpp"

#include <array>

using namespace game;

namespace {

constexpr int kNotFoundMark = 0;

void save_hints() {
    engine::KeyValueStore& store = engine::store();
    store.setInt(game_keys::HINTS, HINTS);
    store.flush();
}

} // namespace

void level_layer::Hint_button_Click() {
    Play_Sound(kButtonSound);
    tap(*this, Hint_Item);
    if (HINTS > 0) {
        HINTS -= 1;
        save_hints();
        Show_isHint();
    } else {
        // The countdown stops before the popup is placed.
        Game_Pause();
        No_Hint_Layout();
    }
}

void level_layer::Show_isHint() {
    Hint_Label->setString(textOf("%d", HINTS));
    // The lowest unfound item, which is always one the touch road can find: 6 to 10 come only after
    // 1 to 5, whose finds have opened their slots.
    for (int i = 1; i <= kItemCount; ++i) {
        if (Hint_Object_Mark[i] == kNotFoundMark) {
            Hint_Particle->setPosition(Real_Object[i]->position());
            return;
        }
    }
    engine::log("no hint");
}

void level_layer::Close_Button_Step() {
    tap(*this, Close_Button);
    Play_Sound(kButtonSound);
    // The hints the video button granted reach the store here.
    save_hints();
    isGamePause = false;
    setHudItemsEnabled(*this, true);
    Close_Park_Layout();
    scheduleCountdown(*this);
}

void level_layer::Video_Button_Step() {
    tap(*this, Video_Button);
    engine::ads().hideBanner(kBannerPosition);
    // Not stored: the close of the popup or the next spent hint stores it. The label follows next frame.
    HINTS += 1;
}

void level_layer::No_Hint_Layout() {
    runLayout(*this, kNoHintLayoutSteps);
}

void level_layer::Close_Park_Layout() {
    runLayout(*this, kCloseParkLayoutSteps);
}
