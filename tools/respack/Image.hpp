#pragma once

#include "tools/respack/Color.hpp"

#include <vector>

namespace respack {

// An RGBA raster in premultiplied floats, row 0 at the top. Every picture of the pack is painted into one.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] bool contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < m_width && y < m_height;
    }

    [[nodiscard]] Pixel& at(int x, int y) { return m_pixels[index(x, y)]; }
    [[nodiscard]] const Pixel& at(int x, int y) const { return m_pixels[index(x, y)]; }

    // Source-over of a premultiplied pixel scaled by coverage (0..1).
    void blend(int x, int y, Pixel source, float coverage);
    // Source-over of a whole picture at an integer offset, scaled by opacity.
    void composite(const Image& source, int left, int top, float opacity = 1.0f);
    // Multiplies every pixel's coverage, so the picture fades evenly.
    void scaleOpacity(float factor);

private:
    [[nodiscard]] std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

} // namespace respack
