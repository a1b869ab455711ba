#include "game/state/game_state.hpp"

namespace {

// Values at process start; the sound is on and three hints are given before the store is read.
constexpr int Initial_MUSIC = 1;
constexpr int Initial_HINTS = 3;
constexpr int First_Run_Current_Level = 1;
constexpr int First_Run_Default_Level = 0;

} // namespace

int MUSIC = Initial_MUSIC;
int HINTS = Initial_HINTS;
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
int Current_Level = First_Run_Current_Level;
int Default_Level = First_Run_Default_Level;
int Get_Level_No = 0;

void reset_game_state_for_new_process() {
    MUSIC = Initial_MUSIC;
    HINTS = Initial_HINTS;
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
    Current_Level = First_Run_Current_Level;
    Default_Level = First_Run_Default_Level;
    Get_Level_No = 0;
}
