#pragma once

#include "tools/respack/art/Studio.hpp"

namespace respack::art {

// The pause, completion and game-over boards with their buttons, the dim backdrop behind them, the
// game-over caption and the no-hint popup.
void paintPanels(Studio& studio);

} // namespace respack::art
