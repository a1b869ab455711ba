// The life cycle of isGamePause: the start of play, the per-frame step and the pause and resume steps
// that every panel, popup and find shares.

#include "engine/core/Label.hpp"
#include "engine/core/ParticleSystem.hpp"
#include "game/level/level_ratios.hpp"
#include "game/level/panels.hpp"
#include "game/level/play/play_support.hpp"
#include "game/state/game_state.hpp"

using namespace game;

void level_layer::touch_screen(float) {
    // The HUD items are left as they are: a pause or popup opened in the first second keeps them disabled
    // while the search starts under it.
    scheduleCountdown(*this);
    isGamePause = false;
}

void level_layer::update(float) {
    // Written every frame, so any other write of the label lasts until the next frame at most.
    Hint_Value = HINTS;
    if (Hint_Label != nullptr) {
        Hint_Label->setString(textOf("%d", Hint_Value));
    }
}

void level_layer::Game_Pause() {
    isGamePause = true;
    setHudItemsEnabled(*this, false);
    cancelCountdown(*this);
}

void level_layer::Game_Resume() {
    isGamePause = false;
    setHudItemsEnabled(*this, true);
    // The seconds left stay as the pause left them.
    scheduleCountdown(*this);
}

void level_layer::Park_Hint_Particle() {
    if (Hint_Particle != nullptr) {
        Hint_Particle->setPosition(designPoint(Hint_Park_Position.x, Hint_Park_Position.y, ratiosOf(*this)));
    }
}
