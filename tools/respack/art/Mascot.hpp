#pragma once

#include "tools/respack/Image.hpp"
#include "tools/respack/art/Studio.hpp"

namespace respack::art {

// The mascot, an owl with a magnifier in a round sky window, `size` pixels square. The game shows it at
// 128; the desktop's icons are the same picture at their own sizes.
[[nodiscard]] Image mascot(Studio& studio, int size);

} // namespace respack::art
