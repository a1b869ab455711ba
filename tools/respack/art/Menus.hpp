#pragma once

#include "tools/respack/Image.hpp"
#include "tools/respack/art/Studio.hpp"

#include <vector>

namespace respack::art {

// The title screen, the level-select screen (its buttons show the ten backdrops) and the mascot.
void paintMenus(Studio& studio, const std::vector<Image>& backdrops);

} // namespace respack::art
