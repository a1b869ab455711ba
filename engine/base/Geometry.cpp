/*
 * Composes and inverts affine maps, and bounds a mapped rectangle by the extremes of its corners.
 */
#include "engine/base/Geometry.hpp"

#include <algorithm>

namespace engine {

Affine Affine::operator*(const Affine& rhs) const {
    return Affine{a * rhs.a + c * rhs.b, b * rhs.a + d * rhs.b,        a * rhs.c + c * rhs.d,
                  b * rhs.c + d * rhs.d, a * rhs.tx + c * rhs.ty + tx, b * rhs.tx + d * rhs.ty + ty};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) {
        // A node scaled to zero maps everything to one point; no point maps back, so map to the origin.
        return Affine{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    }
    const float inv = 1.0f / det;
    // The translation is undone through the inverted matrix: doubling with tx = 10 inverts to
    // halving with tx = -5.
    return Affine{d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Rect boundsOfPoints(std::span<const Vec2> points) {
    // Starting from the first point instead of zeros keeps the origin from stretching the bounds.
    Rect r{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vec2& p : points) {
        r.minX = std::min(r.minX, p.x);
        r.minY = std::min(r.minY, p.y);
        r.maxX = std::max(r.maxX, p.x);
        r.maxY = std::max(r.maxY, p.y);
    }
    return r;
}

Rect Affine::boundsOf(Size size) const {
    // Under rotation any corner can be extreme: a counterclockwise quarter turn of 4 x 2 spans x
    // from -2 to 0 and y from 0 to 4.
    const Vec2 corners[4] = {apply({0.0f, 0.0f}), apply({size.width, 0.0f}), apply({size.width, size.height}),
                             apply({0.0f, size.height})};
    return boundsOfPoints(corners);
}

} // namespace engine
