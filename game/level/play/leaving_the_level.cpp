// The four ways out of a level: home, restart, next and the level menu. Each runs the press animation,
// the click, its resets and then replaces the scene at once, with no transition.

#include "engine/core/Engine.hpp"
#include "engine/core/Menu.hpp"
#include "engine/core/Sprite.hpp"
#include "game/kit/scene_frame.hpp"
#include "game/kit/screen_moves.hpp"
#include "game/level/play/play_support.hpp"
#include "game/state/game_state.hpp"

using namespace game;

void level_layer::Home_Button_Step() {
    tap(*this, Home_Button);
    Play_Sound(kButtonSound);
    // The level's score is kept: the next visit of the level goes on from it.
    counter = 0;
    engine::director().replaceScene(createHomeScene());
}

void level_layer::Restart_Button_Step() {
    tap(*this, Restart_Button);
    Play_Sound(kButtonSound);
    levelScore(*this) = 0;
    counter = 0;
    engine::director().replaceScene(createLevelScene(Level_Number));
}

void level_layer::Next_Level_Button_Step() {
    tap(*this, Next_Level_Button);
    Play_Sound(kButtonSound);
    levelScore(*this) = 0;
    counter = 0;
    // The unlock state is not consulted: next opens the following level even while level select locks it.
    engine::director().replaceScene(createLevelScene(rowOf(*this).Next_Level_Number));
}

void level_layer::level_button_Click() {
    tap(*this, Level_Item);
    Play_Sound(kButtonSound);
    levelScore(*this) = 0;
    counter = 0;
    engine::director().replaceScene(createLevelSelectScene());
}
