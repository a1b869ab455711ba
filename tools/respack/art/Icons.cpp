/*
 * Builds the button glyphs as Shape values out of circles, polygons, capsules and rounded
 * rectangles, joined with |, clipped with & and cut with -. Nothing is painted here: a caller such
 * as menuButton in Hud.cpp colours the finished shape. Lengths are fractions of s, so an icon
 * scales with its button. y grows downwards, which makes growing angles run clockwise.
 */
#include "tools/respack/art/Icons.hpp"

#include <cmath>
#include <numbers>

namespace respack::art::icons {

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

// The point at an angle on a circle. Because y grows downwards, 90 degrees is the lowest point:
// onCircle(0, 0, 10, 90) gives (0, 10).
Point onCircle(float cx, float cy, float r, float degrees) {
    return {cx + r * std::cos(degrees * kDegreesToRadians), cy + r * std::sin(degrees * kDegreesToRadians)};
}

} // namespace

// Clips a full ring with a pie slice, then rounds the two cut ends. The slice starts at the centre
// and follows 25 points along a circle well outside the ring, far enough that its straight chords
// do not shave the ring's outer edge.
Shape arc(float cx, float cy, float r, float width, float fromDegrees, float toDegrees) {
    std::vector<Point> sector{{cx, cy}};
    constexpr int kSteps = 24;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / kSteps;
        sector.push_back(onCircle(cx, cy, r + width * 2.0f, a));
    }
    const Shape band = circle(cx, cy, r).outline(width) & polygon(sector);
    const Point a = onCircle(cx, cy, r, fromDegrees);
    const Point b = onCircle(cx, cy, r, toDegrees);
    // The slice cuts the ring off straight, so a disc of half the width on its middle line rounds
    // each end.
    return band | circle(a.x, a.y, width * 0.5f) | circle(b.x, b.y, width * 0.5f);
}

Shape play(float cx, float cy, float s) {
    const float r = s * 0.08f;
    // The corner radius comes off first because grown(r) adds it back: with s = 100, 32 + 8
    // reaches 40 above and below the centre.
    const float h = s * 0.40f - r;
    // Nudged right: a triangle looks centred when its centroid, not its box, is in the middle.
    const float x = cx + s * 0.06f;
    return polygon({{x - h * 0.85f, cy - h}, {x + h * 1.05f, cy}, {x - h * 0.85f, cy + h}}).grown(r);
}

Shape pause(float cx, float cy, float s) {
    const float w = s * 0.22f;
    const float h = s * 0.38f;
    // Half the space between the bars: with s = 100 they lie 10 to 32 either side of the centre,
    // 20 apart.
    const float gap = s * 0.10f;
    return roundRect(cx - gap - w, cy - h, cx - gap, cy + h, w * 0.3f) |
           roundRect(cx + gap, cy - h, cx + gap + w, cy + h, w * 0.3f);
}

// The loop runs clockwise from the upper right through the bottom to 250 degrees, leaving 80
// degrees open at the top.
Shape restart(float cx, float cy, float s) {
    const float r = s * 0.30f;
    const float width = s * 0.14f;
    const Shape loop = arc(cx, cy, r, width, -30.0f, 250.0f);
    // The arrow head at the loop's open end, pointing along the turn.
    const Point tip = onCircle(cx, cy, r, -30.0f);
    // The head's corners are fixed offsets, not turned with the loop, so they fit only a start at
    // -30 degrees.
    const float head = s * 0.20f;
    const Shape arrowHead = polygon({{tip.x - head * 0.9f, tip.y - head * 0.55f},
                                     {tip.x + head * 0.85f, tip.y - head * 0.85f},
                                     {tip.x + head * 0.35f, tip.y + head * 0.75f}})
                                .grown(s * 0.02f);
    return loop | arrowHead;
}

Shape home(float cx, float cy, float s) {
    const float w = s * 0.34f;
    const float roofTop = cy - s * 0.40f;
    const float eaves = cy - s * 0.04f;
    const float floor = cy + s * 0.36f;
    const Shape roof =
        polygon({{cx, roofTop}, {cx + w * 1.35f, eaves}, {cx - w * 1.35f, eaves}}).grown(s * 0.03f);
    // Starts a little above the eaves so that body and roof overlap without a seam.
    const Shape body = roundRect(cx - w, eaves - s * 0.05f, cx + w, floor, s * 0.04f);
    // Reaches 2 below the floor so the cut leaves no sliver under the door.
    const Shape door = roundRect(cx - s * 0.09f, cy + s * 0.10f, cx + s * 0.09f, floor + 2.0f, s * 0.05f);
    const Shape chimney = rect(cx + w * 0.55f, roofTop + s * 0.08f, cx + w * 0.95f, eaves - s * 0.12f);
    return ((roof | body | chimney) - door);
}

Shape gear(float cx, float cy, float s) {
    const float r = s * 0.30f;
    Shape teeth = circle(cx, cy, r);
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        const float degrees = static_cast<float>(i) * 360.0f / kTeeth;
        // Runs from 0.13 s outside the disc down to the centre, so its inner end is hidden. The
        // hub hole must therefore be cut after all teeth are joined.
        const Shape tooth = roundRect(cx - s * 0.075f, cy - r - s * 0.13f, cx + s * 0.075f, cy, s * 0.03f);
        teeth = teeth | tooth.rotated(degrees, {cx, cy});
    }
    return teeth - circle(cx, cy, s * 0.12f);
}

Shape speaker(float cx, float cy, float s) {
    // The joint of box and cone, left of the centre to keep room for waves or a cross on the
    // right.
    const float x = cx - s * 0.16f;
    const Shape box = roundRect(x - s * 0.20f, cy - s * 0.13f, x, cy + s * 0.13f, s * 0.03f);
    const Shape cone = polygon({{x - s * 0.02f, cy - s * 0.13f},
                                {x + s * 0.20f, cy - s * 0.33f},
                                {x + s * 0.20f, cy + s * 0.33f},
                                {x - s * 0.02f, cy + s * 0.13f}})
                           .grown(s * 0.03f);
    return box | cone;
}

Shape speakerWaves(float cx, float cy, float s) {
    const float x = cx + s * 0.02f;
    return speaker(cx, cy, s) | arc(x, cy, s * 0.18f, s * 0.07f, -45.0f, 45.0f) |
           arc(x, cy, s * 0.32f, s * 0.07f, -50.0f, 50.0f);
}

Shape cross(float cx, float cy, float s) {
    const float d = s * 0.26f;
    const float r = s * 0.09f;
    return capsule({cx - d, cy - d}, {cx + d, cy + d}, r) | capsule({cx - d, cy + d}, {cx + d, cy - d}, r);
}

Shape grid(float cx, float cy, float s) {
    const float cell = s * 0.28f;
    const float gap = s * 0.06f;
    Shape out;
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const float x0 = cx - gap - cell + static_cast<float>(i) * (cell + 2.0f * gap);
            const float y0 = cy - gap - cell + static_cast<float>(j) * (cell + 2.0f * gap);
            const Shape c = roundRect(x0, y0, x0 + cell, y0 + cell, cell * 0.25f);
            // The first cell replaces the empty shape; only later ones are united with it.
            out = out.empty() ? c : (out | c);
        }
    }
    return out;
}

Shape arrow(float cx, float cy, float s, float direction) {
    const float d = direction;
    const float shaft = s * 0.17f;
    const float headBack = cx - d * s * 0.02f;
    const float tipX = cx + d * s * 0.42f;
    const Shape head =
        polygon({{headBack, cy - s * 0.38f}, {tipX, cy}, {headBack, cy + s * 0.38f}}).grown(s * 0.04f);
    const float tail = cx - d * s * 0.40f;
    // With direction -1 the tail lies right of the head, so min and max put the left edge first:
    // with s = 100 the shaft spans 2 to 40.
    const Shape body =
        roundRect(std::min(tail, headBack), cy - shaft, std::max(tail, headBack), cy + shaft, s * 0.06f);
    return head | body;
}

Shape videoCamera(float cx, float cy, float s) {
    const Shape body = roundRect(cx - s * 0.42f, cy - s * 0.24f, cx + s * 0.14f, cy + s * 0.24f, s * 0.08f);
    // The narrow end starts inside the body, so the two join without a gap.
    const Shape lens = polygon({{cx + s * 0.10f, cy - s * 0.04f},
                                {cx + s * 0.40f, cy - s * 0.24f},
                                {cx + s * 0.40f, cy + s * 0.24f},
                                {cx + s * 0.10f, cy + s * 0.04f}})
                           .grown(s * 0.03f);
    return body | lens;
}

} // namespace respack::art::icons
