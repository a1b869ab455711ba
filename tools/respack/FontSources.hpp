#pragma once

#include <array>

namespace respack {

// A font of a Debian package, by its installed path; the package is named in the error when it is missing.
struct FontSource {
    const char* path;
    const char* package;
};

// Noto Color Emoji (OFL): its colour bitmaps are 136 x 128 at this size, the only size it has.
inline constexpr FontSource kEmojiFont{"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji"};
inline constexpr int kEmojiFontSize = 109;

// Fonts the pictures are lettered with (all OFL).
inline constexpr FontSource kHeadingFont{"/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf",
                                         "fonts-leckerli-one"};
inline constexpr FontSource kButtonFont{"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf",
                                        "fonts-bebas-neue"};
inline constexpr FontSource kBodyFont{"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                                      "fonts-liberation2"};

// The game's three label fonts, installed under the names it asks for.
struct InstalledFont {
    const char* name;
    FontSource source;
};
inline constexpr std::array kInstalledFonts{
    // Liberation Sans has Arial's metrics, so the hint count sits where an Arial one would.
    InstalledFont{"fonts/arial.ttf",
                  {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", "fonts-liberation2"}},
    // Yusei Magic is lettered with a permanent marker.
    InstalledFont{"fonts/Marker Felt.ttf",
                  {"/usr/share/fonts/truetype/yusei-magic/YuseiMagic-Regular.ttf", "fonts-yusei-magic"}},
    // Bebas Neue is narrow enough that "SCORE : " ends where the first colon picture stands.
    InstalledFont{"fonts/Dreamwalker.otf",
                  {"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Regular.otf", "fonts-bebas-neue"}},
};

} // namespace respack
