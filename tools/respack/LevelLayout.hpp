#pragma once

// Where the game puts the pictures of a level, as far as the pack's drawing depends on it: the item
// positions (the backdrops keep their clutter clear of them and the overlays cover parts of them) and the
// icon scales (each item picture is sized so its find-list icon fits its slot), read from the game's own
// table, and the mascot's window. Design units of the 1024 x 768 frame, y up.

#include "game/level/content/level_positions.hpp"

#include <cstddef>

namespace respack {

using game::DesignPoint;
using game::kItemCount;
using game::kLevelCount;
using game::kSlotCount;

// The icon scale of item `item` (1..10) of level `level` (1..10).
[[nodiscard]] constexpr double iconScale(int level, int item) {
    const game::LevelPositions& positions = game::levelPositions(level);
    return item <= kSlotCount ? positions.First_Object_Scale[static_cast<std::size_t>(item)]
                              : positions.Next_Object_Scale[static_cast<std::size_t>(item - kSlotCount)];
}

// Where item `item` (1..10) of level `level` (1..10) stands.
[[nodiscard]] constexpr DesignPoint itemPosition(int level, int item) {
    return game::levelPositions(level).Real_Object_Position[static_cast<std::size_t>(item)];
}

// The mascot peeks through a round window of every backdrop: it is drawn beneath the background, so the
// background must be transparent where it rests (game::kMascotRest; it pulses between 0.95 and 1.2).
using game::kMascotRest;
inline constexpr float kMascotWindowRadius = 54.0f;
inline constexpr float kMascotFrameWidth = 12.0f;

// A full-frame picture has a pixel for each point of the game's design frame.
inline constexpr int kFrameWidth = static_cast<int>(game::kDesignWidth);
inline constexpr int kFrameHeight = static_cast<int>(game::kDesignHeight);

} // namespace respack
