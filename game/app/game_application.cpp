/*
 * Brings the game from launch to its title screen and pauses or resumes it with the app. Launch
 * makes sure there is a view, seeds the store on the first run, copies the saved values into the
 * game's globals and only then creates the title scene. That order matters: the globals are filled
 * before any screen code runs. Going to the background and coming back act on the same two things,
 * the director's animation and the background music.
 */
#include "game/app/game_application.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/AudioEngine.hpp"
#include "engine/services/KeyValueStore.hpp"
#include "game/menus/home.hpp"
#include "game/state/game_state.hpp"

#include <memory>

namespace {

constexpr const char* kViewName = "My Game";

// The first run writes the starting values of the saved progress.
void write_first_run_defaults(engine::KeyValueStore& store) {
    // Once this flag is stored, later launches skip the defaults and keep the player's progress.
    store.setBool(game_keys::isRunMoreThanOnce, true);
    // Writes the value the global holds at start-up; the load that follows reads the same number
    // back.
    store.setInt(game_keys::HINTS, HINTS);
    store.setInt(game_keys::Get_Level, Default_Level);
    store.setInt(game_keys::Get_Current_Level, Current_Level);
    store.flush();
}

void load_saved_progress(engine::KeyValueStore& store) {
    HINTS = store.getInt(game_keys::HINTS);
    engine::log("HINTS===%d", HINTS);
    Level = store.getInt(game_keys::Get_Level);
    engine::log("Get_Level============================================%d", Level);
    Current_Level_Int = store.getInt(game_keys::Get_Current_Level);
    engine::log("Current_Level_Int========================================%d", Current_Level_Int);
    store.flush();
}

} // namespace

game_application::~game_application() = default;

void game_application::configureSurfaceAttributes() {
    engine::setSurfaceAttributes(kGameSurfaceAttributes);
}

bool game_application::onLaunch() {
    engine::Director& director = engine::director();
    // The shell may already have given the director its window; then it keeps that one.
    if (director.view() == nullptr) {
        director.setView(std::make_unique<engine::DrawingView>(kViewName, director.visibleSize()));
    }
    engine::KeyValueStore& store = engine::store();
    // On the first run the defaults must be stored before the load, which reads the same keys
    // without giving a fallback.
    if (!store.getBool(game_keys::isRunMoreThanOnce)) {
        write_first_run_defaults(store);
    }
    load_saved_progress(store);
    director.runWithScene(home::createScene());
    return true;
}

void game_application::onBackground() {
    engine::director().stopAnimation();
    engine::audio().pauseBackgroundMusic();
}

void game_application::onForeground() {
    engine::director().startAnimation();
    engine::audio().resumeBackgroundMusic();
}
