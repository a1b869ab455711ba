#pragma once

// The game's fonts: the names its labels ask for, and the file each is in the pack. A font keeps the file
// name its own Debian package gives it, so the installed game can link the packaged font instead of
// carrying a copy under another name, and a copy in a pack built for a prefix says which font it holds.

#include <array>
#include <string_view>

namespace engine::pack {

struct FontName {
    // As the game's labels name it.
    std::string_view asked;
    // As the pack stores it, in its fonts/ folder.
    std::string_view stored;
};

inline constexpr std::array kFontNames{
    // Liberation Sans has Arial's metrics, so the hint count sits where an Arial one would.
    FontName{"fonts/arial.ttf", "fonts/LiberationSans-Regular.ttf"},
    // "Because We Mentor", a bold marker hand for the score, the countdown and the "-5" of a miss.
    FontName{"fonts/Marker Felt.ttf", "fonts/BecauseWeMentor-Regular.otf"},
    // "Because We Connect", a tall display hand for "SCORE : ", "TIME : " and the "+10" of a find.
    FontName{"fonts/Dreamwalker.otf", "fonts/BecauseWeConnect-Regular.otf"},
};

} // namespace engine::pack
