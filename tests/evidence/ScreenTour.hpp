#pragma once

// The steps by which a player goes from screen to screen, each done by tapping what a player taps and
// waiting as long as the screen needs, then checking (gtest assertions) that the expected screen or
// panel is there. Call them inside ASSERT_NO_FATAL_FAILURE.

#include <functional>

namespace evidence {

class Player;

// Title screen -> level select.
void openLevelSelect(Player& player);
// Level select: pages forward or back until `page` (0 to 4) shows.
void showLevelSelectPage(Player& player, int page);
// Level select -> level `level` (its page first), through its transition and its first second.
void openLevel(Player& player, int level);
// In a level: the settings item opens its drop-down.
void openSettings(Player& player);
// In a level: settings, then pause: the pause panel shows.
void pauseLevel(Player& player);
// Pause panel -> the same level again.
void restartFromPause(Player& player);
// Pause panel -> title screen.
void homeFromPause(Player& player);
// Pause panel -> play again.
void resumeFromPause(Player& player);
// In a level: settings, then the level-menu item -> level select.
void levelMenuFromSettings(Player& player);
// In a level: finds every item, then waits for the completion panel.
void completeLevel(Player& player);
// Completion panel -> the next level.
void nextFromCompletion(Player& player);
// In a level: misses until the score ends the game and the game-over panel shows.
void loseByMisses(Player& player);
// In a level: waits until the countdown runs out and the game-over panel shows.
void runOutOfTime(Player& player);
// In a level: spends every hint, then asks for one more: the no-hint popup shows.
void showNoHintPopup(Player& player);
// No-hint popup: the video button once, then close: play goes on.
void videoThenCloseFromPopup(Player& player);
// In a level: one hint is spent and the hint particle moves.
void useHint(Player& player);
// In a level: a tap on nothing costs 5 points.
void missOnce(Player& player);
// In a level: the sound item of the settings drop-down, twice (off, then on again).
void toggleLevelSound(Player& player);
// Title screen: the sound button, twice.
void toggleTitleSound(Player& player);
// Game-over panel -> the same level again.
void restartFromGameOver(Player& player);

// One round of scene changes through `level`, from the title screen back to it: level select, the level,
// a restart, the level menu, the level again, completion and next, then home. `change` is called with each
// step (it runs the step), so a caller can check or measure around every change.
void changeScenesThrough(Player& player, int level,
                         const std::function<void(const std::function<void()>&)>& change);

} // namespace evidence
