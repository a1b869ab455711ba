#pragma once

// The one look of the pack: a dark-brown ink line round everything, glossy sweet-coloured buttons, cream
// parchment boards in wooden frames, white lettering with an ink outline.

#include "tools/respack/Color.hpp"
#include "tools/respack/Text.hpp"

namespace respack::art {

inline constexpr Color kInk = rgb(0x3b2314);
inline constexpr Color kShadow = rgb(0x1a0f08, 0.45f);
inline constexpr Color kCreamLight = rgb(0xfff7e0);
inline constexpr Color kCreamDark = rgb(0xf2d9a0);
inline constexpr Color kWoodLight = rgb(0xd49452);
inline constexpr Color kWoodDark = rgb(0x8c5424);
inline constexpr Color kWhite = rgb(0xffffff);

// The two ends of a button's gradient, top to bottom.
struct Swatch {
    Color light;
    Color dark;
};
inline constexpr Swatch kGreen{rgb(0x8ee05a), rgb(0x2f9a17)};
inline constexpr Swatch kOrange{rgb(0xffc247), rgb(0xf07a0c)};
inline constexpr Swatch kBlue{rgb(0x6cd0ff), rgb(0x1c78d6)};
inline constexpr Swatch kRed{rgb(0xff7a6b), rgb(0xd12a2a)};
inline constexpr Swatch kPurple{rgb(0xd49bff), rgb(0x7d3bd1)};
inline constexpr Swatch kPink{rgb(0xff9ccc), rgb(0xe0458f)};
// Near white: the title screen tints these buttons, and a tint only shows on light colours.
inline constexpr Swatch kSilver{rgb(0xffffff), rgb(0xcfd6de)};

// White letters with an ink outline and a soft drop: every caption on a button or a ribbon.
[[nodiscard]] TextStyle buttonLettering(int size);
// Big display lettering with a warm gradient: headings of boards and the title words.
[[nodiscard]] TextStyle headingLettering(int size, Color top, Color bottom);
// Dark lettering for text printed on parchment.
[[nodiscard]] TextStyle inkLettering(int size);

} // namespace respack::art
