/*
 * Calls useGameMemorySettings before anything else, then makes runShell's result the exit status.
 */
#include "game/app/launch_entry.hpp"
#include "game/state/game_state.hpp"
#include "shell/ProcessMemory.hpp"
#include "shell/Shell.hpp"

int main(int argc, char** argv) {
    shell::useGameMemorySettings();
    return shell::runShell(argc, argv, &launch_entry, game_keys::kSavedRanges);
}
