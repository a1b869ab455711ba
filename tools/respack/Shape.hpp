#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace respack {

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// The pixels a shape may touch; painting never looks outside it.
struct Box {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
};

// A shape is a signed distance in pixels (negative inside), so every edge gets the same one-pixel
// anti-aliasing and shapes combine with min and max. Coordinates are image pixels, y down.
class Shape {
public:
    Shape() = default;

    [[nodiscard]] float distance(float x, float y) const { return m_distance(x, y); }
    [[nodiscard]] const Box& bounds() const { return m_bounds; }
    [[nodiscard]] bool empty() const { return !m_distance; }

    // Everything in either shape.
    [[nodiscard]] Shape operator|(const Shape& other) const;
    // What both shapes cover.
    [[nodiscard]] Shape operator&(const Shape& other) const;
    // This shape with the other cut away.
    [[nodiscard]] Shape operator-(const Shape& other) const;
    // Grown outwards by r pixels (shrunk for r < 0).
    [[nodiscard]] Shape grown(float r) const;
    // A band of the given width along the edge.
    [[nodiscard]] Shape outline(float width) const;
    [[nodiscard]] Shape moved(float dx, float dy) const;
    // Turned by degrees (clockwise on screen) about a point.
    [[nodiscard]] Shape rotated(float degrees, Point about) const;

    using Distance = std::function<float(float, float)>;
    Shape(Distance distance, Box bounds);

private:
    Distance m_distance;
    Box m_bounds;
};

[[nodiscard]] Shape circle(float cx, float cy, float r);
[[nodiscard]] Shape ellipse(float cx, float cy, float rx, float ry);
[[nodiscard]] Shape rect(float x0, float y0, float x1, float y1);
[[nodiscard]] Shape roundRect(float x0, float y0, float x1, float y1, float radius);
// A line with round ends, width 2r.
[[nodiscard]] Shape capsule(Point a, Point b, float r);
// A closed polygon, even-odd filled.
[[nodiscard]] Shape polygon(std::vector<Point> points);
// A polyline of round-capped segments, as a pen of width 2r draws it.
[[nodiscard]] Shape stroke(const std::vector<Point>& points, float r);
[[nodiscard]] Shape star(float cx, float cy, float outer, float inner, int points, float degrees = 0.0f);
// Everything below the curve y = top(x) for x in [x0, x1], down to y = bottom: hills, dunes, waves.
[[nodiscard]] Shape ground(std::function<float(float)> top, float x0, float x1, float bottom);

} // namespace respack
