// The seconds left of a level and the game over when they run out.

#include "engine/core/CompositeActions.hpp"
#include "engine/core/IntervalActions.hpp"
#include "engine/core/Label.hpp"
#include "game/level/play/play_support.hpp"

using namespace game;

namespace {

// The three spaces lie under the colon image at (269,638): the player reads "00:ss".
constexpr const char* kCountdownFormat = "00   %02d";
constexpr const char* kTimeOutFormat = "01:%02d";

// Absolute scales, not multiples of the ratios; one cycle lasts 2.31 s and repeats without end.
constexpr float kPulseSmall = 1.1f;
constexpr double kPulseSmallTime = 1.1;
constexpr double kPulseRestTime = 0.01;
constexpr float kPulseBig = 1.2f;
constexpr double kPulseBigTime = 1.2;

} // namespace

void level_layer::Show_time(float) {
    // Each tick counts one second, whatever time the timer reports.
    if (Time_Count > 0) {
        --Time_Count;
        Time_Label->setString(textOf(kCountdownFormat, Time_Count));
    }
    // Also when the count was 0 already: a countdown scheduled again after a time-out times out again.
    if (Time_Count == 0) {
        Time_Game_Over();
    }
}

void level_layer::Time_Game_Over() {
    isGamePause = true;
    setHudItemsEnabled(*this, false);
    Time_Label->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseSmallTime, kPulseSmall), engine::DelayTime::create(kPulseRestTime),
        engine::ScaleTo::create(kPulseBigTime, kPulseBig))));
    cancelCountdown(*this);
    Time_Label->setString(textOf(kTimeOutFormat, Time_Count));
    Game_Over_Layout();
    levelScore(*this) = 0;
}
