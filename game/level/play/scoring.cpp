// The score step of a find and the trigger of the completion at the tenth find.

#include "engine/core/Engine.hpp"
#include "engine/core/Label.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Touch.hpp"
#include "engine/services/KeyValueStore.hpp"
#include "game/level/play/play_support.hpp"
#include "game/state/game_state.hpp"

using namespace game;

namespace {

// Above the panels and popups (z 20), below the game-over caption (z 30).
constexpr ScorePopup kFindPopup{"+10", "fonts/Dreamwalker.otf", 30.0f, engine::colors::yellow, 25};

constexpr int kFindPoints = 10;
constexpr int kFindsPerLevel = 10;
// The same for every level; nothing in the game decides on it.
constexpr int kLevelNoValue = 2;
constexpr const char* kLevelCompleteKey = "level_Complete";
constexpr double kLevelCompleteDelay = 2.5;

} // namespace

void level_layer::Show_isScore(const engine::Touch& touch) {
    const engine::Vec2 p = touch.location;
    Score_Popup_Label = showScorePopup(*this, kFindPopup, p);

    Score_Label->setVisible(true);
    int& score = levelScore(*this);
    score += kFindPoints;
    counter += 1;
    // Every level logs this text, which names level 1; the value is the level's own score.
    engine::log("Is_level1_Score=%d", score);
    Score_Label->setString(textOf("%02d", score));

    if (counter == kFindsPerLevel) {
        counter = 0;
        engine::KeyValueStore& store = engine::store();
        // No flush here: the next flush of the store carries it.
        store.setInt(game_keys::GET_LEVEL_NO, kLevelNoValue);
        Get_Level_No = store.getInt(game_keys::GET_LEVEL_NO);
        engine::log("GET_LEVEL_NO 111 ::::::: ===%d", Get_Level_No);
        scheduleOnce(
            kLevelCompleteKey, [this](float dt) { level_Complete(dt); }, kLevelCompleteDelay);
    }
}
