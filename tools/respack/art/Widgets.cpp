/*
 * Paints buttons, boards, ribbons and icons as stacked layers, so the order of the fills decides
 * what stays visible. Both buttons and the ribbon's band are shapes handed to glossyBody, which
 * adds shadow, ink, gradient, bottom band and gloss in turn. Buttons and boards come back as new
 * pictures with the shadow's room inside their size, while ribbons and icons are drawn into the
 * caller's picture.
 */
#include "tools/respack/art/Widgets.hpp"

#include "tools/respack/Draw.hpp"

#include <algorithm>

namespace respack::art {

namespace {

constexpr float kGlossTop = 0.55f;
constexpr float kBoardFrame = 16.0f;
constexpr float kBoardCorner = 30.0f;
constexpr int kBlur = 4;

// The band along the bottom of a glossy body, a little darker than its darkest colour.
Color bottomBand(Swatch swatch) {
    // Inside glossyBody a local picture named shade hides this colour function, so the call has to
    // sit out here.
    return shade(swatch.dark, -0.18f);
}

} // namespace

void glossyBody(Image& image, const Shape& body, Swatch swatch, float rim) {
    const Box& b = body.bounds();
    // Shadow first, so everything else lies on it.
    Image shade(image.width(), image.height());
    // This layer is as big as the target: a shadow reaching past the edge is cut off, and even a
    // small body on a large picture costs a blur of the whole size.
    fill(shade, body.moved(0.0f, static_cast<float>(kShadowDrop)), kShadow);
    blur(shade, kBlur);
    image.composite(shade, 0, 0);

    fill(image, body, kInk);
    const Shape inner = body.grown(-rim);
    fill(image, inner, Paint::vertical(swatch.light, swatch.dark, b.y0 + rim, b.y1 - rim));
    // A darker band along the bottom gives the body its thickness.
    const Shape lower = inner - inner.moved(0.0f, -rim * 1.4f);
    // Taking away a copy moved up by 1.4 rims leaves a strip at the foot, about 4 pixels high for
    // a rim of 3.
    fill(image, lower, bottomBand(swatch));
    // The gloss: a pale cap over the upper part, fading downwards.
    const float capBottom = b.y0 + (b.y1 - b.y0) * kGlossTop;
    const Shape cap = inner.grown(-rim * 0.9f) & rect(b.x0, b.y0, b.x1, capBottom);
    fill(image, cap, Paint::vertical(kWhite.withAlpha(0.55f), kWhite.withAlpha(0.05f), b.y0, capBottom));
}

Image pillButton(int width, int height, Swatch swatch) {
    Image image(width, height);
    const auto m = static_cast<float>(kShadowMargin);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height) - static_cast<float>(kShadowDrop);
    // At height 60 the body runs from 5 to 54 and its shadow to 57, leaving 3 rows for the blur.
    const Shape body = roundRect(m, m, w - m, h - m + 2.0f, (h - 2.0f * m) * 0.5f);
    glossyBody(image, body, swatch);
    return image;
}

Image roundButton(int size, Swatch swatch) {
    Image image(size, size);
    const auto s = static_cast<float>(size);
    const float r = s * 0.5f - static_cast<float>(kShadowMargin);
    const Shape body = circle(s * 0.5f, s * 0.5f - 1.0f, r);
    glossyBody(image, body, swatch);
    return image;
}

Image board(int width, int height) {
    Image image(width, height);
    const auto m = static_cast<float>(kShadowMargin + 2);
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const Shape frame = roundRect(m, m, w - m, h - m - 2.0f, kBoardCorner);
    Image shade(width, height);
    fill(shade, frame.moved(0.0f, 4.0f), kShadow);
    blur(shade, 6);
    image.composite(shade, 0, 0);

    fill(image, frame, kInk);
    const Shape wood = frame.grown(-3.0f);
    fill(image, wood, Paint::vertical(kWoodLight, kWoodDark, m, h - m));
    // Grain: faint darker streaks along the frame.
    for (int i = 0; i < 6; ++i) {
        // Six streaks have five gaps, so the last one lands 8 pixels above the lower margin: at
        // height 400 they run from 15 to 385 in steps of 74. The paper, painted later, hides
        // whatever crosses the middle.
        const float y = m + 8.0f + static_cast<float>(i) * (h - 2.0f * m - 16.0f) / 5.0f;
        fill(image, wood & roundRect(m, y - 1.0f, w - m, y + 1.0f, 1.0f), kWoodDark.withAlpha(0.25f));
    }
    const Shape paper = frame.grown(-kBoardFrame);
    fill(image, paper.grown(2.0f), kInk.withAlpha(0.8f));
    fill(image, paper, Paint::vertical(kCreamLight, kCreamDark, m + kBoardFrame, h - m - kBoardFrame));
    // A soft inner glow makes the parchment look lit from the front.
    fill(image, paper.outline(6.0f) & paper, kCreamDark.withAlpha(0.55f));
    // Brass nails in the corners of the frame.
    const float inset = m + kBoardFrame * 0.5f + 3.0f;
    // The frame ends 2 pixels higher than its margin, so the lower nails move up by 2 as well;
    // each nail then sits 11 pixels in from both edges.
    for (const Point p : {Point{inset, inset}, Point{w - inset, inset}, Point{inset, h - inset - 2.0f},
                          Point{w - inset, h - inset - 2.0f}}) {
        fill(image, circle(p.x, p.y, 4.5f), kInk);
        fill(image, circle(p.x, p.y, 3.2f),
             Paint::vertical(rgb(0xfff0a0), rgb(0xc08a20), p.y - 3.0f, p.y + 3.0f));
    }
    return image;
}

void ribbon(Image& image, TextRenderer& text, float cx, float cy, float width, float height, Swatch swatch,
            const char* caption, int captionSize) {
    const float hw = width * 0.5f;
    const float hh = height * 0.5f;
    const float tail = height * 0.55f;
    // The two folded tails behind the band.
    for (const float side : {-1.0f, 1.0f}) {
        // Each tail begins 0.3 of its length inside the band, which is painted later and hides the
        // joint. At height 40 it sticks out by 22.
        const float x0 = cx + side * (hw - tail * 0.3f);
        const float x1 = cx + side * (hw + tail);
        const Shape end = polygon({{x0, cy - hh + 8.0f},
                                   {x1, cy - hh + 8.0f},
                                   {x1 - side * tail * 0.45f, cy + 8.0f},
                                   {x1, cy + hh + 8.0f},
                                   {x0, cy + hh + 8.0f}});
        fill(image, end.grown(2.5f), kInk);
        fill(image, end, shade(swatch.dark, -0.15f));
    }
    const Shape band = roundRect(cx - hw, cy - hh, cx + hw, cy + hh, 6.0f);
    glossyBody(image, band, swatch, 3.0f);
    drawText(image, text, buttonLettering(captionSize), caption, cx, cy - 1.0f, width - 24.0f);
}

void whiteIcon(Image& image, const Shape& icon) {
    // The ink rim painted next covers nearly all of this, so only about a pixel shows below the
    // icon.
    fill(image, icon.moved(0.0f, 2.0f).grown(1.0f), kInk.withAlpha(0.45f));
    fill(image, icon.grown(2.0f), kInk);
    fill(image, icon, Paint::vertical(kWhite, rgb(0xf4f0e6), icon.bounds().y0, icon.bounds().y1));
}

} // namespace respack::art
