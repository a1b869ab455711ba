/*
 * Bakes an emoji and its blurred drop shadow into one picture, then places such pictures by the
 * centre of the emoji. Both functions count on the same lead and trail margins, so a picture
 * without them lands off centre.
 */
#include "tools/respack/art/Sticker.hpp"

#include "tools/respack/Draw.hpp"
#include "tools/respack/art/Style.hpp"

#include <cmath>

namespace respack::art {

namespace {

constexpr int kShadowBlur = 2;
constexpr int kShadowDx = 2;
constexpr int kShadowDy = 3;
constexpr Color kStickerShadow = rgb(0x000000, 0.32f);

} // namespace

Image sticker(EmojiSource& emoji, char32_t codePoint, int longSide, float degrees) {
    Image body;
    if (degrees == 0.0f) {
        body = emoji.fitted(codePoint, longSide);
    } else {
        // Room for the corners of the turned picture.
        const int side = static_cast<int>(std::ceil(static_cast<float>(longSide) * 1.42f)) + 2;
        // A square turned by 45 degrees is 1.414 times as wide, so a long side of 100 gets a
        // canvas of 144.
        Image turned(side, side);
        emoji.draw(turned, codePoint, static_cast<float>(side) * 0.5f, static_cast<float>(side) * 0.5f,
                   static_cast<float>(longSide), degrees);
        body = cropped(turned, coverageBox(turned, 0.02f));
    }
    Image out(body.width() + kStickerLead + kStickerTrail, body.height() + kStickerLead + kStickerTrail);
    Image shade(out.width(), out.height());
    // The shadow starts 4 right and 5 down, which leaves 4 pixels beyond it on the right and 3
    // below for the blur.
    shade.composite(silhouette(body, kStickerShadow), kStickerLead + kShadowDx, kStickerLead + kShadowDy);
    blur(shade, kShadowBlur);
    out.composite(shade, 0, 0);
    out.composite(body, kStickerLead, kStickerLead);
    return out;
}

void placeSticker(Image& target, const Image& picture, float cx, float cy) {
    const float bodyW = static_cast<float>(picture.width() - kStickerLead - kStickerTrail);
    const float bodyH = static_cast<float>(picture.height() - kStickerLead - kStickerTrail);
    // A picture 108 wide at cx 200 starts at 148, so its 100 wide body starts at 150.
    target.composite(picture, static_cast<int>(std::lround(cx - bodyW * 0.5f)) - kStickerLead,
                     static_cast<int>(std::lround(cy - bodyH * 0.5f)) - kStickerLead);
}

} // namespace respack::art
