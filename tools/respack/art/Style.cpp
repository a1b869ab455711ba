/*
 * Fills in text styles; for buttons and headings the outline and shadow drop grow with the letter
 * size, down to a fixed minimum.
 */
#include "tools/respack/art/Style.hpp"

namespace respack::art {

TextStyle buttonLettering(int size) {
    TextStyle style;
    style.font = kButtonFont;
    style.size = size;
    style.top = kWhite;
    style.bottom = rgb(0xfff1c9);
    style.outline = kInk;
    // Whole-number division: size 30 gives 2 and size 36 gives 3.
    style.outlineWidth = std::max(2, size / 12);
    style.shadow = kShadow;
    style.shadowDrop = std::max(2, size / 14);
    return style;
}

TextStyle headingLettering(int size, Color top, Color bottom) {
    TextStyle style;
    style.font = kHeadingFont;
    style.size = size;
    style.top = top;
    style.bottom = bottom;
    style.outline = kInk;
    style.outlineWidth = std::max(3, size / 11);
    style.shadow = kShadow;
    style.shadowDrop = std::max(3, size / 14);
    return style;
}

TextStyle inkLettering(int size) {
    TextStyle style;
    style.font = kButtonFont;
    style.size = size;
    style.top = rgb(0x6b3d1c);
    // Outline and shadow keep the defaults of TextStyle.
    style.bottom = kInk;
    return style;
}

} // namespace respack::art
