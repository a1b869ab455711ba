/*
 * Draws the pictures of the title and level-select screens and hands each one to the pack under
 * its file name. Each helper builds and returns one finished Image, and paintMenus calls them in
 * turn. Both backgrounds are layered from back to front, with sunburst first and meadow over it,
 * and end with mascotWindow, which cuts a transparent hole that later painting would fill.
 * Pictures count rows downwards while design points count upwards, so design heights are flipped
 * on the way in.
 */
#include "tools/respack/art/Menus.hpp"

#include "tools/respack/Draw.hpp"
#include "tools/respack/LevelLayout.hpp"
#include "tools/respack/Random.hpp"
#include "tools/respack/art/Icons.hpp"
#include "tools/respack/art/LevelThemes.hpp"
#include "tools/respack/art/Mascot.hpp"
#include "tools/respack/art/Scenery.hpp"
#include "tools/respack/art/Sticker.hpp"
#include "tools/respack/art/Widgets.hpp"

#include <cmath>
#include <numbers>
#include <string>

namespace respack::art {

namespace {

using namespace scenery;

// Float copies of the frame size, so that the coordinate arithmetic below needs no casts.
constexpr float kW = static_cast<float>(kFrameWidth);
constexpr float kH = static_cast<float>(kFrameHeight);
constexpr float kPi = std::numbers::pi_v<float>;

// The level-select background stands at design (497, 385), not the frame's centre: it is drawn larger
// than the frame so that, moved left 15 and up 1, it still covers every edge.
constexpr int kLevelSelectWidth = 1056;
constexpr int kLevelSelectHeight = 776;
// About this centre the picture spans design x -31 to 1025 (497 less and plus 528) and design y -3
// to 773 (385 less and plus 388). Changing either size or centre alters the overlap at the edges.
constexpr float kLevelSelectCentreX = 497.0f;
constexpr float kLevelSelectCentreY = 385.0f;

constexpr int kMascotSize = 128;
constexpr int kPlaySize = 190;
// Round, as it spins when tapped; small enough to stay clear of the sound button 119 units to its left.
constexpr int kMoreSize = 104;
constexpr int kHomeSoundSize = 96;
constexpr int kMagnifySize = 170;
constexpr int kPageButtonWidth = 150;
constexpr int kPageButtonHeight = 110;
constexpr int kCardWidth = 290;
constexpr int kCardHeight = 320;
constexpr int kTitleSize = 124;

// Light rays turning about a point, two tones.
void sunburst(Image& image, float cx, float cy, Color a, Color b, int count) {
    // The whole picture takes the first tone, so just every second ray has to be painted over it.
    // Use an even count: with an odd one, the last painted ray would touch the first and make a
    // double-width band.
    fill(image, rect(0.0f, 0.0f, static_cast<float>(image.width()), static_cast<float>(image.height())), a);
    // Long enough to pass the corners: in the 1056 by 776 level-select picture the centre lands at
    // (543, 353), about 688 from the furthest corner.
    const float reach = 1400.0f;
    for (int i = 0; i < count; i += 2) {
        // With a count of 28 each ray is about 12.9 degrees wide, and 14 of them are painted.
        const float a0 = static_cast<float>(i) * 2.0f * kPi / static_cast<float>(count);
        const float a1 = static_cast<float>(i + 1) * 2.0f * kPi / static_cast<float>(count);
        fill(image,
             polygon({{cx, cy},
                      {cx + std::cos(a0) * reach, cy + std::sin(a0) * reach},
                      {cx + std::cos(a1) * reach, cy + std::sin(a1) * reach}}),
             b);
    }
    // The glow fades out 520 from the centre; the larger circle is merely the area it is painted
    // through.
    fill(image, circle(cx, cy, reach),
         Paint::radial(rgb(0xffffff, 0.45f), rgb(0xffffff, 0.0f), {cx, cy}, 520.0f));
}

// A meadow of hills along the bottom with a sprinkle of the game's objects on it.
void meadow(Image& image, Studio& studio, float offsetX, float offsetY, std::uint64_t seed) {
    // One generator serves the grass and then the flowers, so changing the number of blades moves
    // the flowers too.
    Random random(seed);
    const float w = static_cast<float>(image.width());
    const float h = static_cast<float>(image.height());
    auto hill = [&](float y, float amplitude, float wavelength, float phase, Color top, Color bottom) {
        // Subtracting the sine lifts the crest, as rows grow downwards. Subtracting offsetX first
        // keeps each hill at the same place in the design when the picture is larger than the
        // frame.
        const Shape land = ground(
            [=](float x) {
                return y - amplitude * std::sin(2.0f * kPi * (x - offsetX) / wavelength + phase);
            },
            -4.0f, w + 4.0f, h + 4.0f);
        outlined(image, land, Paint::vertical(top, bottom, y - amplitude, h), top, 2.0f);
    };
    // The back hill comes first, its crest between rows 534 and 586; the front one lies over it
    // with its crest between 600 and 640, both before offsetY is added.
    hill(offsetY + 560.0f, 26.0f, 700.0f, 0.6f, rgb(0xa6de78), rgb(0x6fbb4e));
    hill(offsetY + 620.0f, 20.0f, 520.0f, 2.2f, rgb(0x8fd35f), rgb(0x4c9a2d));
    grassBlades(image, {0.0f, offsetY + 600.0f, w, h}, 400, rgb(0x5fae3a), random);
    const char32_t flowers[] = {U'\U0001F337', U'\U0001F33C', U'\U0001F338', U'\U0001F344', U'\U0001F33B'};
    for (int i = 0; i < 14; ++i) {
        // Fourteen flowers 72 apart, each shifted by up to 12, so that they look scattered but
        // still spread over the width. Their rows, 650 to 740, lie below the front crest's lowest
        // dip at 640.
        const float x = offsetX + 30.0f + static_cast<float>(i) * 72.0f + random.range(-12.0f, 12.0f);
        const float y = offsetY + 650.0f + random.range(0.0f, 90.0f);
        placeSticker(image,
                     sticker(studio.emoji, flowers[i % 5], static_cast<int>(random.range(26.0f, 38.0f)),
                             random.range(-15.0f, 15.0f)),
                     x, y);
    }
}

Image titleBackground(Studio& studio) {
    Image image(kFrameWidth, kFrameHeight);
    sunburst(image, 512.0f, 330.0f, rgb(0x56c6f2), rgb(0x7dd6f7), 28);
    cloud(image, 140.0f, 90.0f, 0.9f);
    cloud(image, 600.0f, 60.0f, 0.7f);
    cloud(image, 830.0f, 300.0f, 0.6f);
    meadow(image, studio, 0.0f, 0.0f, 11);
    // The signboard the title words land on.
    const Shape sign = roundRect(96.0f, 78.0f, 860.0f, 372.0f, 34.0f);
    // The posts go in before the board, which then hides their tops from row 340 to 372.
    for (const float postX : {200.0f, 760.0f}) {
        outlined(image, rect(postX - 14.0f, 340.0f, postX + 14.0f, 520.0f),
                 Paint::linear(kWoodLight, kWoodDark, {postX - 14.0f, 0.0f}, {postX + 14.0f, 0.0f}),
                 kWoodDark);
    }
    fill(image, sign.moved(0.0f, 8.0f), kShadow);
    // A solid ink slab; the planks laid over it are cut 4 pixels smaller, and what remains visible
    // is the sign's border.
    fill(image, sign, kInk);
    Random grain(12);
    // planks fills plain rectangles, so the boards are drawn on a layer of their own and copied
    // through a mask that has the sign's rounded corners.
    Image boards(kFrameWidth, kFrameHeight);
    // The area is 294 high, exactly six boards of 49, so the last one ends at the sign's lower
    // edge.
    planks(boards, {96.0f, 78.0f, 860.0f, 372.0f}, false, 49.0f, kWoodLight, kWoodDark, grain);
    Image clipped(kFrameWidth, kFrameHeight);
    fill(clipped, sign.grown(-4.0f), rgb(0xffffff));
    for (int y = 0; y < kFrameHeight; ++y) {
        for (int x = 0; x < kFrameWidth; ++x) {
            // The mask's alpha is the blending strength, which keeps the rounded corners smooth
            // where it lies between 0 and 1.
            const float a = clipped.at(x, y).a;
            if (a > 0.0f) {
                image.blend(x, y, boards.at(x, y), a);
            }
        }
    }
    fill(image, sign.grown(-14.0f).outline(3.0f), kWoodDark.withAlpha(0.6f));
    // A few of the things to find, tucked about the scene.
    const struct {
        char32_t emoji;
        float x, y, size, degrees;
    } extras[] = {
        {U'\U0001F41E', 70.0f, 470.0f, 44.0f, -12.0f}, {U'\U0001F9F8', 965.0f, 430.0f, 56.0f, 10.0f},
        {U'\U0001F680', 960.0f, 300.0f, 50.0f, 25.0f}, {U'\U0001F41A', 330.0f, 690.0f, 40.0f, 0.0f},
        {U'\U0001F3A9', 720.0f, 700.0f, 44.0f, -8.0f}, {U'\U0001F388', 40.0f, 250.0f, 52.0f, -10.0f},
        {U'\U0001F426', 420.0f, 40.0f, 38.0f, 0.0f}};
    for (const auto& e : extras) {
        placeSticker(image, sticker(studio.emoji, e.emoji, static_cast<int>(e.size), e.degrees), e.x, e.y);
    }
    // This comes after the stickers, so that nothing is painted into the hole.
    mascotWindow(image, kMascotRest.x, kH - kMascotRest.y);
    return image;
}

// Sets no picture size of its own: the size is that of the lettering the renderer returns.
Image titleWord(Studio& studio, const char* word, Color top, Color bottom) {
    const Image lettering = studio.text.render(headingLettering(kTitleSize, top, bottom), word);
    return lettering;
}

Image playButton() {
    Image image = roundButton(kPlaySize, kGreen);
    // The disc's centre is 95; the triangle, about 118 in size, is placed 2 pixels above it.
    const float c = static_cast<float>(kPlaySize) * 0.5f;
    whiteIcon(image, icons::play(c, c - 2.0f, static_cast<float>(kPlaySize) * 0.62f));
    return image;
}

Image moreButton(Studio& studio) {
    Image image = roundButton(kMoreSize, kSilver);
    const float c = static_cast<float>(kMoreSize) * 0.5f;
    // The centre is 52, so the grid sits at row 36 and the word at row 69, sharing the face
    // between them.
    fill(image, icons::grid(c, c - 16.0f, 38.0f).grown(1.0f), rgb(0x7d3bd1));
    TextStyle style = buttonLettering(30);
    style.top = rgb(0x7d3bd1);
    style.bottom = rgb(0x4a1d86);
    style.outline = kWhite;
    style.outlineWidth = 2;
    style.shadow = Color{};
    drawText(image, studio.text, style, "MORE", c, c + 17.0f, 70.0f);
    return image;
}

Image homeSound(bool on) {
    Image image = roundButton(kHomeSoundSize, kSilver);
    const float c = static_cast<float>(kHomeSoundSize) * 0.5f;
    // Muted, the speaker moves 6 left to x 42 and a half-size cross stands at x 66, so the pair
    // shares the space that the speaker and its waves fill when on.
    const float s = static_cast<float>(kHomeSoundSize) * 0.62f;
    // Ink icons: these buttons are tinted by the title screen, which only shows on light pictures.
    const Shape icon =
        on ? icons::speakerWaves(c, c - 1.0f, s)
           : icons::speaker(c - 6.0f, c - 1.0f, s) | icons::cross(c + 18.0f, c - 1.0f, s * 0.5f);
    fill(image, icon.grown(1.0f), on ? rgb(0x2f6fb8) : rgb(0xc0392b));
    return image;
}

Image magnifier(Studio& studio) {
    Image image(kMagnifySize, kMagnifySize);
    // Asked for at 158 in a picture of 170, which leaves 6 pixels on each side before the tilt.
    const Image glass = sticker(studio.emoji, U'\U0001F50D', kMagnifySize - 12, -8.0f);
    placeSticker(image, glass, static_cast<float>(kMagnifySize) * 0.5f,
                 static_cast<float>(kMagnifySize) * 0.5f);
    return image;
}

Image levelSelectBackground(Studio& studio) {
    Image image(kLevelSelectWidth, kLevelSelectHeight);
    // Where the frame's design point (x, y) lands in this picture.
    const float left = kLevelSelectCentreX - static_cast<float>(kLevelSelectWidth) * 0.5f;
    // left is -31 and top is 773, so design (x, y) lands at column x + 31, row 773 - y. The
    // sunburst's centre, design (512, 420), becomes (543, 353).
    const float top = kLevelSelectCentreY + static_cast<float>(kLevelSelectHeight) * 0.5f;
    sunburst(image, 512.0f - left, top - 420.0f, rgb(0x7a5bd6), rgb(0x8c6fe0), 32);
    Random sparkle(21);
    // The stars stay in the top 300 rows, well above the hills that meadow paints next.
    stars(image, {0.0f, 0.0f, static_cast<float>(kLevelSelectWidth), 300.0f}, 40, sparkle);
    meadow(image, studio, -left, top - kH, 22);
    // Uses the same design point as levelSelectOverlay, so that the two holes line up when the
    // pictures are stacked.
    mascotWindow(image, kMascotRest.x - left, top - kMascotRest.y);
    return image;
}

Image levelSelectOverlay(Studio& studio) {
    Image image(kFrameWidth, kFrameHeight);
    // A wooden frame round the screen.
    const Shape outer = rect(0.0f, 0.0f, kW, kH);
    // Taking this from the full rectangle leaves a border 18 thick. The middle of the overlay
    // stays unpainted, so the background shows through.
    const Shape inner = roundRect(18.0f, 18.0f, kW - 18.0f, kH - 18.0f, 26.0f);
    fill(image, outer - inner, Paint::vertical(kWoodLight, kWoodDark, 0.0f, kH));
    fill(image, inner.outline(4.0f), kInk);
    ribbon(image, studio.text, 470.0f, 66.0f, 420.0f, 70.0f, kOrange, "CHOOSE A LEVEL", 52);
    // The mascot's window, cut through the frame's layer too.
    mascotWindow(image, kMascotRest.x, kH - kMascotRest.y);
    return image;
}

Image pageButton(float direction) {
    Image image = pillButton(kPageButtonWidth, kPageButtonHeight, kOrange);
    // The shadow takes up the bottom kShadowDrop rows, so the arrow is centred on the button's
    // face and not on the whole picture.
    const float cy = static_cast<float>(kPageButtonHeight - kShadowDrop) * 0.5f;
    whiteIcon(image, icons::arrow(static_cast<float>(kPageButtonWidth) * 0.5f, cy, 76.0f, direction));
    return image;
}

Image levelCard(Studio& studio, int level, const Image& backdrop) {
    Image image = board(kCardWidth, kCardHeight);
    const float cx = static_cast<float>(kCardWidth) * 0.5f;
    // The level's own picture, framed.
    constexpr int kThumbWidth = 232;
    constexpr int kThumbHeight = 174;
    const Image thumb = resampled(backdrop, kThumbWidth, kThumbHeight);
    // This is 145 - 116 = 29, a whole number. Keep it whole: the copy below cuts it to an int,
    // while the frame uses it as it is, and a fraction would set them apart.
    const float tx = cx - kThumbWidth * 0.5f;
    const float ty = 84.0f;
    const Shape frame = roundRect(tx, ty, tx + kThumbWidth, ty + kThumbHeight, 12.0f);
    fill(image, frame.grown(4.0f), kInk);
    // A mask with the frame's corner radius, so the square thumbnail does not cover the ink at the
    // corners.
    Image clip(kThumbWidth, kThumbHeight);
    fill(clip, roundRect(0.0f, 0.0f, kThumbWidth, kThumbHeight, 12.0f), rgb(0xffffff));
    for (int y = 0; y < kThumbHeight; ++y) {
        for (int x = 0; x < kThumbWidth; ++x) {
            Pixel p = thumb.at(x, y);
            // The mascot's window is a hole in the backdrop: on the button it shows the sky disc instead.
            if (p.a < 1.0f) {
                const Pixel sky = premultiply(rgb(0x7fd0f5));
                // Pixels are premultiplied, so the picture's colour is added as it stands and the
                // sky fills what is missing. At alpha 0.25 the sky counts 0.75 and the sum is
                // opaque; pixels on the hole's rim blend smoothly this way.
                const float k = 1.0f - p.a;
                p = Pixel{p.r + sky.r * k, p.g + sky.g * k, p.b + sky.b * k, 1.0f};
            }
            image.blend(static_cast<int>(tx) + x, static_cast<int>(ty) + y, p, clip.at(x, y).a);
        }
    }
    // The joined string lives until this call ends, which is as long as its pointer is needed
    // here.
    ribbon(image, studio.text, cx, 44.0f, 190.0f, 56.0f, kRed, ("LEVEL " + std::to_string(level)).c_str(),
           40);
    drawText(image, studio.text, inkLettering(34), levelTheme(level).name, cx, 286.0f, 220.0f);
    return image;
}

} // namespace

// Needs a backdrop for each level, in level order and already painted, as the cards are made from
// them.
void paintMenus(Studio& studio, const std::vector<Image>& backdrops) {
    PackWriter& pack = studio.pack;
    pack.picture("homebg.png", titleBackground(studio));
    pack.picture("Pelk.png", titleWord(studio, "Pelk", rgb(0xfff27a), rgb(0xff9a1f)));
    pack.picture("Tovin.png", titleWord(studio, "Tovin", rgb(0xfff27a), rgb(0xff9a1f)));
    pack.picture("wemba.png", titleWord(studio, "wemba", rgb(0xb8f7ff), rgb(0x2aa6e8)));
    pack.picture("Dulo.png", titleWord(studio, "Dulo", rgb(0xffc2e6), rgb(0xe83f8f)));
    pack.picture("Magnify.png", magnifier(studio));
    pack.picture("play.png", playButton());
    pack.picture("more.png", moreButton(studio));
    pack.picture("homesound.png", homeSound(true));
    pack.picture("homemute.png", homeSound(false));
    pack.picture("pelk_tovin.png", mascot(studio, kMascotSize));
    pack.picture("levelscreenbg.png", levelSelectBackground(studio));
    pack.picture("levelscreenbg_1.png", levelSelectOverlay(studio));
    // The right-hand button shows the following page and the left-hand one the preceding page, whatever
    // their file names say.
    pack.picture("levelscreenprevious.png", pageButton(1.0f));
    pack.picture("levelscreennext.png", pageButton(-1.0f));
    // Levels count from 1 in the file names and on the cards, while backdrops counts from 0: level
    // 1 takes entry 0.
    for (int level = 1; level <= kLevelCount; ++level) {
        pack.picture("levelscreen" + std::to_string(level) + ".png",
                     levelCard(studio, level, backdrops[static_cast<std::size_t>(level - 1)]));
    }
}

} // namespace respack::art
