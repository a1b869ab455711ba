/*
 * Paints the shared pieces of the scenes, such as skies, plants, indoor fittings and the mascot's
 * window, straight into the caller's image. Coordinates are pixels with rows growing downwards,
 * and each call covers what is already there, so callers work from back to front. Many of the
 * solid objects go through outlined, which gives them a common dark edge. Functions that take a
 * Random advance the caller's generator, so adding or removing a draw changes what is painted with
 * it afterwards. mascotWindow also erases, so it belongs after the scenery around it.
 */
#include "tools/respack/art/Scenery.hpp"

#include "tools/respack/Draw.hpp"
#include "tools/respack/LevelLayout.hpp"
#include "tools/respack/art/Style.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace respack::art::scenery {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Negative amounts darken, so an outline is a deeper tone of the object's own colour and not plain
// black.
constexpr float kOutlineShade = -0.35f;

} // namespace

// Paints a larger dark copy first and the shape over it, so the line lies wholly outside the
// shape: at width 2 an object 100 wide covers 104. A translucent paint would let the dark copy
// show through.
void outlined(Image& image, const Shape& shape, const Paint& paint, Color outlineOf, float width) {
    fill(image, shape.grown(width), shade(outlineOf, kOutlineShade));
    fill(image, shape, paint);
}

// The fill starts at row 0 whatever y0 is; y0 and y1 place the gradient, and nothing is painted
// below y1.
void sky(Image& image, Color top, Color bottom, float y0, float y1) {
    fill(image, rect(0.0f, 0.0f, static_cast<float>(image.width()), y1),
         Paint::vertical(top, bottom, y0, y1));
}

void sun(Image& image, float cx, float cy, float r) {
    // The halo goes in first, reaching 2.2 radii from the centre, so the disc covers its bright
    // middle.
    fill(image, circle(cx, cy, r * 2.2f),
         Paint::radial(rgb(0xfff6b0, 0.55f), rgb(0xfff6b0, 0.0f), {cx, cy}, r * 2.2f));
    // The gradient's centre is moved up and left by 0.3 of the radius, which makes the disc look
    // like a lit ball.
    outlined(image, circle(cx, cy, r),
             Paint::radial(rgb(0xfffbd0), rgb(0xffc933), {cx - r * 0.3f, cy - r * 0.3f}, r), rgb(0xf0a020));
}

void moon(Image& image, float cx, float cy, float r) {
    fill(image, circle(cx, cy, r * 2.0f),
         Paint::radial(rgb(0xf4f4ff, 0.35f), rgb(0xf4f4ff, 0.0f), {cx, cy}, r * 2.0f));
    fill(image, circle(cx, cy, r),
         Paint::radial(rgb(0xffffff), rgb(0xdfe3f5), {cx - r * 0.3f, cy - r * 0.3f}, r));
    // Both craters stay inside the disc without clipping: this one reaches about 0.58 of the
    // radius from the centre, the next about 0.61.
    fill(image, circle(cx + r * 0.3f, cy - r * 0.2f, r * 0.22f), rgb(0xc9cee6, 0.8f));
    fill(image, circle(cx - r * 0.35f, cy + r * 0.3f, r * 0.15f), rgb(0xc9cee6, 0.8f));
}

void cloud(Image& image, float cx, float cy, float scale, float opacity) {
    const float s = scale;
    // The parts are joined into one shape before filling, so a translucent cloud has no darker
    // patches where they overlap. At scale 1 it reaches 66 left, 76 right, 48 up and 32 down from
    // the centre, with its shadow 5 lower.
    const Shape puff =
        circle(cx - 40.0f * s, cy + 6.0f * s, 26.0f * s) | circle(cx - 8.0f * s, cy - 14.0f * s, 34.0f * s) |
        circle(cx + 30.0f * s, cy - 2.0f * s, 28.0f * s) | circle(cx + 58.0f * s, cy + 10.0f * s, 18.0f * s) |
        roundRect(cx - 62.0f * s, cy + 4.0f * s, cx + 74.0f * s, cy + 30.0f * s, 13.0f * s);
    fill(image, puff.moved(0.0f, 5.0f * s), rgb(0x9fc7e8, 0.45f * opacity));
    fill(image, puff,
         Paint::vertical(rgb(0xffffff, opacity), rgb(0xe6f2fb, opacity), cy - 48.0f * s, cy + 30.0f * s));
}

void hills(Image& image, float y, float amplitude, float wavelength, float phase, Color top, Color bottom) {
    const auto w = static_cast<float>(image.width());
    const auto h = static_cast<float>(image.height());
    auto crest = [y, amplitude, wavelength, phase](float x) {
        // The weights 0.6 and 0.4 add up to 1, so the crest stays within amplitude of y: for y 400
        // and amplitude 20, between rows 380 and 420. The second, shorter wave keeps the hills
        // from looking evenly repeated. wavelength must not be zero.
        return y - amplitude * (0.6f * std::sin(2.0f * kPi * x / wavelength + phase) +
                                0.4f * std::sin(2.0f * kPi * x / (wavelength * 0.47f) + phase * 1.7f));
    };
    // The extra 4 pixels put the land's sides and base, with their outline of 2, outside the
    // picture, so the line shows along the crest alone.
    const Shape land = ground(crest, -4.0f, w + 4.0f, h + 4.0f);
    outlined(image, land, Paint::vertical(top, bottom, y - amplitude, h), top, 2.0f);
}

void tree(Image& image, float x, float groundY, float height, Color leaves) {
    const float trunkW = height * 0.09f;
    const Shape trunk = polygon({{x - trunkW, groundY},
                                 {x - trunkW * 0.6f, groundY - height * 0.55f},
                                 {x + trunkW * 0.6f, groundY - height * 0.55f},
                                 {x + trunkW, groundY}});
    // The trunk goes in before the crown, which hides its upper end. For a height of 100 the trunk
    // rises 55 above the ground and the crown comes down to about 21.
    outlined(image, trunk, Paint::vertical(rgb(0xa0663a), rgb(0x6e4222), groundY - height * 0.5f, groundY),
             rgb(0x8a5630));
    const float top = groundY - height;
    const float r = height * 0.26f;
    // Four overlapping circles joined into one, so the outline runs round the whole crown and not
    // round each ball. It is about 1.8 r wide to either side of x.
    const Shape crown = circle(x, top + r * 1.1f, r) | circle(x - r * 0.9f, top + r * 1.7f, r * 0.85f) |
                        circle(x + r * 0.9f, top + r * 1.6f, r * 0.9f) | circle(x, top + r * 2.1f, r * 0.95f);
    outlined(image, crown, Paint::vertical(shade(leaves, 0.25f), shade(leaves, -0.15f), top, top + r * 3.0f),
             leaves);
    fill(image, circle(x - r * 0.35f, top + r * 0.9f, r * 0.45f), shade(leaves, 0.4f).withAlpha(0.5f));
}

void pine(Image& image, float x, float groundY, float height, Color needles, bool snowy) {
    fill(image, rect(x - height * 0.05f, groundY - height * 0.2f, x + height * 0.05f, groundY),
         rgb(0x6e4222));
    // Tiers are painted from the bottom up, each covering the tip of the one below. For a height
    // of 100 their bases stand 15, 41 and 67 above the ground and their tips 57, 83 and 109, so
    // the tree ends a little above its nominal height.
    for (int tier = 0; tier < 3; ++tier) {
        const float t = static_cast<float>(tier);
        const float baseY = groundY - height * (0.15f + 0.26f * t);
        const float half = height * (0.34f - 0.08f * t);
        const float apex = baseY - height * 0.42f;
        const Shape layer = polygon({{x - half, baseY}, {x, apex}, {x + half, baseY}}).grown(2.0f);
        outlined(image, layer, Paint::vertical(shade(needles, 0.15f), shade(needles, -0.2f), apex, baseY),
                 needles, 2.0f);
        if (snowy) {
            // The snow's corners reach 0.55 of the half width at a depth where the tier is about
            // 0.45 wide, so it is cut to the tier to keep it from hanging in the air.
            const Shape cap = layer & polygon({{x - half * 0.55f, apex + (baseY - apex) * 0.45f},
                                               {x, apex - 4.0f},
                                               {x + half * 0.55f, apex + (baseY - apex) * 0.45f},
                                               {x, apex + (baseY - apex) * 0.6f}});
            fill(image, cap, rgb(0xf6fbff));
        }
    }
}

void fence(Image& image, float top, float bottom, float x0, float x1) {
    const Color paint = rgb(0xfdfaf0);
    const float railH = (bottom - top) * 0.12f;
    // The rails, at 30 and 70 percent of the height, are painted before the pickets and so pass
    // behind them.
    for (const float y : {top + (bottom - top) * 0.3f, top + (bottom - top) * 0.7f}) {
        outlined(image, rect(x0, y - railH * 0.5f, x1, y + railH * 0.5f), rgb(0xe9e2cc), rgb(0xd8cfb0), 2.0f);
    }
    constexpr float kPicket = 22.0f;
    constexpr float kGap = 14.0f;
    // Pickets start every 36 pixels and are not trimmed at x1. From 0 to 80 they start at 0, 36
    // and 72, and the last one ends at 94.
    for (float x = x0; x < x1; x += kPicket + kGap) {
        const Shape picket = polygon({{x, bottom},
                                      {x, top + 10.0f},
                                      {x + kPicket * 0.5f, top},
                                      {x + kPicket, top + 10.0f},
                                      {x + kPicket, bottom}});
        outlined(image, picket, Paint::vertical(paint, rgb(0xe4dcc4), top, bottom), rgb(0xd8cfb0), 2.0f);
    }
}

void planks(Image& image, Box area, bool vertical, float width, Color light, Color dark, Random& random) {
    const float length = vertical ? area.x1 - area.x0 : area.y1 - area.y0;
    // The last board keeps its full width even if it passes the area: a length of 100 with width
    // 30 gives boards at 0, 30, 60 and 90, the last ending at 120. Choose a width that divides the
    // length, or mask the result. width must be above zero, or the loop does not end.
    for (float p = 0.0f; p < length; p += width) {
        // Stopping at 0.6 of the way to dark keeps the seams, which are darker than dark itself,
        // visible on each board.
        const Color tone = mix(light, dark, random.range(0.0f, 0.6f));
        const Box b = vertical ? Box{area.x0 + p, area.y0, area.x0 + p + width, area.y1}
                               : Box{area.x0, area.y0 + p, area.x1, area.y0 + p + width};
        fill(image, rect(b.x0, b.y0, b.x1, b.y1),
             vertical ? Paint::linear(shade(tone, 0.08f), shade(tone, -0.08f), {b.x0, 0.0f}, {b.x1, 0.0f})
                      : Paint::vertical(shade(tone, 0.08f), shade(tone, -0.08f), b.y0, b.y1));
        // The seam between two boards, and a knot now and then.
        fill(image, vertical ? rect(b.x1 - 2.0f, b.y0, b.x1, b.y1) : rect(b.x0, b.y1 - 2.0f, b.x1, b.y1),
             shade(dark, -0.35f).withAlpha(0.7f));
        // A knot uses two more draws, so the number of draws differs from board to board. Its
        // margins across the board keep it off the seams and need boards wider than 16 when
        // vertical or 12 when horizontal; along the board it may pass the ends by up to 9.
        if (random.unit() < 0.5f) {
            const float kx = vertical ? random.range(b.x0 + 8.0f, b.x1 - 8.0f) : random.range(b.x0, b.x1);
            const float ky = vertical ? random.range(b.y0, b.y1) : random.range(b.y0 + 6.0f, b.y1 - 6.0f);
            fill(image, ellipse(kx, ky, vertical ? 4.0f : 9.0f, vertical ? 9.0f : 4.0f),
                 shade(dark, -0.2f).withAlpha(0.5f));
        }
    }
}

void tiles(Image& image, Box area, float size, Color a, Color b) {
    // This darker base is what shows as the joints: each tile is drawn 1.5 smaller on every side,
    // leaving 3 pixels between neighbours.
    fill(image, rect(area.x0, area.y0, area.x1, area.y1), shade(b, -0.2f));
    int row = 0;
    for (float y = area.y0; y < area.y1; y += size, ++row) {
        int column = 0;
        for (float x = area.x0; x < area.x1; x += size, ++column) {
            const Color c = (row + column) % 2 == 0 ? a : b;
            // Tiles on the right and bottom edges are trimmed to the area. With size 40 in a width
            // of 100, the third column runs from 81.5 to 98.5. The gradient still spans a full
            // tile.
            const Shape tile = roundRect(x + 1.5f, y + 1.5f, std::min(x + size, area.x1) - 1.5f,
                                         std::min(y + size, area.y1) - 1.5f, 3.0f);
            fill(image, tile, Paint::vertical(shade(c, 0.12f), c, y, y + size));
        }
    }
}

// The view's gradient is in picture coordinates, so the caller has to fit it to the area. The area
// must be more than 24 each way to leave any glass inside the border.
void window(Image& image, Box area, const Paint& view) {
    const Shape frame = roundRect(area.x0, area.y0, area.x1, area.y1, 6.0f);
    outlined(image, frame, Paint::vertical(rgb(0xfdf6e8), rgb(0xe3d6bb), area.y0, area.y1), rgb(0xcfbf9c),
             2.5f);
    constexpr float kBorder = 12.0f;
    const Shape glass = rect(area.x0 + kBorder, area.y0 + kBorder, area.x1 - kBorder, area.y1 - kBorder);
    fill(image, glass, view);
    const float midX = (area.x0 + area.x1) * 0.5f;
    const float midY = (area.y0 + area.y1) * 0.5f;
    fill(image, rect(midX - 4.0f, area.y0 + kBorder, midX + 4.0f, area.y1 - kBorder), rgb(0xfdf6e8));
    fill(image, rect(area.x0 + kBorder, midY - 4.0f, area.x1 - kBorder, midY + 4.0f), rgb(0xfdf6e8));
    // A pale sheen across the glass.
    fill(image,
         glass & polygon({{area.x0, area.y1},
                          {area.x0 + 40.0f, area.y1},
                          {area.x1, area.y0 + 30.0f},
                          {area.x1, area.y0 - 10.0f}}),
         rgb(0xffffff, 0.18f));
    // The sill reaches 10 pixels past the area at the sides and below, and its outline 2 more, so
    // leave room for it.
    outlined(image, rect(area.x0 - 10.0f, area.y1 - 2.0f, area.x1 + 10.0f, area.y1 + 10.0f), rgb(0xfdf6e8),
             rgb(0xcfbf9c), 2.0f);
}

// y is the top surface, where objects stand. Shadow and brackets hang below it, down to y + 34.
void shelf(Image& image, float x0, float x1, float y) {
    fill(image, rect(x0 + 4.0f, y + 14.0f, x1 - 4.0f, y + 24.0f), rgb(0x000000, 0.18f));
    outlined(image, rect(x0, y, x1, y + 14.0f), Paint::vertical(rgb(0xc58a52), rgb(0x8f5a2c), y, y + 14.0f),
             rgb(0x8f5a2c), 2.0f);
    // Brackets stand 26 in from the ends and reach 6 to each side, so a shelf needs at least 64
    // pixels to keep them apart.
    for (const float bx : {x0 + 26.0f, x1 - 26.0f}) {
        fill(image, polygon({{bx - 6.0f, y + 14.0f}, {bx + 6.0f, y + 14.0f}, {bx + 6.0f, y + 34.0f}}),
             rgb(0x7a4a22));
    }
}

void rays(Image& image, float originX, float originY, int count, float spread, Color color, Random& random) {
    const auto h = static_cast<float>(image.height());
    for (int i = 0; i < count; ++i) {
        // Angles are in radians from straight down, positive to the right, and the fan is centred:
        // 5 rays with a spread of 0.2 run from -0.4 to 0.4, each turned by up to 0.04 more.
        const float angle = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * spread +
                            random.range(-0.04f, 0.04f);
        const float width = random.range(0.03f, 0.07f);
        // Rays run past the picture's bottom so that they have not faded out there: one falling
        // straight from row 0 still has about 29 percent of its strength at the last row.
        const float length = h * 1.4f;
        const Point a{originX + std::sin(angle - width) * length, originY + std::cos(angle - width) * length};
        const Point b{originX + std::sin(angle + width) * length, originY + std::cos(angle + width) * length};
        fill(image, polygon({{originX, originY}, a, b}),
             Paint::linear(color, color.withAlpha(0.0f), {originX, originY},
                           {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f}));
    }
}

void stars(Image& image, Box area, int count, Random& random) {
    for (int i = 0; i < count; ++i) {
        const float x = random.range(area.x0, area.x1);
        const float y = random.range(area.y0, area.y1);
        const float r = random.range(0.6f, 1.8f);
        const float a = random.range(0.5f, 1.0f);
        // Just the largest stars, from the top quarter of the radius range, get a halo, and it
        // dims with the star.
        if (r > 1.5f) {
            fill(image, circle(x, y, r * 3.0f),
                 Paint::radial(rgb(0xffffff, 0.3f * a), rgb(0xffffff, 0.0f), {x, y}, r * 3.0f));
        }
        fill(image, circle(x, y, r), rgb(0xffffff, a));
    }
}

void grassBlades(Image& image, Box area, int count, Color color, Random& random) {
    for (int i = 0; i < count; ++i) {
        const float x = random.range(area.x0, area.x1);
        const float y = random.range(area.y0, area.y1);
        // y is the blade's foot, so tips may rise up to 14 above the area.
        const float h = random.range(7.0f, 14.0f);
        const float lean = random.range(-4.0f, 4.0f);
        fill(image, polygon({{x - 2.0f, y}, {x + lean, y - h}, {x + 2.0f, y}}),
             shade(color, random.range(-0.25f, 0.15f)));
    }
}

void mascotWindow(Image& image, float cx, float cy) {
    const float r = kMascotWindowRadius;
    const float ring = kMascotFrameWidth;
    fill(image, circle(cx, cy + 4.0f, r + ring + 3.0f), rgb(0x000000, 0.3f));
    fill(image, circle(cx, cy, r + ring), kInk);
    fill(image, circle(cx, cy, r + ring - 2.5f),
         Paint::vertical(kWoodLight, kWoodDark, cy - r - ring, cy + r + ring));
    for (int i = 0; i < 8; ++i) {
        // The start of 22.5 degrees puts the eight studs between the main directions, with none
        // straight above, below or beside the hole.
        const float a = static_cast<float>(i) * kPi / 4.0f + kPi / 8.0f;
        const float bx = cx + std::cos(a) * (r + ring * 0.5f);
        const float by = cy + std::sin(a) * (r + ring * 0.5f);
        fill(image, circle(bx, by, 2.6f), kInk);
        fill(image, circle(bx - 0.5f, by - 0.5f, 1.6f), rgb(0xffe9a0));
    }
    // The discs above were filled solid, so this removes their middle together with the scene
    // behind it, leaving the picture transparent there.
    erase(image, circle(cx, cy, r));
    fill(image, circle(cx, cy, r).outline(3.0f), kInk);
    // Leave the hole itself empty: the rim above overlapped it by 1.5 pixels.
    erase(image, circle(cx, cy, r - 1.5f));
}

} // namespace respack::art::scenery
