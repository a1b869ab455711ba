#pragma once

#include "tools/respack/Image.hpp"
#include "tools/respack/Paint.hpp"
#include "tools/respack/Shape.hpp"

namespace respack {

// Paints the shape, its edge anti-aliased over one pixel, scaled by opacity.
void fill(Image& image, const Shape& shape, const Paint& paint, float opacity = 1.0f);

// Where and how big a picture lands: its centre, its scale per axis, its turn (degrees, clockwise on screen).
struct Placement {
    float cx = 0.0f;
    float cy = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float degrees = 0.0f;
    float opacity = 1.0f;
};

// Draws a picture through any scale and turn; strong reductions are pre-filtered so nothing shimmers.
void drawImage(Image& target, const Image& source, const Placement& placement);

// A soft shadow of a picture's coverage: blurred, coloured, moved, drawn under it by the caller.
[[nodiscard]] Image shadowOf(const Image& source, int blurRadius, Color color, int margin);

// Draws the picture with its soft shadow below it, offset by (dx, dy), both at an integer place.
void compositeWithShadow(Image& target, const Image& source, int left, int top, int dx, int dy,
                         int blurRadius, Color shadow);

// The exact area-weighted reduction (or enlargement) to a new size.
[[nodiscard]] Image resampled(const Image& source, int width, int height);

// Three box blurs in a row: close to a Gaussian of the given radius, in time independent of it.
void blur(Image& image, int radius);

// The picture with every pixel's colour replaced, its coverage kept: silhouettes and glows.
[[nodiscard]] Image silhouette(const Image& source, Color color);

// The smallest box holding every pixel with coverage above the threshold (empty picture: 0 x 0).
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    [[nodiscard]] int width() const { return x1 - x0; }
    [[nodiscard]] int height() const { return y1 - y0; }
};
[[nodiscard]] PixelBox coverageBox(const Image& image, float threshold);
[[nodiscard]] Image cropped(const Image& image, const PixelBox& box);

// Cuts the shape out of the picture (makes it transparent there), edge anti-aliased.
void erase(Image& image, const Shape& shape);

} // namespace respack
