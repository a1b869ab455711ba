#include "game/app/launch_entry.hpp"

#include "engine/core/Log.hpp"
#include "game/app/game_application.hpp"

void launch_entry(void*, void*) {
    engine::androidLog(engine::LogPriority::Debug, "main", "launch_entry: creating game_application");
    // Nobody keeps the pointer: the application registers itself and lives for the rest of the process.
    new game_application;
}
