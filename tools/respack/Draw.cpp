/*
 * Paints antialiased shapes into premultiplied images, and scales, turns, blurs, shadows and crops
 * pictures. Shape painting goes through one block-wise walk that hands the coverage of each
 * touched pixel to a callback, which either blends paint or scales the pixel down. Picture drawing
 * works backwards, from target pixels to source positions, after an area reduction when the scale
 * is small. Shadows chain the other steps: a tinted copy of the alpha is padded, blurred and
 * composited before the picture itself. Because channels are premultiplied, weighted pixels can be
 * summed without dividing by alpha.
 */
#include "tools/respack/Draw.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace respack {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
// Below this scale a picture is first reduced by area, so bilinear sampling sees no skipped pixels.
constexpr float kPrefilterBelow = 0.75f;
// Sub-samples per axis of the transformed draw.
constexpr int kSubSamples = 2;

// A plain cast rounds towards zero and would put -0.25 in cell 0; the floor puts it in cell -1,
// which positions left of or above the picture need.
int floorToInt(float v) {
    return static_cast<int>(std::floor(v));
}

// Weighs the four pixels round the point. At x = 0.25, fx is -0.25, so x0 is -1 and tx is 0.75:
// column -1 is skipped and column 0 counts 0.75. The missing weight is not made up for, so the
// picture fades out over its edge instead of ending in a hard step.
Pixel sampleBilinear(const Image& image, float x, float y) {
    // Pixel centres sit at +0.5; outside the picture is transparent.
    const float fx = x - 0.5f;
    const float fy = y - 0.5f;
    const int x0 = floorToInt(fx);
    const int y0 = floorToInt(fy);
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    Pixel out;
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const int sx = x0 + i;
            const int sy = y0 + j;
            if (!image.contains(sx, sy)) {
                continue;
            }
            const float w = (i == 0 ? 1.0f - tx : tx) * (j == 0 ? 1.0f - ty : ty);
            const Pixel& p = image.at(sx, sy);
            out.r += p.r * w;
            out.g += p.g * w;
            out.b += p.b * w;
            out.a += p.a * w;
        }
    }
    return out;
}

// One axis of the area reduction: weights of source cells [0, n) covering destination cell i.
template <typename Get, typename Put>
void resampleLine(int sourceLength, int targetLength, Get get, Put put) {
    // Source cells per target cell. Reducing 5 cells to 2 gives 2.5: target cell 0 spans 0 to 2.5
    // and takes cells 0, 1 and 2 with weights 1, 1 and 0.5.
    const double ratio = static_cast<double>(sourceLength) / static_cast<double>(targetLength);
    for (int i = 0; i < targetLength; ++i) {
        const double start = static_cast<double>(i) * ratio;
        const double end = static_cast<double>(i + 1) * ratio;
        Pixel sum;
        double total = 0.0;
        const int first = static_cast<int>(std::floor(start));
        // The last cell that the span overlaps: an end of 2.5 gives cell 2, an end of exactly 5
        // gives cell 4. The minimum keeps a rounded-up end from reading past the source.
        const int last = std::min(sourceLength - 1, static_cast<int>(std::ceil(end)) - 1);
        for (int s = std::max(first, 0); s <= last; ++s) {
            const double lo = std::max(start, static_cast<double>(s));
            const double hi = std::min(end, static_cast<double>(s + 1));
            const auto w = static_cast<float>(hi - lo);
            if (w <= 0.0f) {
                continue;
            }
            const Pixel p = get(s);
            sum.r += p.r * w;
            sum.g += p.g * w;
            sum.b += p.b * w;
            sum.a += p.a * w;
            total += w;
        }
        // Dividing by the weights really added, not by the ratio, keeps an even colour even when
        // rounding shifts the ends of a span.
        const float norm = total > 0.0 ? static_cast<float>(1.0 / total) : 0.0f;
        put(i, Pixel{sum.r * norm, sum.g * norm, sum.b * norm, sum.a * norm});
    }
}

// Keeps a running sum over the window of 2 * radius + 1 pixels, so the cost per pixel does not
// grow with the radius. The row is copied first because the loop overwrites pixels that the window
// still has to drop with their old values.
void boxBlurRows(Image& image, int radius) {
    const int w = image.width();
    std::vector<Pixel> row(static_cast<std::size_t>(w));
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < w; ++x) {
            row[static_cast<std::size_t>(x)] = image.at(x, y);
        }
        Pixel sum;
        // Positions beyond the row count as transparent while the divisor stays the full window,
        // so ink near an edge loses strength there. Callers that want the whole blur must pad the
        // image first.
        auto pixelAt = [&](int x) { return x < 0 || x >= w ? Pixel{} : row[static_cast<std::size_t>(x)]; };
        for (int x = -radius; x <= radius; ++x) {
            const Pixel p = pixelAt(x);
            sum.r += p.r;
            sum.g += p.g;
            sum.b += p.b;
            sum.a += p.a;
        }
        for (int x = 0; x < w; ++x) {
            image.at(x, y) = Pixel{sum.r * norm, sum.g * norm, sum.b * norm, sum.a * norm};
            // Moves the window on by one. With radius 1 at x = 4 it holds 3 to 5; pixel 6 comes in
            // and pixel 3 goes out.
            const Pixel in = pixelAt(x + radius + 1);
            const Pixel out = pixelAt(x - radius);
            sum.r += in.r - out.r;
            sum.g += in.g - out.g;
            sum.b += in.b - out.b;
            sum.a += in.a - out.a;
        }
    }
}

Image transposed(const Image& image) {
    Image out(image.height(), image.width());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            out.at(y, x) = image.at(x, y);
        }
    }
    return out;
}

// Painting works in blocks: the distance at a block's centre bounds it everywhere in the block (a distance
// changes by at most one pixel per pixel moved), so most blocks are wholly in or wholly out after one look.
constexpr int kBlock = 8;
// The farthest a pixel centre of a block lies from the block's centre, with room for the distances that
// are only close to exact (ellipses, ground lines).
constexpr float kBlockReach = static_cast<float>(kBlock) * 0.75f + 1.5f;

// Distances are in pixels, negative inside the shape. Only pixels within the shape's bounds are
// visited, so those bounds have to include the soft edge as well.
template <typename PerPixel>
void forEachCovered(const Image& image, const Shape& shape, PerPixel perPixel) {
    const Box& b = shape.bounds();
    const int x0 = std::max(0, floorToInt(b.x0));
    const int y0 = std::max(0, floorToInt(b.y0));
    const int x1 = std::min(image.width(), floorToInt(b.x1) + 1);
    const int y1 = std::min(image.height(), floorToInt(b.y1) + 1);
    for (int by = y0; by < y1; by += kBlock) {
        for (int bx = x0; bx < x1; bx += kBlock) {
            // Blocks at the right and bottom may be cut short; the centre below is that of the cut
            // block, so the reach still holds for it.
            const int ex = std::min(bx + kBlock, x1);
            const int ey = std::min(by + kBlock, y1);
            const float centre =
                shape.distance(static_cast<float>(bx + ex) * 0.5f, static_cast<float>(by + ey) * 0.5f);
            if (centre > kBlockReach) {
                continue;
            }
            const bool inside = centre < -kBlockReach;
            for (int y = by; y < ey; ++y) {
                for (int x = bx; x < ex; ++x) {
                    const float px = static_cast<float>(x) + 0.5f;
                    const float py = static_cast<float>(y) + 0.5f;
                    // The edge is one pixel wide: a distance of -0.5 or less gives full coverage,
                    // 0 gives half, and 0.5 or more gives none.
                    const float coverage =
                        inside ? 1.0f : std::clamp(0.5f - shape.distance(px, py), 0.0f, 1.0f);
                    if (coverage > 0.0f) {
                        perPixel(x, y, px, py, coverage);
                    }
                }
            }
        }
    }
}

} // namespace

void fill(Image& image, const Shape& shape, const Paint& paint, float opacity) {
    forEachCovered(image, shape, [&](int x, int y, float px, float py, float coverage) {
        image.blend(x, y, paint.at(px, py), coverage * opacity);
    });
}

// All four channels shrink together, which keeps the colour of a premultiplied pixel while it
// turns transparent: coverage 0.25 leaves three quarters of each.
void erase(Image& image, const Shape& shape) {
    forEachCovered(image, shape, [&](int x, int y, float, float, float coverage) {
        Pixel& p = image.at(x, y);
        const float keep = 1.0f - coverage;
        p = Pixel{p.r * keep, p.g * keep, p.b * keep, p.a * keep};
    });
}

// Works on one axis at a time, rows first, so the intermediate picture has the new width but still
// the old height.
Image resampled(const Image& source, int width, int height) {
    Image across(width, source.height());
    for (int y = 0; y < source.height(); ++y) {
        resampleLine(
            source.width(), width, [&](int s) { return source.at(s, y); },
            [&](int i, Pixel p) { across.at(i, y) = p; });
    }
    Image out(width, height);
    for (int x = 0; x < width; ++x) {
        resampleLine(
            source.height(), height, [&](int s) { return across.at(x, s); },
            [&](int i, Pixel p) { out.at(x, i) = p; });
    }
    return out;
}

// Centres the picture on (cx, cy). Both scales must be above zero, since they end up as divisors,
// and the target must not be the source, which is read while the target is written.
void drawImage(Image& target, const Image& source, const Placement& placement) {
    const Image* picture = &source;
    // Declared outside the branch because the picture pointer may refer to it until the end of the
    // drawing.
    Image reduced;
    float sx = placement.scaleX;
    float sy = placement.scaleY;
    if (sx < kPrefilterBelow || sy < kPrefilterBelow) {
        // Reduce to about twice the final size; the supersampled bilinear pass does the rest.
        const int w = std::max(1, static_cast<int>(std::lround(source.width() * std::min(1.0f, sx * 2.0f))));
        const int h = std::max(1, static_cast<int>(std::lround(source.height() * std::min(1.0f, sy * 2.0f))));
        reduced = resampled(source, w, h);
        // Makes up for the reduction so the final size stays the same: 200 pixels at scale 0.25
        // become 100, and the scale becomes 0.5, which is 50 pixels either way. An axis at half
        // scale or more keeps its length.
        sx *= static_cast<float>(source.width()) / static_cast<float>(w);
        sy *= static_cast<float>(source.height()) / static_cast<float>(h);
        picture = &reduced;
    }
    // Positive degrees turn the picture's x axis towards greater y.
    const float c = std::cos(placement.degrees * kDegreesToRadians);
    const float s = std::sin(placement.degrees * kDegreesToRadians);
    const float halfW = static_cast<float>(picture->width()) * 0.5f;
    const float halfH = static_cast<float>(picture->height()) * 0.5f;
    // Bounds of the turned, scaled picture.
    const float ex = std::abs(c) * halfW * sx + std::abs(s) * halfH * sy;
    const float ey = std::abs(s) * halfW * sx + std::abs(c) * halfH * sy;
    // Goes a pixel past the bounds on each side, as bilinear sampling spreads the picture's edge
    // beyond them, and is clamped to the target.
    const int x0 = std::max(0, floorToInt(placement.cx - ex) - 1);
    const int y0 = std::max(0, floorToInt(placement.cy - ey) - 1);
    const int x1 = std::min(target.width(), floorToInt(placement.cx + ex) + 2);
    const int y1 = std::min(target.height(), floorToInt(placement.cy + ey) + 2);
    constexpr float kStep = 1.0f / static_cast<float>(kSubSamples);
    constexpr float kWeight = 1.0f / static_cast<float>(kSubSamples * kSubSamples);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Pixel sum;
            for (int j = 0; j < kSubSamples; ++j) {
                for (int i = 0; i < kSubSamples; ++i) {
                    // Offset from the centre to a sub-sample, which lies at 0.25 or 0.75 of the
                    // pixel on each axis.
                    const float dx =
                        static_cast<float>(x) + (static_cast<float>(i) + 0.5f) * kStep - placement.cx;
                    const float dy =
                        static_cast<float>(y) + (static_cast<float>(j) + 0.5f) * kStep - placement.cy;
                    // Undo the turn, then the scale.
                    const float u = (dx * c + dy * s) / sx + halfW;
                    const float v = (-dx * s + dy * c) / sy + halfH;
                    const Pixel p = sampleBilinear(*picture, u, v);
                    sum.r += p.r;
                    sum.g += p.g;
                    sum.b += p.b;
                    sum.a += p.a;
                }
            }
            // Samples that miss the picture add nothing but still count in the average, so a pixel
            // half covered by a turned edge comes out about half transparent.
            target.blend(x, y, Pixel{sum.r * kWeight, sum.g * kWeight, sum.b * kWeight, sum.a * kWeight},
                         placement.opacity);
        }
    }
}

// The three passes together reach three steps: radius 9 gives step 3 and a reach of 9 pixels.
// Radius 1 or 2 still uses step 1 and so reaches 3.
void blur(Image& image, int radius) {
    if (radius <= 0) {
        return;
    }
    // Three passes of a third of the radius each approximate a Gaussian.
    const int step = std::max(1, radius / 3);
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurRows(image, step);
    }
    // Turning columns into rows lets the same row blur serve the vertical direction; the second
    // transposition restores the layout.
    Image columns = transposed(image);
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurRows(columns, step);
    }
    image = transposed(columns);
}

Image silhouette(const Image& source, Color color) {
    Image out(source.width(), source.height());
    // Made opaque first so that the colour's alpha enters once, through a below. A source alpha of
    // 0.5 with a colour alpha of 0.4 gives 0.2.
    const Pixel tint = premultiply(color.withAlpha(1.0f));
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const float a = source.at(x, y).a * color.a;
            out.at(x, y) = Pixel{tint.r * a, tint.g * a, tint.b * a, a};
        }
    }
    return out;
}

// The result is larger than the source by the margin on every side, so the caller must place it
// that much further left and up.
Image shadowOf(const Image& source, int blurRadius, Color color, int margin) {
    Image padded(source.width() + 2 * margin, source.height() + 2 * margin);
    padded.composite(silhouette(source, color), margin, margin);
    blur(padded, blurRadius);
    return padded;
}

void compositeWithShadow(Image& target, const Image& source, int left, int top, int dx, int dy,
                         int blurRadius, Color shadow) {
    // Two pixels more than the radius hold even the smallest blur, where radius 1 spreads over 3
    // pixels.
    const int margin = blurRadius + 2;
    const Image soft = shadowOf(source, blurRadius, shadow, margin);
    // The shadow goes down first so the picture covers it. With left 10, dx 3 and a blur radius of
    // 4 the margin is 6: the padded shadow starts at 7 and its shape at 13, which is left + dx.
    target.composite(soft, left + dx - margin, top + dy - margin);
    target.composite(source, left, top);
}

PixelBox coverageBox(const Image& image, float threshold) {
    // Starts inside out so the first pixel found sets all four sides. The far sides are exclusive:
    // a lone pixel at (5, 7) gives 5, 7, 6, 8.
    PixelBox box{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y).a > threshold) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x + 1);
                box.y1 = std::max(box.y1, y + 1);
            }
        }
    }
    // Testing x alone is enough, as any pixel above the threshold widens both axes at once.
    if (box.x1 <= box.x0) {
        return PixelBox{};
    }
    return box;
}

// The box must lie within the image, because positions are not checked against its edges here.
Image cropped(const Image& image, const PixelBox& box) {
    Image out(box.width(), box.height());
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            out.at(x, y) = image.at(box.x0 + x, box.y0 + y);
        }
    }
    return out;
}

} // namespace respack
