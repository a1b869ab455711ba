#pragma once

#include "tools/respack/PackWriter.hpp"
#include "tools/respack/art/Studio.hpp"

#include <array>

namespace respack::art {

// The sizes of the desktop's icon of the game, the freedesktop theme's usual ones for an application.
inline constexpr std::array kDesktopIconSizes{48, 128, 256};

// The game's icon for menus, docks and its window: the mascot at each size, as PNG (the icon theme takes
// no other format), under hicolor/SIZExSIZE/apps/pelk-tovin.png in the icons' own folder.
void paintDesktopIcons(Studio& studio, PackWriter& icons);

} // namespace respack::art
