/*
 * Holds a colour or gradient and works out the pixel at any point. The named constructors reduce
 * each gradient to two colours, two points and a radius, which at() turns into a blend position by
 * kind.
 */
#include "tools/respack/Paint.hpp"

#include <algorithm>
#include <cmath>

namespace respack {

Paint::Paint(Color color)
    : m_from(color)
    , m_to(color) {}

Paint::Paint(Kind kind, Color from, Color to, Point a, Point b, float radius)
    : m_kind(kind)
    , m_from(from)
    , m_to(to)
    , m_a(a)
    , m_b(b)
    , m_radius(radius) {}

Paint Paint::linear(Color from, Color to, Point start, Point end) {
    return Paint(Kind::Linear, from, to, start, end, 1.0f);
}

Paint Paint::radial(Color inner, Color outer, Point centre, float radius) {
    return Paint(Kind::Radial, inner, outer, centre, centre, radius);
}

Paint Paint::vertical(Color top, Color bottom, float y0, float y1) {
    return linear(top, bottom, {0.0f, y0}, {0.0f, y1});
}

Pixel Paint::at(float x, float y) const {
    switch (m_kind) {
    case Kind::Solid:
        return premultiply(m_from);
    case Kind::Linear: {
        const float dx = m_b.x - m_a.x;
        const float dy = m_b.y - m_a.y;
        const float length2 = dx * dx + dy * dy;
        // Projects the point onto the gradient line: from y 10 to 30, a point at y 15 gives 5 * 20
        // / 400 = 0.25. Clamping holds the end colours beyond the line, and coinciding ends give
        // the first colour.
        const float t = length2 > 0.0f ? ((x - m_a.x) * dx + (y - m_a.y) * dy) / length2 : 0.0f;
        return premultiply(mix(m_from, m_to, std::clamp(t, 0.0f, 1.0f)));
    }
    case Kind::Radial: {
        const float dx = x - m_a.x;
        const float dy = y - m_a.y;
        const float t = std::sqrt(dx * dx + dy * dy) / m_radius;
        return premultiply(mix(m_from, m_to, std::clamp(t, 0.0f, 1.0f)));
    }
    }
    return premultiply(m_from);
}

} // namespace respack
