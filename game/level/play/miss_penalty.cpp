// A searched touch that found nothing: the penalty outside the mascot box and the game over by score.

#include "engine/core/Label.hpp"
#include "engine/core/Touch.hpp"
#include "game/kit/scene_frame.hpp"
#include "game/level/play/play_support.hpp"

#include <array>

using namespace game;

namespace {

// Raw touch points, all four bounds strict. They do not follow the ratios: on a frame of 1024 x 768
// points the box surrounds the mascot's resting place, on other frames it stays where it is.
constexpr float kMascotBoxMinX = 893.0f;
constexpr float kMascotBoxMaxX = 987.0f;
constexpr float kMascotBoxMinY = 563.0f;
constexpr float kMascotBoxMaxY = 657.0f;

// Below the panel board and its buttons (z 20).
constexpr ScorePopup kMissPopup{"-5", "fonts/Marker Felt.ttf", 30.0f, engine::colors::red, 10};
constexpr const char* kMissSound = "worng_click.mp3";
constexpr int kMissPoints = 5;
// The game ends once the score is below this, that is at -15 or lower.
constexpr int kLowestScore = -14;
constexpr const char* kGameOverScoreText = "00";

bool in_mascot_box(engine::Vec2 p) {
    return p.x > kMascotBoxMinX && p.x < kMascotBoxMaxX && p.y > kMascotBoxMinY && p.y < kMascotBoxMaxY;
}

} // namespace

void level_layer::Show_isNagative_Score(const engine::Touch& touch) {
    const engine::Vec2 p = touch.location;
    int& score = levelScore(*this);
    if (!in_mascot_box(p)) {
        Nagative_Score_Label = showScorePopup(*this, kMissPopup, p);
        score -= kMissPoints;
        Play_Sound(kMissSound);
    }
    // Also inside the box: the label and the game-over test see the score as it is.
    Score_Label->setString(textOf("%02d", score));
    if (score < kLowestScore) {
        Score_Game_Over();
    }
}

void level_layer::Score_Game_Over() {
    isGamePause = true;
    setHudItemsEnabled(*this, false);
    Score_Label->setString(kGameOverScoreText);
    Game_Over_Layout();
    cancelCountdown(*this);
    levelScore(*this) = 0;
}

void level_layer::Game_Over_Layout() {
    runLayout(*this, kGameOverLayoutSteps);
}
