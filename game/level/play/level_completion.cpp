// The end of a completed level: play stops, the board becomes the completion panel and, in the levels of
// the unlock chain, the next level opens.

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/KeyValueStore.hpp"
#include "game/kit/scene_frame.hpp"
#include "game/kit/screen_moves.hpp"
#include "game/level/play/play_support.hpp"
#include "game/state/game_state.hpp"

#include <array>

using namespace game;

namespace {

// Advances the chain only from its current end, so a level completed out of order, or again, writes
// nothing. Each global takes the value read back after the flush, not the value just written.
void run_unlock_step(const level_content& row) {
    if (Current_Level_Int != row.Unlock_Test_Value) {
        return;
    }
    engine::KeyValueStore& store = engine::store();
    Level = row.Unlock_New_Level;
    store.setInt(game_keys::Get_Level, Level);
    store.flush();
    Level = store.getInt(game_keys::Get_Level);
    engine::log("%d", Level);

    Current_Level_Int = row.Unlock_New_Current_Level_Int;
    store.setInt(game_keys::Get_Current_Level, Current_Level_Int);
    store.flush();
    Current_Level_Int = store.getInt(game_keys::Get_Current_Level);
    engine::log("Current_Level_Int==================%d", Current_Level_Int);
}

} // namespace

void level_layer::level_Complete(float) {
    setHudItemsEnabled(*this, false);
    isGamePause = true;
    Complete_Layout();
    cancelCountdown(*this);
    const level_content& row = rowOf(*this);
    // The panel's NEXT button opens the next level at once, without a transition.
    prefetchLevelPictures({row.Next_Level_Number});
    if (row.Has_Unlock_Step) {
        run_unlock_step(row);
    }
}

void level_layer::Complete_Layout() {
    runLayout(*this, kCompleteLayoutSteps);
}
