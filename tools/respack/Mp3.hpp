#pragma once

#include "tools/respack/Synth.hpp"

#include <string>

namespace respack {

// The samples as MP3 bytes (LAME, fixed settings: 44.1 kHz mono, constant 96 kbit/s, an Info frame that
// gives the length, no other tags), the same bytes for the same samples on every run.
[[nodiscard]] std::string encodeMp3(const Samples& samples);

} // namespace respack
