#pragma once

#include "engine/base/Geometry.hpp"

#include <array>
#include <optional>
#include <vector>

namespace engine::sdl {

// The geometry of drawing a picture's quad into a frame of output pixels: which kind of quad it is, what
// of it shows, and which texels go where. Pure functions of numbers, so that the clipping cases that
// once made SDL allocate gigabytes or crash (huge quads, quads far outside, turned, of no size) are tested
// as a table without SDL. The renderer turns the results into SDL calls.

// Whole pixels or texels: x right, y down, as SDL counts them.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Output units, not cut to pixels (SDL's float rectangles).
struct OutputRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

// Four corners in output units (counter-clockwise from the picture's bottom-left), and each one's texture
// coordinate.
using Corners = std::array<Vec2, 4>;

// The frame (the visible part of the output) in whole pixels: its area rounded.
[[nodiscard]] PixelRect roundedArea(const Rect& area);
[[nodiscard]] bool liesInside(const PixelRect& inner, const PixelRect& outer);
// Whether the corners' box misses `area` altogether (touching its edge counts as missing).
[[nodiscard]] bool liesOutside(const Corners& corners, const Rect& area);

// How a quad goes to SDL, decided by its shape and size against the frame.
enum class QuadRoute {
    // Nothing of it can show (a corner not finite, or wholly beyond the frame with a pixel of slack).
    Nothing,
    // Upright (no turn, maybe mirrored): a copy, SDL clipping it to the frame.
    UprightCopy,
    // Upright and larger than the frame: a copy cut to the frame here first.
    UprightClipped,
    // Turned, no larger than the frame: two triangles.
    Triangles,
    // Turned a quarter: four triangles round the centre (SDL makes two that form an upright rectangle into
    // a copy, which loses the turn).
    QuarterTurnFan,
    // Turned and larger than the frame: clipped to the frame here, then a fan round its centre.
    ClippedFan,
};
[[nodiscard]] QuadRoute routeOf(const Corners& corners, const PixelRect& frame);

// An upright quad as one copy: the texels of the source, where they land, and which axes are mirrored.
struct UprightCopy {
    PixelRect source;
    OutputRect target;
    bool mirroredX = false;
    bool mirroredY = false;
};
// Nullopt when the quad covers no area.
[[nodiscard]] std::optional<UprightCopy> uprightCopyOf(const Corners& corners, const Corners& uv,
                                                       int textureWidth, int textureHeight);
// Whether the copy is drawn at its source's own size (SDL cuts the target to whole pixels).
[[nodiscard]] bool atOwnSize(const PixelRect& source, const OutputRect& target);

// Along one axis of an upright copy: texels [source, source + count) over [at, at + length) of the output.
struct Span {
    int source = 0;
    int count = 0;
    float at = 0.0f;
    float length = 0.0f;
};
// The parts of one axis of an upright copy that show in [from, to): SDL can only be given whole texels,
// so the copy keeps whole texels and reaches at most a texel past the frame; where a texel covers more
// than an eighth of the frame, each visible texel goes alone, cut to the frame at whole pixels.
[[nodiscard]] std::vector<Span> visibleSpans(const Span& whole, bool mirrored, int from, int to);

// A picture copied at its own size in parts: up to four opaque ones (empty ones have no area) copied
// without blending, then the translucent part blended. `whole` when that part covers so much of the
// picture that one blended copy is cheaper.
struct OpaqueParts {
    bool whole = false;
    std::array<PixelRect, 4> opaque{};
    PixelRect blended;
};
[[nodiscard]] OpaqueParts opaquePartsOf(const PixelRect& source, const PixelRect& translucent);
// Where a part of the source lands, for a copy at its own size whose target starts at `target`.
[[nodiscard]] OutputRect placedAtOwnSize(const PixelRect& part, const PixelRect& source,
                                         const OutputRect& target);

// Where `area` of a picture's `source` lands in a copy of it scaled to width x height, with a pixel and a
// texel to spare: it only has to hold every pixel that a translucent texel reaches, at any filtering.
[[nodiscard]] PixelRect scaledArea(const PixelRect& area, const PixelRect& source, int width, int height);

// A corner of a clipped outline with its texture coordinate.
struct OutlinePoint {
    Vec2 position;
    Vec2 uv;
};
// The part of a quad inside `frame`, as a convex outline (fewer than three points: nothing shows).
[[nodiscard]] std::vector<OutlinePoint> clippedOutline(const Corners& corners, const Corners& uv,
                                                       const PixelRect& frame);
// The outline's centre with its texture coordinate: the texture follows an affine map of the outline,
// so the mean of the corners' coordinates is the centre's.
[[nodiscard]] OutlinePoint centreOf(const std::vector<OutlinePoint>& outline);

} // namespace engine::sdl
