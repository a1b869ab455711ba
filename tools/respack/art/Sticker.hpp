#pragma once

#include "tools/respack/Emoji.hpp"
#include "tools/respack/Image.hpp"

namespace respack::art {

// Every emoji object of the pack, hidden item or decoy, is drawn the same way, with the same small drop
// shadow, so nothing gives an item away but the find list.
inline constexpr int kStickerLead = 2;
inline constexpr int kStickerTrail = 6;

// The emoji with its longer side `longSide` pixels, turned by degrees, its shadow baked in.
[[nodiscard]] Image sticker(EmojiSource& emoji, char32_t codePoint, int longSide, float degrees = 0.0f);

// Draws a sticker centred on the emoji (the shadow trails to the lower right).
void placeSticker(Image& target, const Image& picture, float cx, float cy);

} // namespace respack::art
