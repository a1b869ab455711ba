/*
 * Defines the globals that the screens share and gives them their starting values. The named
 * constants feed both the definitions and the reset, so the two agree.
 */
#include "game/state/game_state.hpp"

namespace {

// Values at process start; the sound is on and three hints are given before the store is read.
constexpr int kInitialMusic = 1;
constexpr int kInitialHints = 3;
constexpr int kFirstRunCurrentLevel = 1;
constexpr int kFirstRunDefaultLevel = 0;

} // namespace

int MUSIC = kInitialMusic;
int HINTS = kInitialHints;
int counter = 0;
int Is_Level_1_Score = 0;
int Is_Level_2_Score = 0;
int Is_Level_3_Score = 0;
int Is_Level_4_Score = 0;
int Is_Level_5_Score = 0;
int Is_Level_6_Score = 0;
int Is_Level_7_Score = 0;
int Is_Level_8_Score = 0;
int Is_Level_9_Score = 0;
int Is_Level_10_Score = 0;
int Level = 0;
int Current_Level_Int = 0;
int Current_Level = kFirstRunCurrentLevel;
int Default_Level = kFirstRunDefaultLevel;
int Get_Level_No = 0;

// Each global defined above needs a line here; one left out would carry its value into the next
// "process". Only memory is changed, so saved values stay in the store.
void reset_game_state_for_new_process() {
    MUSIC = kInitialMusic;
    HINTS = kInitialHints;
    counter = 0;
    Is_Level_1_Score = 0;
    Is_Level_2_Score = 0;
    Is_Level_3_Score = 0;
    Is_Level_4_Score = 0;
    Is_Level_5_Score = 0;
    Is_Level_6_Score = 0;
    Is_Level_7_Score = 0;
    Is_Level_8_Score = 0;
    Is_Level_9_Score = 0;
    Is_Level_10_Score = 0;
    Level = 0;
    Current_Level_Int = 0;
    Current_Level = kFirstRunCurrentLevel;
    Default_Level = kFirstRunDefaultLevel;
    Get_Level_No = 0;
}
