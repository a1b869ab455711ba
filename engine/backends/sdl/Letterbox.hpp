#pragma once

#include "engine/base/Geometry.hpp"

namespace engine::sdl {

// Where the visible frame sits in an output of some size (a window or a drawing surface): scaled by one
// factor until it touches two opposite edges, centred, the rest left as black bars. Drawing and input
// both go through this one mapping, so a click always lands where the picture is.
struct Letterbox {
    Size visible{};
    // Output units per point.
    float scale = 1.0f;
    // Output position of the frame's top-left corner.
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    // The letterbox of a visible frame in an output; an empty output or frame maps one to one.
    [[nodiscard]] static Letterbox fit(Size output, Size visible);

    // A point of the visible frame (origin bottom-left, y up) to output units (origin top-left, y down).
    [[nodiscard]] Vec2 toOutput(Vec2 point) const {
        return {offsetX + point.x * scale, offsetY + (visible.height - point.y) * scale};
    }
    // Output units to a point of the visible frame; outside the frame for a point on a bar.
    [[nodiscard]] Vec2 toPoint(Vec2 output) const {
        return {(output.x - offsetX) / scale, visible.height - (output.y - offsetY) / scale};
    }
    // The picture's area in output units, as (left, top, right, bottom).
    [[nodiscard]] Rect outputArea() const {
        return {offsetX, offsetY, offsetX + visible.width * scale, offsetY + visible.height * scale};
    }
};

} // namespace engine::sdl
