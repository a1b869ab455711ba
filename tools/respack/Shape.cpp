/*
 * Builds shapes as closures that tell how far a point lies from the edge, each paired with a box
 * that limits where painting looks. The free functions measure their own geometry, while the
 * operators wrap existing shapes in a new closure that calls them. Operands are captured by value,
 * so a combined shape outlives its parts, and copying it copies everything beneath. Closure and
 * box must change together, because a box that is too small cuts the shape off.
 */
#include "tools/respack/Shape.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace respack {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
// Bounds are padded by this much so the anti-aliased rim is never clipped.
constexpr float kRim = 1.5f;

// Faster than std::hypot, whose care for overflow the pixel ranges here never need.
float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

Box pad(Box b, float r) {
    return {b.x0 - r, b.y0 - r, b.x1 + r, b.y1 + r};
}

// Projects p onto the line through a and b, then clamps to the segment, which is what rounds the
// ends of capsules and strokes. A segment of zero length takes t = 0 and measures the distance to
// a, with no division by zero.
float segmentDistance(Point p, Point a, Point b) {
    const float abx = b.x - a.x;
    const float aby = b.y - a.y;
    const float length2 = abx * abx + aby * aby;
    float t = length2 > 0.0f ? ((p.x - a.x) * abx + (p.y - a.y) * aby) / length2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return length(p.x - (a.x + abx * t), p.y - (a.y + aby * t));
}

Box boundsOf(const std::vector<Point>& points) {
    // Starts from the first point, so the list must not be empty.
    Box b{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Point& p : points) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

} // namespace

Shape::Shape(Distance distance, Box bounds)
    : m_distance(std::move(distance))
    , m_bounds(bounds) {}

Shape Shape::operator|(const Shape& other) const {
    const Box b{std::min(m_bounds.x0, other.m_bounds.x0), std::min(m_bounds.y0, other.m_bounds.y0),
                std::max(m_bounds.x1, other.m_bounds.x1), std::max(m_bounds.y1, other.m_bounds.y1)};
    return Shape(
        [a = *this, o = other](float x, float y) { return std::min(a.distance(x, y), o.distance(x, y)); }, b);
}

Shape Shape::operator&(const Shape& other) const {
    // Only the overlap of the boxes can hold points of both shapes. Boxes that don't meet give an
    // inverted result: x ranges 0..10 and 20..30 yield x0 = 20 and x1 = 10.
    const Box b{std::max(m_bounds.x0, other.m_bounds.x0), std::max(m_bounds.y0, other.m_bounds.y0),
                std::min(m_bounds.x1, other.m_bounds.x1), std::min(m_bounds.y1, other.m_bounds.y1)};
    return Shape(
        [a = *this, o = other](float x, float y) { return std::max(a.distance(x, y), o.distance(x, y)); }, b);
}

Shape Shape::operator-(const Shape& other) const {
    // Negating the other distance turns that shape inside out, so max keeps what is inside this
    // one and outside the other. Cutting adds no area, so the bounds can stay.
    return Shape(
        [a = *this, o = other](float x, float y) { return std::max(a.distance(x, y), -o.distance(x, y)); },
        m_bounds);
}

Shape Shape::grown(float r) const {
    return Shape([a = *this, r](float x, float y) { return a.distance(x, y) - r; },
                 pad(m_bounds, std::max(r, 0.0f)));
}

Shape Shape::outline(float width) const {
    // Half the band lies on each side of the edge. With width 4, a point 3 pixels inside gives
    // |-3| - 2 = 1, which is outside the band, so the middle stays open.
    const float half = width * 0.5f;
    return Shape([a = *this, half](float x, float y) { return std::abs(a.distance(x, y)) - half; },
                 pad(m_bounds, half));
}

Shape Shape::moved(float dx, float dy) const {
    // The point is moved back instead of the shape forward; the bounds do move forward.
    return Shape([a = *this, dx, dy](float x, float y) { return a.distance(x - dx, y - dy); },
                 {m_bounds.x0 + dx, m_bounds.y0 + dy, m_bounds.x1 + dx, m_bounds.y1 + dy});
}

Shape Shape::rotated(float degrees, Point about) const {
    const float c = std::cos(degrees * kDegreesToRadians);
    const float s = std::sin(degrees * kDegreesToRadians);
    // The bounds of the turned box: enough, since painting only needs a superset.
    const Box& b = m_bounds;
    const Point corners[] = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x0, b.y1}, {b.x1, b.y1}};
    std::vector<Point> turned;
    for (const Point& p : corners) {
        const float dx = p.x - about.x;
        const float dy = p.y - about.y;
        // With y down this turns clockwise: at 90 degrees the offset (1, 0) becomes (0, 1), from
        // right to below.
        turned.push_back({about.x + dx * c - dy * s, about.y + dx * s + dy * c});
    }
    return Shape(
        [a = *this, c, s, about](float x, float y) {
            const float dx = x - about.x;
            const float dy = y - about.y;
            // The inverse of the turn applied to the corners: it takes the point back to where it
            // was before the shape turned. Both must keep opposite signs on s, or the bounds no
            // longer enclose the shape.
            return a.distance(about.x + dx * c + dy * s, about.y - dx * s + dy * c);
        },
        boundsOf(turned));
}

Shape circle(float cx, float cy, float r) {
    return Shape([cx, cy, r](float x, float y) { return length(x - cx, y - cy) - r; },
                 pad({cx - r, cy - r, cx + r, cy + r}, kRim));
}

Shape ellipse(float cx, float cy, float rx, float ry) {
    return Shape(
        [cx, cy, rx, ry](float x, float y) {
            // The scaled-circle distance: exact on the axes, close enough elsewhere for a one-pixel rim.
            const float nx = (x - cx) / rx;
            const float ny = (y - cy) / ry;
            const float k = length(nx, ny);
            // At the very centre the gradient below would be 0 / 0, so the depth is given directly
            // as the shorter radius.
            if (k == 0.0f) {
                return -std::min(rx, ry);
            }
            // Dividing by the gradient turns the scaled distance back into pixels. With radii 10
            // and 5, a point 12 right of the centre has k = 1.2 and gradient 0.1, giving 0.2 / 0.1
            // = 2 pixels outside.
            const float gradient = length(nx / rx, ny / ry) / k;
            return (k - 1.0f) / gradient;
        },
        pad({cx - rx, cy - ry, cx + rx, cy + ry}, kRim));
}

Shape rect(float x0, float y0, float x1, float y1) {
    return roundRect(x0, y0, x1, y1, 0.0f);
}

Shape roundRect(float x0, float y0, float x1, float y1, float radius) {
    const float cx = (x0 + x1) * 0.5f;
    const float cy = (y0 + y1) * 0.5f;
    const float hx = (x1 - x0) * 0.5f;
    const float hy = (y1 - y0) * 0.5f;
    // Corners can't be rounder than half the shorter side, so a large radius yields a pill shape.
    const float r = std::min({radius, hx, hy});
    return Shape(
        [cx, cy, hx, hy, r](float x, float y) {
            // Measures from an inner box shrunk by r, folded into one quadrant by abs. Outside it
            // the straight distance applies, inside it the nearest side does, and taking r off at
            // the end rounds the corners.
            const float qx = std::abs(x - cx) - (hx - r);
            const float qy = std::abs(y - cy) - (hy - r);
            const float outside = length(std::max(qx, 0.0f), std::max(qy, 0.0f));
            const float inside = std::min(std::max(qx, qy), 0.0f);
            return outside + inside - r;
        },
        pad({x0, y0, x1, y1}, kRim));
}

Shape capsule(Point a, Point b, float r) {
    return Shape(
        [a, b, r](float x, float y) {
            return segmentDistance({x, y}, a, b) - r;
        },
        pad({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}, r + kRim));
}

Shape polygon(std::vector<Point> points) {
    const Box b = pad(boundsOf(points), kRim);
    return Shape(
        [pts = std::move(points)](float x, float y) {
            float best = 1e30f;
            bool inside = false;
            const std::size_t n = pts.size();
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                const Point& pi = pts[i];
                const Point& pj = pts[j];
                best = std::min(best, segmentDistance({x, y}, pj, pi));
                // Each edge that a ray to the right crosses flips the state. The one-sided
                // comparison counts a shared corner once and skips level edges, so the division
                // never meets pi.y == pj.y.
                if ((pi.y > y) != (pj.y > y) && x < (pj.x - pi.x) * (y - pi.y) / (pj.y - pi.y) + pi.x) {
                    inside = !inside;
                }
            }
            return inside ? -best : best;
        },
        b);
}

Shape stroke(const std::vector<Point>& points, float r) {
    const Box b = pad(boundsOf(points), r + kRim);
    return Shape(
        [pts = points, r](float x, float y) {
            float best = 1e30f;
            // Segments need two points; with one, best stays at 1e30 and nothing is covered.
            for (std::size_t i = 1; i < pts.size(); ++i) {
                best = std::min(best, segmentDistance({x, y}, pts[i - 1], pts[i]));
            }
            return best - r;
        },
        b);
}

Shape star(float cx, float cy, float outer, float inner, int points, float degrees) {
    std::vector<Point> corners;
    const int count = points * 2;
    for (int i = 0; i < count; ++i) {
        // Taking off 90 degrees puts the first tip straight up. Tips and notches then alternate
        // every pi / points, which is 36 degrees for a five-pointed star.
        const float angle = (degrees - 90.0f) * kDegreesToRadians +
                            static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
        const float radius = i % 2 == 0 ? outer : inner;
        corners.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return polygon(std::move(corners));
}

Shape ground(std::function<float(float)> top, float x0, float x1, float bottom) {
    // The curve is sampled once every half pixel: painting asks for it at every pixel of the area.
    constexpr float kStep = 0.5f;
    // Two pixels of lead cover the 1.5 of padding plus the half pixel the slope looks back.
    const float first = x0 - 2.0f;
    std::vector<float> heights;
    float highest = bottom;
    for (float x = first; x <= x1 + 2.0f; x += kStep) {
        heights.push_back(top(x));
        highest = std::min(highest, heights.back());
    }
    auto heightAt = [heights, first](float x) {
        // Stopping at size - 2 keeps heights[i + 1] within the list.
        const float f = std::clamp((x - first) / kStep, 0.0f, static_cast<float>(heights.size() - 2));
        const auto i = static_cast<std::size_t>(f);
        const float t = f - static_cast<float>(i);
        return heights[i] + (heights[i + 1] - heights[i]) * t;
    };
    return Shape(
        [heightAt, x0, x1, bottom](float x, float y) {
            const float h = heightAt(x);
            // The rise over one pixel turns the vertical gap into an approximate distance to a
            // slanted edge: at slope 1, a gap of 2 becomes about 1.41.
            const float slope = heightAt(x + 0.5f) - heightAt(x - 0.5f);
            const float vertical = (h - y) / std::sqrt(1.0f + slope * slope);
            const float sides = std::max(x0 - x, x - x1);
            return std::max({vertical, sides, y - bottom});
        },
        pad({x0, highest, x1, bottom}, kRim));
}

} // namespace respack
