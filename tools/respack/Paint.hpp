#pragma once

#include "tools/respack/Color.hpp"
#include "tools/respack/Shape.hpp"

namespace respack {

// What fills a shape: one colour, or a gradient along a line or out from a centre.
class Paint {
public:
    // A plain colour converts to a paint, so fills read `fill(img, shape, rgb(0xff8800))`.
    Paint(Color color); // NOLINT(google-explicit-constructor)

    [[nodiscard]] static Paint linear(Color from, Color to, Point start, Point end);
    [[nodiscard]] static Paint radial(Color inner, Color outer, Point centre, float radius);
    // Top-to-bottom gradient over the rows y0..y1: the most used gradient of the pack.
    [[nodiscard]] static Paint vertical(Color top, Color bottom, float y0, float y1);

    [[nodiscard]] Pixel at(float x, float y) const;

private:
    enum class Kind { Solid, Linear, Radial };
    Paint(Kind kind, Color from, Color to, Point a, Point b, float radius);

    Kind m_kind = Kind::Solid;
    Color m_from;
    Color m_to;
    Point m_a;
    Point m_b;
    float m_radius = 1.0f;
};

} // namespace respack
