#pragma once

#include "tools/respack/art/Studio.hpp"

namespace respack::art {

// The five sound effects, synthesised and encoded as MP3.
void makeSounds(Studio& studio);

} // namespace respack::art
