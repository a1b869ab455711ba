#pragma once

// The frame every screen is laid out in, and what every screen knows of the game's shape: how many levels
// there are and where the mascot rests. Plain data without engine types, so that the pack's generator
// draws for this one copy too. Design units of the 1024 x 768 frame, y up.

namespace game {

inline constexpr float kDesignWidth = 1024.0f;
inline constexpr float kDesignHeight = 768.0f;

struct DesignPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// Levels are numbered from 1 to kLevelCount, as the player sees them.
inline constexpr int kFirstLevel = 1;
inline constexpr int kLevelCount = 10;

// Where the mascot rests once it has slid in, on the title, the level select and every level. Every
// backdrop leaves a round window there for it, as it is drawn beneath them.
inline constexpr DesignPoint kMascotRest{934.0f, 603.0f};

} // namespace game
