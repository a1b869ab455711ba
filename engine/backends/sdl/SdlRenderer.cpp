#include "engine/backends/sdl/SdlRenderer.hpp"

#include "engine/backends/sdl/PictureMemory.hpp"
#include "engine/core/Log.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace engine::sdl {

namespace {

// Texture coordinates of a picture's corners in the order of drawQuad: its rectangle is y-up, the
// texture's rows run downwards.
constexpr std::array<Vec2, 4> kPictureUv{Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{1.0f, 0.0f},
                                         Vec2{0.0f, 0.0f}};
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
constexpr int kFanIndices[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
// A picture is scaled ahead when it is drawn over at least a sixteenth of the frame and at most twice
// the frame's width and height (a copy then holds at most four frames' pixels), ...
constexpr float kPrescaleSmallestShare = 1.0f / 16.0f;
constexpr float kPrescaleLargest = 2.0f;
// ... while all copies together hold no more than this many frames' pixels.
constexpr std::size_t kPrescaleBudgetFrames = 4;
// A copy not drawn for this many frames is given up.
constexpr std::uint64_t kPrescaledKeepFrames = 30;
// A picture is blended whole when its translucent part covers at least 1 / N of it.
constexpr int kTranslucentShareBlendedWhole = 2;

bool liesOutside(const std::array<Vec2, 4>& corners, const Rect& area) {
    const Rect box = boundsOfPoints(corners);
    return box.maxX <= area.minX || box.minX >= area.maxX || box.maxY <= area.minY || box.minY >= area.maxY;
}

SDL_Rect roundedArea(const Rect& area) {
    const int left = static_cast<int>(std::lround(area.minX));
    const int top = static_cast<int>(std::lround(area.minY));
    const int right = static_cast<int>(std::lround(area.maxX));
    const int bottom = static_cast<int>(std::lround(area.maxY));
    return SDL_Rect{left, top, right - left, bottom - top};
}

bool sdlRectInside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Along one axis of an upright copy: texels [source, source + count) over [at, at + length) of the output.
struct Span {
    int source = 0;
    int count = 0;
    float at = 0.0f;
    float length = 0.0f;
};

// Output units a texel may cover, as a share of the frame, before a clipped copy goes texel by texel: a
// clipped copy of whole texels may reach a texel beyond the frame on either side.
constexpr int kTexelShareOfFrame = 8;

// The parts of one axis of an upright copy that show in [from, to): SDL can only be given whole texels,
// so the copy keeps whole texels and reaches at most a texel past the frame; where a texel covers more
// than an eighth of the frame, each visible texel goes alone, cut to the frame at whole pixels.
std::vector<Span> visibleSpans(const Span& whole, bool mirrored, int from, int to) {
    if (whole.count <= 0) {
        return {};
    }
    // At its own size SDL copies pixel for pixel from the target cut to whole pixels: clipping the
    // same whole pixels keeps every pixel where it was.
    if (std::floor(whole.length) == static_cast<float>(whole.count)) {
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
    // Where the texels [a, b) start in the output.
    const auto startOf = [&](int a, int b) {
        return mirrored ? whole.at + whole.length - b * texelSize : whole.at + a * texelSize;
    };
    if (texelSize * kTexelShareOfFrame <= to - from) {
        return {Span{whole.source + first, last - first, static_cast<float>(startOf(first, last)),
                     static_cast<float>((last - first) * texelSize)}};
    }
    std::vector<Span> spans;
    for (int texel = first; texel < last; ++texel) {
        const double start = startOf(texel, texel + 1);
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

// Where `area` of a picture's `source` lands in a copy of it scaled to width x height, with a pixel and a
// texel to spare: it only has to hold every pixel that a translucent texel reaches, at any filtering.
SDL_Rect scaledArea(const SDL_Rect& area, const SDL_Rect& source, int width, int height) {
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
    return SDL_Rect{left, top, right - left, bottom - top};
}

// A corner of a clipped outline with its texture coordinate.
struct OutlinePoint {
    Vec2 position;
    Vec2 uv;
};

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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const SdlTextureTable& textures, Size visibleSize)
    : m_renderer(renderer)
    , m_textures(textures)
    , m_visible(visibleSize)
    , m_mapping(Letterbox::fit(visibleSize, visibleSize)) {
    SDL_RendererInfo info{};
    m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                 (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

SdlRenderer::~SdlRenderer() {
    dropPrescaled(true);
    if (m_softDot != nullptr) {
        SDL_DestroyTexture(m_softDot);
    }
    for (SDL_Texture* capture : m_captures) {
        if (capture != nullptr) {
            SDL_DestroyTexture(capture);
        }
    }
}

void SdlRenderer::useWindow() {
    sdlTarget(nullptr);
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &width, &height) != 0) {
        width = static_cast<int>(m_visible.width);
        height = static_cast<int>(m_visible.height);
    }
    m_output = SDL_Rect{0, 0, width, height};
    m_prescaleBudget =
        kPrescaleBudgetFrames * static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    m_mapping = Letterbox::fit({static_cast<float>(width), static_cast<float>(height)}, m_visible);
}

bool SdlRenderer::sdlTarget(SDL_Texture* texture) {
    if (SDL_SetRenderTarget(m_renderer, texture) != 0) {
        return false;
    }
    if (m_observer != nullptr) {
        m_observer->target(texture);
    }
    return true;
}

void SdlRenderer::sdlClip(const SDL_Rect* area) {
    SDL_RenderSetClipRect(m_renderer, area);
    if (m_observer != nullptr) {
        m_observer->clip(area);
    }
}

void SdlRenderer::sdlClear(SDL_Color colour) {
    SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(m_renderer);
    if (m_observer != nullptr) {
        m_observer->clear(colour);
    }
}

bool SdlRenderer::sdlCopy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                          SDL_RendererFlip flip) {
    const bool copied = SDL_RenderCopyExF(m_renderer, texture, &source, &target, 0.0, nullptr, flip) == 0;
    if (m_observer != nullptr) {
        m_observer->copy(texture, source, target, flip);
    }
    return copied;
}

void SdlRenderer::sdlTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount) {
    SDL_RenderGeometry(m_renderer, texture, vertices, vertexCount, indices, indexCount);
    if (m_observer != nullptr) {
        m_observer->triangles(texture, vertices, vertexCount, indices, indexCount);
    }
}

void SdlRenderer::sdlFill(const SDL_FRect& area, SDL_Color colour, SDL_BlendMode blend) {
    SDL_SetRenderDrawBlendMode(m_renderer, blend);
    SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(m_renderer, &area);
    if (m_observer != nullptr) {
        m_observer->fill(area, colour, blend);
    }
}

void SdlRenderer::sdlPresent() {
    SDL_RenderPresent(m_renderer);
    if (m_observer != nullptr) {
        m_observer->present();
    }
}

void SdlRenderer::beginFrame() {
    useWindow();
    sdlClip(nullptr);
    sdlClear(SDL_Color{0, 0, 0, 255});
    // Nodes parked outside the frame must not show on the bars.
    const SDL_Rect picture = roundedArea(m_mapping.outputArea());
    sdlClip(&picture);
}

void SdlRenderer::endFrame() {
    sdlClip(nullptr);
    sdlPresent();
    ++m_frames;
    dropPrescaled(false);
    // The frame is shown: pictures decoded ahead become textures now rather than in the frame a tap opens,
    // and what was given back before the last frames goes back to the system.
    m_textures.makeAhead();
    PictureMemory::ofProcess().frameShown();
}

void SdlRenderer::dropPrescaled(bool all) {
    std::erase_if(m_prescaled, [&](const Prescaled& copy) {
        const bool drop = all || m_frames - copy.lastDrawn > kPrescaledKeepFrames;
        if (drop && copy.texture != nullptr) {
            SDL_DestroyTexture(copy.texture);
        }
        return drop;
    });
}

SDL_Texture* SdlRenderer::prescaled(TextureHandle picture, SDL_Texture* texture, int width, int height) {
    const auto found = std::find_if(m_prescaled.begin(), m_prescaled.end(), [&](const Prescaled& copy) {
        return copy.picture == picture && copy.width == width && copy.height == height;
    });
    if (found == m_prescaled.end()) {
        // Seen once: a picture growing or shrinking in an animation is never at one size for long, and is
        // not worth a copy per frame. It gets one when drawn at this size again.
        m_prescaled.push_back({picture, width, height, nullptr, m_frames});
        return nullptr;
    }
    const bool firstSeenNow = found->lastDrawn == m_frames && found->texture == nullptr;
    found->lastDrawn = m_frames;
    if (found->texture != nullptr || firstSeenNow) {
        return found->texture;
    }
    std::size_t held = 0;
    for (const Prescaled& copy : m_prescaled) {
        held += copy.texture != nullptr ? copy.bytes() : 0;
    }
    if (held + found->bytes() > m_prescaleBudget) {
        return nullptr;
    }
    // In the picture's own format: SDL then scales straight into it, and blends it as it would blend
    // the picture.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    SDL_Texture* copy = SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (copy == nullptr) {
        return nullptr;
    }
    // SDL's own scaling, unblended: the copy holds exactly the texels its scaled copy would put down.
    SDL_Texture* drawingInto = SDL_GetRenderTarget(m_renderer);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    int sourceWidth = 0;
    int sourceHeight = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &sourceWidth, &sourceHeight);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const bool made = sdlTarget(copy) &&
                      sdlCopy(texture, SDL_Rect{0, 0, sourceWidth, sourceHeight},
                              SDL_FRect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
    SDL_SetTextureBlendMode(texture, blend);
    sdlTarget(drawingInto);
    // Back on the window, its clip to the frame holds again; a capture has none.
    if (drawingInto == nullptr) {
        const SDL_Rect frame = roundedArea(m_mapping.outputArea());
        sdlClip(&frame);
    }
    if (!made) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, blend);
    found->texture = copy;
    return copy;
}

void SdlRenderer::drawQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners,
                           const std::array<Vec2, 4>& uv, Color4B color, TextureHandle picture) {
    if (m_discarding) {
        return;
    }
    for (const Vec2& corner : corners) {
        if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) {
            return;
        }
    }
    const SDL_Rect frame = roundedArea(m_mapping.outputArea());
    const Rect box = boundsOfPoints(corners);
    // Wholly beyond the frame (a pixel of slack for SDL's rounding): nothing of it could show, so SDL
    // is not asked to scale or turn it only to clip it all away.
    if (box.maxX < static_cast<float>(frame.x - 1) || box.minX > static_cast<float>(frame.x + frame.w + 1) ||
        box.maxY < static_cast<float>(frame.y - 1) || box.minY > static_cast<float>(frame.y + frame.h + 1)) {
        return;
    }
    // SDL scales or turns a picture in a scratch picture as large as the drawn one, or walks its whole
    // area, before it clips: a quad larger than the frame would make it allocate and fill gigabytes
    // for a few visible pixels. Such a quad is clipped to the frame here first. One no larger than the
    // frame goes to SDL as it is: its work is then bounded by the frame, and its pixels are SDL's own,
    // whether or not it crosses the frame's edge.
    const bool fitsFrame =
        box.width() <= static_cast<float>(frame.w) && box.height() <= static_cast<float>(frame.h);
    // An upright rectangle (no turn, maybe mirrored) goes as a plain copy. SDL's software renderer
    // turns such geometry into a copy of its own, which crashes on large blended pictures (SDL 2.26),
    // and a copy is the cheapest way to draw the common case anyway.
    const bool upright = corners[0].y == corners[1].y && corners[2].y == corners[3].y &&
                         corners[0].x == corners[3].x && corners[1].x == corners[2].x;
    if (upright) {
        drawUprightQuad(texture, picture, corners, uv, color, frame, !fitsFrame);
        return;
    }
    if (!fitsFrame) {
        drawClippedQuad(texture, corners, uv, color, frame);
        return;
    }
    const SDL_Color vertexColor{color.r, color.g, color.b, color.a};
    SDL_Vertex vertices[5];
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices[i].position = SDL_FPoint{corners[i].x, corners[i].y};
        vertices[i].color = vertexColor;
        vertices[i].tex_coord = SDL_FPoint{uv[i].x, uv[i].y};
    }
    // The same renderer also turns two triangles that make an upright rectangle of a quarter-turned
    // picture into a plain copy, which loses the turn (the picture's width then runs vertically). Such a
    // quad goes as four triangles round its centre, which no rectangle test matches.
    const bool quarterTurned = corners[0].x == corners[1].x && corners[1].y == corners[2].y &&
                               corners[2].x == corners[3].x && corners[3].y == corners[0].y;
    if (!quarterTurned) {
        sdlTriangles(texture, vertices, 4, kQuadIndices, 6);
        return;
    }
    vertices[4].position =
        SDL_FPoint{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    vertices[4].color = vertexColor;
    vertices[4].tex_coord = SDL_FPoint{(uv[0].x + uv[2].x) * 0.5f, (uv[0].y + uv[2].y) * 0.5f};
    sdlTriangles(texture, vertices, 5, kFanIndices, 12);
}

void SdlRenderer::drawUprightQuad(SDL_Texture* texture, TextureHandle picture,
                                  const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
                                  Color4B color, const SDL_Rect& frame, bool clip) {
    int textureWidth = 0;
    int textureHeight = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0) {
        return;
    }
    const float left = std::min(corners[0].x, corners[1].x);
    const float right = std::max(corners[0].x, corners[1].x);
    const float top = std::min(corners[0].y, corners[3].y);
    const float bottom = std::max(corners[0].y, corners[3].y);
    if (right <= left || bottom <= top) {
        return;
    }
    const float u0 = std::min(uv[0].x, uv[1].x);
    const float u1 = std::max(uv[0].x, uv[1].x);
    const float v0 = std::min(uv[0].y, uv[3].y);
    const float v1 = std::max(uv[0].y, uv[3].y);
    const auto texel = [](float coordinate, int size) {
        return static_cast<int>(std::lround(coordinate * static_cast<float>(size)));
    };
    SDL_Rect source{texel(u0, textureWidth), texel(v0, textureHeight),
                    texel(u1, textureWidth) - texel(u0, textureWidth),
                    texel(v1, textureHeight) - texel(v0, textureHeight)};
    SDL_FRect target{left, top, right - left, bottom - top};
    // Mirrored where the picture's axis runs against the screen's.
    int flip = SDL_FLIP_NONE;
    if ((corners[1].x - corners[0].x) * (uv[1].x - uv[0].x) < 0.0f) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if ((corners[3].y - corners[0].y) * (uv[3].y - uv[0].y) < 0.0f) {
        flip |= SDL_FLIP_VERTICAL;
    }
    // Where the picture is not opaque; particles and captures are taken as translucent throughout.
    SDL_Rect translucent = picture != 0 ? m_textures.translucent(picture) : source;
    const float frameWidth = static_cast<float>(frame.w);
    const float frameHeight = static_cast<float>(frame.h);
    if (m_software && picture != 0 && flip == SDL_FLIP_NONE &&
        target.w * target.h >= kPrescaleSmallestShare * frameWidth * frameHeight &&
        target.w <= kPrescaleLargest * frameWidth && target.h <= kPrescaleLargest * frameHeight) {
        // Where SDL would scale it to: it cuts each number of the target to whole pixels.
        const SDL_Rect scaledTo{static_cast<int>(target.x), static_cast<int>(target.y),
                                static_cast<int>(target.w), static_cast<int>(target.h)};
        // SDL scales a copy that lies inside the output but crosses the frame's edge (a letterbox whose
        // edge falls inside a pixel) in a clipped part of its own, spacing the texels anew: such a copy
        // stays SDL's, so that it keeps its pixels. Wholly inside the frame, or crossing the output's
        // edge (SDL then scales it whole in a scratch picture), the copy made ahead is SDL's very own.
        const bool clippedBySdl = sdlRectInside(scaledTo, m_output) && !sdlRectInside(scaledTo, frame);
        const int width = scaledTo.w;
        const int height = scaledTo.h;
        SDL_Texture* copy = !clippedBySdl && (width != source.w || height != source.h)
                                ? prescaled(picture, texture, width, height)
                                : nullptr;
        if (copy != nullptr) {
            translucent = scaledArea(translucent, source, width, height);
            texture = copy;
            source = SDL_Rect{0, 0, width, height};
            target.w = static_cast<float>(width);
            target.h = static_cast<float>(height);
        }
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    const bool ownSize = static_cast<float>(source.w) == std::floor(target.w) &&
                         static_cast<float>(source.h) == std::floor(target.h);
    if (m_software && !clip && ownSize && flip == SDL_FLIP_NONE && color.a == 255) {
        copyOpaqueApart(texture, source, target, translucent);
    } else if (!clip) {
        sdlCopy(texture, source, target, static_cast<SDL_RendererFlip>(flip));
    } else {
        const std::vector<Span> columns =
            visibleSpans({source.x, source.w, target.x, target.w}, (flip & SDL_FLIP_HORIZONTAL) != 0, frame.x,
                         frame.x + frame.w);
        const std::vector<Span> rows =
            visibleSpans({source.y, source.h, target.y, target.h}, (flip & SDL_FLIP_VERTICAL) != 0, frame.y,
                         frame.y + frame.h);
        for (const Span& row : rows) {
            for (const Span& column : columns) {
                const SDL_Rect part{column.source, row.source, column.count, row.count};
                const SDL_FRect placed{column.at, row.at, column.length, row.length};
                sdlCopy(texture, part, placed, static_cast<SDL_RendererFlip>(flip));
            }
        }
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void SdlRenderer::copyOpaqueApart(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                                  const SDL_Rect& translucent) {
    SDL_Rect blended{};
    if (SDL_IntersectRect(&source, &translucent, &blended) == SDL_FALSE) {
        blended = SDL_Rect{source.x, source.y, 0, 0};
    }
    if (blended.w * blended.h * kTranslucentShareBlendedWhole >= source.w * source.h) {
        sdlCopy(texture, source, target);
        return;
    }
    // The parts above, below, left and right of the translucent part, then that part blended. At its
    // own size a picture is copied pixel for pixel from where SDL cuts the target to whole pixels, so
    // the parts land exactly where the whole would.
    const int bottom = blended.y + blended.h;
    const int right = blended.x + blended.w;
    const SDL_Rect opaque[] = {
        {source.x, source.y, source.w, blended.y - source.y},
        {source.x, bottom, source.w, source.y + source.h - bottom},
        {source.x, blended.y, blended.x - source.x, blended.h},
        {right, blended.y, source.x + source.w - right, blended.h},
    };
    const auto place = [&](const SDL_Rect& part) {
        return SDL_FRect{static_cast<float>(static_cast<int>(target.x) + part.x - source.x),
                         static_cast<float>(static_cast<int>(target.y) + part.y - source.y),
                         static_cast<float>(part.w), static_cast<float>(part.h)};
    };
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& part : opaque) {
        if (part.w > 0 && part.h > 0) {
            const SDL_FRect placed = place(part);
            sdlCopy(texture, part, placed);
        }
    }
    SDL_SetTextureBlendMode(texture, blend);
    if (blended.w > 0 && blended.h > 0) {
        const SDL_FRect placed = place(blended);
        sdlCopy(texture, blended, placed);
    }
}

void SdlRenderer::drawClippedQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners,
                                  const std::array<Vec2, 4>& uv, Color4B color, const SDL_Rect& frame) {
    std::vector<OutlinePoint> outline;
    outline.reserve(8);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        outline.push_back({corners[i], uv[i]});
    }
    clipOutline(outline, true, static_cast<float>(frame.x), true);
    clipOutline(outline, true, static_cast<float>(frame.x + frame.w), false);
    clipOutline(outline, false, static_cast<float>(frame.y), true);
    clipOutline(outline, false, static_cast<float>(frame.y + frame.h), false);
    if (outline.size() < 3) {
        return;
    }
    // SDL's triangles take their corners' texture coordinates in whole texels, so the texels of a
    // strongly magnified picture may show up to one texel off here; only turned quads larger than the
    // frame come this way.
    // A fan round the centre, as for a quarter-turned picture: two triangles that make an upright
    // rectangle would be turned back into one of SDL's copies, texture coordinates cut to whole texels.
    const SDL_Color vertexColor{color.r, color.g, color.b, color.a};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(outline.size() + 1);
    Vec2 centre{};
    Vec2 centreUv{};
    for (const OutlinePoint& point : outline) {
        vertices.push_back({SDL_FPoint{point.position.x, point.position.y}, vertexColor,
                            SDL_FPoint{point.uv.x, point.uv.y}});
        centre = {centre.x + point.position.x, centre.y + point.position.y};
        centreUv = {centreUv.x + point.uv.x, centreUv.y + point.uv.y};
    }
    const auto count = static_cast<float>(outline.size());
    // The texture follows an affine map of the outline, so the mean of the corners' coordinates is the
    // centre's.
    vertices.push_back({SDL_FPoint{centre.x / count, centre.y / count}, vertexColor,
                        SDL_FPoint{centreUv.x / count, centreUv.y / count}});
    std::vector<int> indices;
    indices.reserve(outline.size() * 3);
    const int middle = static_cast<int>(outline.size());
    for (int i = 0; i < middle; ++i) {
        indices.insert(indices.end(), {i, (i + 1) % middle, middle});
    }
    sdlTriangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                 static_cast<int>(indices.size()));
}

void SdlRenderer::drawImage(TextureHandle texture, Size size, const Affine& toWorld, Color4B modulate) {
    if (modulate.a == 0) {
        return;
    }
    const std::array<Vec2, 4> corners{m_mapping.toOutput(toWorld.apply({0.0f, 0.0f})),
                                      m_mapping.toOutput(toWorld.apply({size.width, 0.0f})),
                                      m_mapping.toOutput(toWorld.apply({size.width, size.height})),
                                      m_mapping.toOutput(toWorld.apply({0.0f, size.height}))};
    // A picture wholly off the frame (a panel parked beside it) would draw nothing: it is not even looked
    // up, so its decoding waits until it comes into view.
    if (liesOutside(corners, m_mapping.outputArea())) {
        return;
    }
    SDL_Texture* sdlTexture = m_textures.find(texture);
    if (sdlTexture == nullptr) {
        return;
    }
    drawQuad(sdlTexture, corners, kPictureUv, modulate, texture);
}

void SdlRenderer::drawParticle(TextureHandle texture, Vec2 center, float size, float rotation, Color4B color,
                               bool additive) {
    SDL_Texture* sdlTexture = texture == 0 ? softDot() : m_textures.find(texture);
    if (sdlTexture == nullptr || color.a == 0 || size <= 0.0f) {
        return;
    }
    const float half = size * 0.5f;
    const float cosine = std::cos(rotation * kDegreesToRadians);
    const float sine = std::sin(rotation * kDegreesToRadians);
    // Clockwise on screen, with y up.
    const auto corner = [&](float dx, float dy) {
        return m_mapping.toOutput({center.x + dx * cosine + dy * sine, center.y - dx * sine + dy * cosine});
    };
    const std::array<Vec2, 4> corners{corner(-half, -half), corner(half, -half), corner(half, half),
                                      corner(-half, half)};
    SDL_BlendMode previous = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(sdlTexture, &previous);
    SDL_SetTextureBlendMode(sdlTexture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    drawQuad(sdlTexture, corners, kPictureUv, color);
    SDL_SetTextureBlendMode(sdlTexture, previous);
}

void SdlRenderer::fillRect(Rect rect, Color4B color) {
    if (m_discarding || color.a == 0) {
        return;
    }
    const Vec2 topLeft = m_mapping.toOutput({rect.minX, rect.maxY});
    const Vec2 bottomRight = m_mapping.toOutput({rect.maxX, rect.minY});
    const SDL_FRect area{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    sdlFill(area, SDL_Color{color.r, color.g, color.b, color.a}, SDL_BLENDMODE_BLEND);
}

SDL_Texture* SdlRenderer::softDot() {
    if (m_softDot != nullptr) {
        return m_softDot;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kSoftDotSize, kSoftDotSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    const float radius = static_cast<float>(kSoftDotSize) * 0.5f;
    auto* row = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < kSoftDotSize; ++y, row += surface->pitch) {
        auto* pixels = reinterpret_cast<Uint32*>(row);
        for (int x = 0; x < kSoftDotSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - radius) / radius;
            const float dy = (static_cast<float>(y) + 0.5f - radius) / radius;
            const float falloff = std::max(0.0f, 1.0f - (dx * dx + dy * dy));
            const auto alpha = static_cast<Uint8>(std::lround(255.0f * falloff * falloff));
            pixels[x] = SDL_MapRGBA(surface->format, 255, 255, 255, alpha);
        }
    }
    m_softDot = SDL_CreateTextureFromSurface(m_renderer, surface);
    SDL_FreeSurface(surface);
    if (m_softDot != nullptr) {
        SDL_SetTextureBlendMode(m_softDot, SDL_BLENDMODE_BLEND);
    }
    return m_softDot;
}

SDL_Texture* SdlRenderer::captureTexture(int slot) {
    if (slot < 0 || slot >= kCaptureSlots) {
        return nullptr;
    }
    auto& capture = m_captures[static_cast<std::size_t>(slot)];
    if (capture == nullptr) {
        capture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    static_cast<int>(std::lround(m_visible.width)),
                                    static_cast<int>(std::lround(m_visible.height)));
        if (capture != nullptr) {
            SDL_SetTextureBlendMode(capture, SDL_BLENDMODE_BLEND);
        }
    }
    return capture;
}

void SdlRenderer::beginCapture(int slot) {
    SDL_Texture* capture = captureTexture(slot);
    m_capturing = true;
    if (capture == nullptr || !sdlTarget(capture)) {
        if (!m_captureFailureReported) {
            m_captureFailureReported = true;
            diagnostic(
                "renderer: no off-screen picture for slot %d (%s); scene changes show without their fade",
                slot, SDL_GetError());
        }
        m_discarding = true;
        return;
    }
    m_output = SDL_Rect{0, 0, static_cast<int>(std::lround(m_visible.width)),
                        static_cast<int>(std::lround(m_visible.height))};
    m_mapping = Letterbox::fit(m_visible, m_visible);
    sdlClip(nullptr);
    sdlClear(SDL_Color{0, 0, 0, 255});
}

void SdlRenderer::endCapture() {
    if (!m_capturing) {
        return;
    }
    m_capturing = false;
    m_discarding = false;
    useWindow();
}

void SdlRenderer::drawCapture(int slot, Rect source, Rect target, std::uint8_t alpha) {
    if (slot < 0 || slot >= kCaptureSlots || alpha == 0 || m_visible.width <= 0.0f ||
        m_visible.height <= 0.0f) {
        return;
    }
    SDL_Texture* capture = m_captures[static_cast<std::size_t>(slot)];
    if (capture == nullptr) {
        return;
    }
    const auto uvOf = [&](float x, float y) {
        return Vec2{x / m_visible.width, (m_visible.height - y) / m_visible.height};
    };
    const std::array<Vec2, 4> corners{
        m_mapping.toOutput({target.minX, target.minY}), m_mapping.toOutput({target.maxX, target.minY}),
        m_mapping.toOutput({target.maxX, target.maxY}), m_mapping.toOutput({target.minX, target.maxY})};
    const std::array<Vec2, 4> uv{uvOf(source.minX, source.minY), uvOf(source.maxX, source.minY),
                                 uvOf(source.maxX, source.maxY), uvOf(source.minX, source.maxY)};
    drawQuad(capture, corners, uv, Color4B{255, 255, 255, alpha});
}

} // namespace engine::sdl
