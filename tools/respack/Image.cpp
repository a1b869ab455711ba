/*
 * Does the pixel arithmetic of the raster: composite() clips a picture to the target and hands the
 * overlap to blend(), which lays one premultiplied pixel over another.
 */
#include "tools/respack/Image.hpp"

#include <algorithm>

namespace respack {

Image::Image(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void Image::blend(int x, int y, Pixel source, float coverage) {
    if (!contains(x, y) || coverage <= 0.0f) {
        return;
    }
    Pixel& d = at(x, y);
    // A source alpha of 0.8 at coverage 0.5 gives sa 0.4 and keep 0.6, so an opaque target stays
    // opaque: 0.4 + 0.6.
    const float sa = source.a * coverage;
    const float keep = 1.0f - sa;
    d.r = source.r * coverage + d.r * keep;
    d.g = source.g * coverage + d.g * keep;
    d.b = source.b * coverage + d.b * keep;
    d.a = sa + d.a * keep;
}

void Image::composite(const Image& source, int left, int top, float opacity) {
    // With left = -3 the loop starts at x = 0 and reads source column 3.
    const int x0 = std::max(0, left);
    const int y0 = std::max(0, top);
    const int x1 = std::min(m_width, left + source.width());
    const int y1 = std::min(m_height, top + source.height());
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            blend(x, y, source.at(x - left, y - top), opacity);
        }
    }
}

void Image::scaleOpacity(float factor) {
    // Colour is premultiplied, so it must shrink together with alpha.
    for (Pixel& p : m_pixels) {
        p.r *= factor;
        p.g *= factor;
        p.b *= factor;
        p.a *= factor;
    }
}

} // namespace respack
