#pragma once

#include "tools/respack/art/Studio.hpp"

namespace respack::art {

// The game's three fonts, copied from their Debian packages under their own file names.
void installFonts(Studio& studio);
// The particle definitions, hand-written under resources/particles/, copied as they are.
void installParticleDefinitions(Studio& studio);

} // namespace respack::art
