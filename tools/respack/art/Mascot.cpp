#include "tools/respack/art/Mascot.hpp"

#include "tools/respack/Draw.hpp"
#include "tools/respack/art/Scenery.hpp"
#include "tools/respack/art/Sticker.hpp"

#include <cmath>

namespace respack::art {

namespace {

// The size the mascot was drawn at; every length below is for it and scales with the picture.
constexpr float kDrawnSize = 128.0f;

int scaled(int length, float scale) {
    return static_cast<int>(std::lround(static_cast<float>(length) * scale));
}

} // namespace

Image mascot(Studio& studio, int size) {
    Image image(size, size);
    const float s = static_cast<float>(size) / kDrawnSize;
    const float c = static_cast<float>(size) * 0.5f;
    // A sky disc fills the backdrops' window at every step of the pulse (0.95 of it still covers the hole).
    fill(image, circle(c, c, c - 1.0f * s),
         Paint::radial(rgb(0xe4f8ff), rgb(0x5cc0f0), {c - 14.0f * s, c - 18.0f * s}, c * 1.1f));
    scenery::cloud(image, c - 34.0f * s, c + 34.0f * s, 0.35f * s);
    scenery::cloud(image, c + 40.0f * s, c - 36.0f * s, 0.28f * s);
    placeSticker(image, sticker(studio.emoji, U'\U0001F989', scaled(86, s)), c - 6.0f * s, c + 4.0f * s);
    placeSticker(image, sticker(studio.emoji, U'\U0001F50E', scaled(50, s), -20.0f), c + 30.0f * s,
                 c + 26.0f * s);
    return image;
}

} // namespace respack::art
