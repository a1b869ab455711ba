#pragma once

// The process-wide game state shared by every screen. Only HINTS, Level and Current_Level_Int are
// persisted (under the keys below); the sound setting, the find counter and the scores live as long as
// the process.

#include "engine/services/KeyValueStore.hpp"

#include <array>
#include <limits>

extern int MUSIC;
extern int HINTS;
extern int counter;
extern int Is_Level_1_Score;
extern int Is_Level_2_Score;
extern int Is_Level_3_Score;
extern int Is_Level_4_Score;
extern int Is_Level_5_Score;
extern int Is_Level_6_Score;
extern int Is_Level_7_Score;
extern int Is_Level_8_Score;
extern int Is_Level_9_Score;
extern int Is_Level_10_Score;
extern int Level;
extern int Current_Level_Int;
extern int Current_Level;
extern int Default_Level;
extern int Get_Level_No;

namespace game_keys {
inline constexpr const char* isRunMoreThanOnce = "isRunMoreThanOnce";
inline constexpr const char* HINTS = "HINTS";
inline constexpr const char* Get_Level = "Get_Level";
inline constexpr const char* Get_Current_Level = "Get_Current_Level";
inline constexpr const char* GET_LEVEL_NO = "GET_LEVEL_NO";

// What the saved integers can hold: hints are never spent below 0, and "Get_Level" is what the game
// writes there, 0 at the first run or a level the unlock chain opened (3 to 9: completing level 9 opens
// level 10 through "Get_Current_Level"). A save file edited to hold more is brought back into these when
// it is loaded.
// "Get_Current_Level" is kept as written: the unlock step compares it, and any value is one it can meet.
inline constexpr std::array<engine::StoredIntRange, 2> kSavedRanges{{
    {HINTS, 0, std::numeric_limits<int>::max()},
    {Get_Level, 0, 9},
}};
} // namespace game_keys

// Puts every global back to its value at process start (tests play several "processes" in one).
void reset_game_state_for_new_process();
