#include "tools/respack/art/DesktopIcons.hpp"

#include "tools/respack/art/Mascot.hpp"

#include <string>

namespace respack::art {

namespace {

// The desktop entry's name and its Icon key.
constexpr const char* kIconName = "pelk-tovin";

} // namespace

void paintDesktopIcons(Studio& studio, PackWriter& icons) {
    for (const int size : kDesktopIconSizes) {
        const std::string side = std::to_string(size);
        icons.png("hicolor/" + side + "x" + side + "/apps/" + kIconName + ".png", mascot(studio, size));
    }
}

} // namespace respack::art
