#pragma once

#include "tools/respack/art/Studio.hpp"

namespace respack::art {

// The level scene's heads-up display: menu buttons, hint and score panels, colons, the find panel and its
// slot tags.
void paintHud(Studio& studio);

} // namespace respack::art
