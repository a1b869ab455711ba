#include "engine/backends/sdl/QuadGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::sdl {

namespace {

// Output units a texel may cover, as a share of the frame, before a clipped copy goes texel by texel: a
// clipped copy of whole texels may reach a texel beyond the frame on either side.
constexpr int kTexelShareOfFrame = 8;
// A picture is blended whole when its translucent part covers at least 1 / N of it.
constexpr int kTranslucentShareBlendedWhole = 2;

bool isEmpty(const PixelRect& r) {
    return r.w <= 0 || r.h <= 0;
}

// The overlap of two rectangles, as SDL_IntersectRect gives it; nullopt when they share no area.
std::optional<PixelRect> overlap(const PixelRect& a, const PixelRect& b) {
    if (isEmpty(a) || isEmpty(b)) {
        return std::nullopt;
    }
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const PixelRect shared{left, top, std::min(a.x + a.w, b.x + b.w) - left,
                           std::min(a.y + a.h, b.y + b.h) - top};
    return isEmpty(shared) ? std::nullopt : std::optional<PixelRect>(shared);
}

bool isUpright(const Corners& c) {
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
}

bool isQuarterTurned(const Corners& c) {
    return c[0].x == c[1].x && c[1].y == c[2].y && c[2].x == c[3].x && c[3].y == c[0].y;
}

// Wholly beyond the frame, with a pixel of slack for SDL's rounding.
bool beyond(const Rect& box, const PixelRect& frame) {
    return box.maxX < static_cast<float>(frame.x - 1) ||
           box.minX > static_cast<float>(frame.x + frame.w + 1) ||
           box.maxY < static_cast<float>(frame.y - 1) || box.minY > static_cast<float>(frame.y + frame.h + 1);
}

// The single span of an axis drawn at its own size: SDL copies pixel for pixel from the target cut to
// whole pixels, so clipping the same whole pixels keeps every pixel where it was.
std::vector<Span> ownSizeSpan(const Span& whole, bool mirrored, int from, int to) {
    const int start = static_cast<int>(whole.at);
    const int shownFrom = std::max(start, from);
    const int shownTo = std::min(start + whole.count, to);
    if (shownTo <= shownFrom) {
        return {};
    }
    const int skipped = mirrored ? (start + whole.count) - shownTo : shownFrom - start;
    return {Span{whole.source + skipped, shownTo - shownFrom, static_cast<float>(shownFrom),
                 static_cast<float>(shownTo - shownFrom)}};
}

// The texels [first, last) of a scaled axis, each cut to the frame at whole pixels.
std::vector<Span> texelByTexel(const Span& whole, double texelSize, int first, int last, double shownFrom,
                               double shownTo, bool mirrored) {
    std::vector<Span> spans;
    for (int texel = first; texel < last; ++texel) {
        const double start =
            mirrored ? whole.at + whole.length - (texel + 1) * texelSize : whole.at + texel * texelSize;
        // Neighbours round their shared edge alike, so no pixel is left out between them.
        const auto edgeFrom = static_cast<int>(std::lround(std::max(start, shownFrom)));
        const auto edgeTo = static_cast<int>(std::lround(std::min(start + texelSize, shownTo)));
        if (edgeTo > edgeFrom) {
            spans.push_back(Span{whole.source + texel, 1, static_cast<float>(edgeFrom),
                                 static_cast<float>(edgeTo - edgeFrom)});
        }
    }
    return spans;
}

// What of a convex outline lies on the inner side of one edge of the frame (a step of Sutherland-Hodgman):
// the points whose x (or y) is at least (or at most) `at`.
void clipOutline(std::vector<OutlinePoint>& outline, bool alongX, float at, bool keepGreater) {
    const auto coordinate = [alongX](Vec2 p) { return alongX ? p.x : p.y; };
    const auto inside = [&](Vec2 p) { return keepGreater ? coordinate(p) >= at : coordinate(p) <= at; };
    std::vector<OutlinePoint> kept;
    kept.reserve(outline.size() + 1);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const OutlinePoint& from = outline[i];
        const OutlinePoint& to = outline[(i + 1) % outline.size()];
        const bool fromInside = inside(from.position);
        if (fromInside) {
            kept.push_back(from);
        }
        if (fromInside != inside(to.position)) {
            const float t =
                (at - coordinate(from.position)) / (coordinate(to.position) - coordinate(from.position));
            const auto mix = [t](Vec2 a, Vec2 b) {
                return Vec2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            };
            kept.push_back({mix(from.position, to.position), mix(from.uv, to.uv)});
        }
    }
    outline = std::move(kept);
}

} // namespace

PixelRect roundedArea(const Rect& area) {
    const int left = static_cast<int>(std::lround(area.minX));
    const int top = static_cast<int>(std::lround(area.minY));
    const int right = static_cast<int>(std::lround(area.maxX));
    const int bottom = static_cast<int>(std::lround(area.maxY));
    return PixelRect{left, top, right - left, bottom - top};
}

bool liesInside(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool liesOutside(const Corners& corners, const Rect& area) {
    const Rect box = boundsOfPoints(corners);
    return box.maxX <= area.minX || box.minX >= area.maxX || box.maxY <= area.minY || box.minY >= area.maxY;
}

QuadRoute routeOf(const Corners& corners, const PixelRect& frame) {
    for (const Vec2& corner : corners) {
        if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) {
            return QuadRoute::Nothing;
        }
    }
    const Rect box = boundsOfPoints(corners);
    // Nothing of it could show, so SDL is not asked to scale or turn it only to clip it all away.
    if (beyond(box, frame)) {
        return QuadRoute::Nothing;
    }
    // SDL scales or turns a picture in a scratch picture as large as the drawn one, or walks its whole
    // area, before it clips: a quad larger than the frame would make it allocate and fill gigabytes
    // for a few visible pixels. Such a quad is clipped to the frame here first. One no larger than the
    // frame goes to SDL as it is: its work is then bounded by the frame, and its pixels are SDL's own,
    // whether or not it crosses the frame's edge.
    const bool fits =
        box.width() <= static_cast<float>(frame.w) && box.height() <= static_cast<float>(frame.h);
    // An upright rectangle goes as a plain copy. SDL's software renderer turns such geometry into a copy
    // of its own, which crashes on large blended pictures (SDL 2.26), and a copy is the cheapest way to
    // draw the common case anyway.
    if (isUpright(corners)) {
        return fits ? QuadRoute::UprightCopy : QuadRoute::UprightClipped;
    }
    if (!fits) {
        return QuadRoute::ClippedFan;
    }
    return isQuarterTurned(corners) ? QuadRoute::QuarterTurnFan : QuadRoute::Triangles;
}

std::optional<UprightCopy> uprightCopyOf(const Corners& corners, const Corners& uv, int textureWidth,
                                         int textureHeight) {
    const float left = std::min(corners[0].x, corners[1].x);
    const float right = std::max(corners[0].x, corners[1].x);
    const float top = std::min(corners[0].y, corners[3].y);
    const float bottom = std::max(corners[0].y, corners[3].y);
    if (right <= left || bottom <= top) {
        return std::nullopt;
    }
    const auto texel = [](float coordinate, int size) {
        return static_cast<int>(std::lround(coordinate * static_cast<float>(size)));
    };
    const int u0 = texel(std::min(uv[0].x, uv[1].x), textureWidth);
    const int u1 = texel(std::max(uv[0].x, uv[1].x), textureWidth);
    const int v0 = texel(std::min(uv[0].y, uv[3].y), textureHeight);
    const int v1 = texel(std::max(uv[0].y, uv[3].y), textureHeight);
    UprightCopy copy{PixelRect{u0, v0, u1 - u0, v1 - v0}, OutputRect{left, top, right - left, bottom - top}};
    // Mirrored where the picture's axis runs against the screen's.
    copy.mirroredX = (corners[1].x - corners[0].x) * (uv[1].x - uv[0].x) < 0.0f;
    copy.mirroredY = (corners[3].y - corners[0].y) * (uv[3].y - uv[0].y) < 0.0f;
    return copy;
}

bool atOwnSize(const PixelRect& source, const OutputRect& target) {
    return static_cast<float>(source.w) == std::floor(target.w) &&
           static_cast<float>(source.h) == std::floor(target.h);
}

std::vector<Span> visibleSpans(const Span& whole, bool mirrored, int from, int to) {
    if (whole.count <= 0) {
        return {};
    }
    if (std::floor(whole.length) == static_cast<float>(whole.count)) {
        return ownSizeSpan(whole, mirrored, from, to);
    }
    const double texelSize = static_cast<double>(whole.length) / whole.count;
    const double shownFrom = std::max(static_cast<double>(whole.at), static_cast<double>(from));
    const double shownTo = std::min(static_cast<double>(whole.at) + whole.length, static_cast<double>(to));
    if (shownTo <= shownFrom) {
        return {};
    }
    // Texel offsets from the picture's first texel, which lies at the far end where it is mirrored.
    const auto texelAt = [&](double x) {
        return mirrored ? (whole.at + whole.length - x) / texelSize : (x - whole.at) / texelSize;
    };
    const auto inTexels = [&](double offset) {
        return static_cast<int>(std::clamp(offset, 0.0, static_cast<double>(whole.count)));
    };
    const int first = inTexels(std::floor(std::min(texelAt(shownFrom), texelAt(shownTo))));
    const int last = inTexels(std::ceil(std::max(texelAt(shownFrom), texelAt(shownTo))));
    if (texelSize * kTexelShareOfFrame > to - from) {
        return texelByTexel(whole, texelSize, first, last, shownFrom, shownTo, mirrored);
    }
    const double start = mirrored ? whole.at + whole.length - last * texelSize : whole.at + first * texelSize;
    return {Span{whole.source + first, last - first, static_cast<float>(start),
                 static_cast<float>((last - first) * texelSize)}};
}

OpaqueParts opaquePartsOf(const PixelRect& source, const PixelRect& translucent) {
    OpaqueParts parts;
    parts.blended = overlap(source, translucent).value_or(PixelRect{source.x, source.y, 0, 0});
    const PixelRect& blended = parts.blended;
    if (blended.w * blended.h * kTranslucentShareBlendedWhole >= source.w * source.h) {
        parts.whole = true;
        return parts;
    }
    // Above, below, left and right of the translucent part.
    const int bottom = blended.y + blended.h;
    const int right = blended.x + blended.w;
    parts.opaque = {
        PixelRect{source.x, source.y, source.w, blended.y - source.y},
        PixelRect{source.x, bottom, source.w, source.y + source.h - bottom},
        PixelRect{source.x, blended.y, blended.x - source.x, blended.h},
        PixelRect{right, blended.y, source.x + source.w - right, blended.h},
    };
    return parts;
}

OutputRect placedAtOwnSize(const PixelRect& part, const PixelRect& source, const OutputRect& target) {
    // At its own size a picture is copied pixel for pixel from where SDL cuts the target to whole pixels,
    // so the parts land exactly where the whole would.
    return OutputRect{static_cast<float>(static_cast<int>(target.x) + part.x - source.x),
                      static_cast<float>(static_cast<int>(target.y) + part.y - source.y),
                      static_cast<float>(part.w), static_cast<float>(part.h)};
}

PixelRect scaledArea(const PixelRect& area, const PixelRect& source, int width, int height) {
    if (area.w <= 0 || area.h <= 0) {
        return {};
    }
    const auto scaled = [](int from, int to, int sourceFrom, int sourceSize, int size) {
        const double scale = static_cast<double>(size) / sourceSize;
        const auto inCopy = [size](double at) {
            return static_cast<int>(std::clamp(at, 0.0, static_cast<double>(size)));
        };
        return std::pair{inCopy(std::floor((from - sourceFrom - 1) * scale) - 1),
                         inCopy(std::ceil((to - sourceFrom + 1.0) * scale) + 1)};
    };
    const auto [left, right] = scaled(area.x, area.x + area.w, source.x, source.w, width);
    const auto [top, bottom] = scaled(area.y, area.y + area.h, source.y, source.h, height);
    return PixelRect{left, top, right - left, bottom - top};
}

std::vector<OutlinePoint> clippedOutline(const Corners& corners, const Corners& uv, const PixelRect& frame) {
    std::vector<OutlinePoint> outline;
    outline.reserve(8);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        outline.push_back({corners[i], uv[i]});
    }
    clipOutline(outline, true, static_cast<float>(frame.x), true);
    clipOutline(outline, true, static_cast<float>(frame.x + frame.w), false);
    clipOutline(outline, false, static_cast<float>(frame.y), true);
    clipOutline(outline, false, static_cast<float>(frame.y + frame.h), false);
    return outline;
}

OutlinePoint centreOf(const std::vector<OutlinePoint>& outline) {
    Vec2 centre{};
    Vec2 centreUv{};
    for (const OutlinePoint& point : outline) {
        centre = {centre.x + point.position.x, centre.y + point.position.y};
        centreUv = {centreUv.x + point.uv.x, centreUv.y + point.uv.y};
    }
    const auto count = static_cast<float>(outline.size());
    return {Vec2{centre.x / count, centre.y / count}, Vec2{centreUv.x / count, centreUv.y / count}};
}

} // namespace engine::sdl
