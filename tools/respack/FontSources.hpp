#pragma once

#include <array>

namespace respack {

// A font of a Debian package, by its installed path; the package is named in the error when it is missing.
struct FontSource {
    const char* path;
    const char* package;
};

// Noto Color Emoji (OFL): its colour bitmaps are 136 x 128 at this size, the only size it has.
inline constexpr FontSource kEmojiFont{"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                                       "fonts-noto-color-emoji"};
inline constexpr int kEmojiFontSize = 109;

// Fonts the pictures are lettered with (all OFL).
inline constexpr FontSource kHeadingFont{"/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf",
                                         "fonts-leckerli-one"};
inline constexpr FontSource kButtonFont{"/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf",
                                        "fonts-bebas-neue"};
inline constexpr FontSource kBodyFont{"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                                      "fonts-liberation2"};

// The game's three label fonts, copied into the pack under their own file names (engine/pack/FontNames.hpp
// names which the game asks for by which name). The labels of the score panel stand at fixed places, as do
// three colon pictures drawn over them; the two hand-lettered faces of the "Because We Had To" family are
// narrow enough that the text ends where the colons stand (measured at the game's size 30), where wider
// fonts would run under them.
inline constexpr std::array kLabelFonts{
    FontSource{"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", "fonts-liberation2"},
    FontSource{"/usr/share/fonts/opentype/bwht/BecauseWeMentor-Regular.otf", "fonts-bwht"},
    FontSource{"/usr/share/fonts/opentype/bwht/BecauseWeConnect-Regular.otf", "fonts-bwht"},
};

} // namespace respack
