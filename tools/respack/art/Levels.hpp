#pragma once

#include "tools/respack/Image.hpp"
#include "tools/respack/art/Studio.hpp"

#include <vector>

namespace respack::art {

// Everything of the ten levels: hidden items, backdrops and overlays. Returns the ten backdrops (with
// their items in place) for the level-select buttons.
[[nodiscard]] std::vector<Image> paintLevels(Studio& studio);

// The long side, in pixels, of the picture of item `item` (1..10) of level `level`: as big as the scene
// allows, yet small enough that its find-list icon, at the item's icon scale, stays inside its slot.
[[nodiscard]] int itemPictureSide(int level, int item);

} // namespace respack::art
