/*
 * Draws the game's images, particles, rectangles and captured scenes through SDL. Callers work in
 * y-up coordinates; m_mapping turns them into output pixels, and images, particles and captures
 * then meet in drawQuad, which picks a copy, plain triangles or a clipped fan by how the quad
 * lies. Drawing belongs between beginFrame and endFrame, with m_output and m_mapping describing
 * the current target, either the window or a capture texture. beginCapture and endCapture switch
 * both together, and m_discarding swallows draws while a capture has no texture to go to.
 */
#include "engine/backends/sdl/SdlRenderer.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace engine::sdl {

namespace {

// Texture coordinates of a picture's corners in the order of drawQuad: its rectangle is y-up, the
// texture's rows run downwards.
constexpr Corners kPictureUv{Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{1.0f, 0.0f}, Vec2{0.0f, 0.0f}};
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
// Four triangles, one on each side of the quad, that meet in vertex 4, the centre.
constexpr int kFanIndices[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

SDL_Vertex vertexOf(Vec2 position, Vec2 uv, Color4B color) {
    return SDL_Vertex{SDL_FPoint{position.x, position.y}, SDL_Color{color.r, color.g, color.b, color.a},
                      SDL_FPoint{uv.x, uv.y}};
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SdlPictures& pictures, Size visibleSize, LogSink& log)
    : m_calls(renderer)
    , m_path(makeDrawPath(m_calls, pictures))
    , m_pictures(pictures)
    , m_log(log)
    , m_visible(visibleSize)
    , m_mapping(Letterbox::fit(visibleSize, visibleSize)) {}

// The soft dot and the captures are made with SDL directly and belong to this object, not to the
// picture pool. SDL destroys a renderer's textures along with it, so this must run while the SDL
// renderer still exists.
SdlRenderer::~SdlRenderer() {
    m_path.reset();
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
    // The window becomes the target before the size is asked for, so that the size is the window's
    // and not a capture's.
    m_calls.target(nullptr);
    int width = 0;
    int height = 0;
    // If SDL cannot tell the size, the visible size stands in, and the mapping is then from that
    // size to itself.
    if (SDL_GetRendererOutputSize(m_calls.renderer(), &width, &height) != 0) {
        width = static_cast<int>(m_visible.width);
        height = static_cast<int>(m_visible.height);
    }
    m_output = PixelRect{0, 0, width, height};
    m_mapping = Letterbox::fit({static_cast<float>(width), static_cast<float>(height)}, m_visible);
}

void SdlRenderer::beginFrame() {
    useWindow();
    m_calls.clip(nullptr);
    // The whole output turns black, bars included, before the clip below confines drawing to the
    // picture.
    m_calls.clear(SDL_Color{0, 0, 0, 255});
    // Nodes parked outside the frame must not show on the bars.
    const PixelRect picture = frame();
    m_calls.clip(&picture);
}

void SdlRenderer::endFrame() {
    m_calls.clip(nullptr);
    m_calls.present();
    // The frame is shown: pictures decoded ahead become textures now rather than in the frame a tap opens,
    // and memory of pictures not on screen goes back.
    m_pictures.frameShown();
}

// All textured drawing ends here, so this one check of m_discarding covers images, particles and
// captures. `corners` are output pixels and `uv` runs in the same corner order. The handle matters
// only to the upright routes, which pass it on to the draw path along with the texture.
void SdlRenderer::drawQuad(SDL_Texture* texture, const Corners& corners, const Corners& uv, Color4B color,
                           TextureHandle picture) {
    if (m_discarding) {
        return;
    }
    const PixelRect area = frame();
    switch (routeOf(corners, area)) {
    case QuadRoute::Nothing:
        return;
    case QuadRoute::UprightCopy:
        drawUprightQuad(texture, picture, corners, uv, color, area, false);
        return;
    case QuadRoute::UprightClipped:
        drawUprightQuad(texture, picture, corners, uv, color, area, true);
        return;
    case QuadRoute::Triangles:
        drawTurnedQuad(texture, corners, uv, color, false);
        return;
    case QuadRoute::QuarterTurnFan:
        drawTurnedQuad(texture, corners, uv, color, true);
        return;
    case QuadRoute::ClippedFan:
        drawClippedQuad(texture, corners, uv, color, area);
        return;
    }
}

void SdlRenderer::drawUprightQuad(SDL_Texture* texture, TextureHandle picture, const Corners& corners,
                                  const Corners& uv, Color4B color, const PixelRect& frame, bool clip) {
    int textureWidth = 0;
    int textureHeight = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0) {
        return;
    }
    // The copy is expressed in the texture's own pixels, which is why its size had to be queried
    // first. No result means there is nothing to copy.
    const std::optional<UprightCopy> copy = uprightCopyOf(corners, uv, textureWidth, textureHeight);
    if (!copy) {
        return;
    }
    m_path->copyUpright(texture, picture, *copy, color, DrawArea{frame, m_output}, clip);
}

// Draws the quad whole and leaves cutting at the frame's edge to the clip. The fan is for quarter
// turns, whose corners form an upright rectangle again: as two triangles SDL would take it for a
// plain copy.
void SdlRenderer::drawTurnedQuad(SDL_Texture* texture, const Corners& corners, const Corners& uv,
                                 Color4B color, bool quarterTurned) {
    SDL_Vertex vertices[5];
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices[i] = vertexOf(corners[i], uv[i], color);
    }
    if (!quarterTurned) {
        m_calls.triangles(texture, vertices, 4, kQuadIndices, 6);
        return;
    }
    // The middle of the diagonal from corner 0 to corner 2 is the centre of a parallelogram, and
    // the same average applies to the texture. Corners (0, 0) and (10, 20) give (5, 10); a full
    // picture's coordinates (0, 1) and (1, 0) give (0.5, 0.5).
    vertices[4] = vertexOf(Vec2{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f},
                           Vec2{(uv[0].x + uv[2].x) * 0.5f, (uv[0].y + uv[2].y) * 0.5f}, color);
    m_calls.triangles(texture, vertices, 5, kFanIndices, 12);
}

void SdlRenderer::drawClippedQuad(SDL_Texture* texture, const Corners& corners, const Corners& uv,
                                  Color4B color, const PixelRect& frame) {
    const std::vector<OutlinePoint> outline = clippedOutline(corners, uv, frame);
    // Fewer than three points enclose no area, so nothing of the quad is inside the frame.
    if (outline.size() < 3) {
        return;
    }
    // SDL's triangles take their corners' texture coordinates in whole texels, so the texels of a
    // strongly magnified picture may show up to one texel off here; only turned quads larger than the
    // frame come this way.
    // A fan round the centre, as for a quarter-turned picture: two triangles that make an upright
    // rectangle would be turned back into one of SDL's copies, texture coordinates cut to whole texels.
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(outline.size() + 1);
    for (const OutlinePoint& point : outline) {
        vertices.push_back(vertexOf(point.position, point.uv, color));
    }
    const OutlinePoint centre = centreOf(outline);
    vertices.push_back(vertexOf(centre.position, centre.uv, color));
    std::vector<int> indices;
    indices.reserve(outline.size() * 3);
    // The centre was pushed last, so its index equals the number of outline points.
    const int middle = static_cast<int>(outline.size());
    for (int i = 0; i < middle; ++i) {
        // The remainder closes the ring. An outline of 5 points has its centre at index 5, and the
        // last triangle is 4, 0, 5; that makes 15 indices over 6 vertices.
        indices.insert(indices.end(), {i, (i + 1) % middle, middle});
    }
    m_calls.triangles(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                      static_cast<int>(indices.size()));
}

void SdlRenderer::drawImage(TextureHandle texture, Size size, const Affine& toWorld, Color4B modulate) {
    // Asked before the texture is looked up, so a fully transparent picture is not decoded either.
    if (modulate.a == 0) {
        return;
    }
    // Bottom left, bottom right, top right, top left as the game sees them with y up. kPictureUv
    // follows the same order, and changing one without the other would flip or twist the picture.
    const Corners corners{m_mapping.toOutput(toWorld.apply({0.0f, 0.0f})),
                          m_mapping.toOutput(toWorld.apply({size.width, 0.0f})),
                          m_mapping.toOutput(toWorld.apply({size.width, size.height})),
                          m_mapping.toOutput(toWorld.apply({0.0f, size.height}))};
    // A picture wholly off the frame (a panel parked beside it) would draw nothing: it is not even looked
    // up, so its decoding waits until it comes into view.
    if (liesOutside(corners, m_mapping.outputArea())) {
        return;
    }
    SDL_Texture* sdlTexture = m_pictures.texture(texture);
    if (sdlTexture == nullptr) {
        return;
    }
    drawQuad(sdlTexture, corners, kPictureUv, modulate, texture);
}

void SdlRenderer::drawParticle(TextureHandle texture, Vec2 center, float size, float rotation, Color4B color,
                               bool additive) {
    // Handle 0 is never given to a picture, so here it stands for the built-in soft dot.
    SDL_Texture* sdlTexture = texture == 0 ? softDot() : m_pictures.texture(texture);
    if (sdlTexture == nullptr || color.a == 0 || size <= 0.0f) {
        return;
    }
    const float half = size * 0.5f;
    const float cosine = std::cos(rotation * kDegreesToRadians);
    const float sine = std::sin(rotation * kDegreesToRadians);
    // Clockwise on screen, with y up.
    const auto corner = [&](float dx, float dy) {
        // At 90 degrees the cosine is 0 and the sine 1, so an offset of (0, 1), straight up,
        // becomes (1, 0), to the right: a clockwise turn.
        return m_mapping.toOutput({center.x + dx * cosine + dy * sine, center.y - dx * sine + dy * cosine});
    };
    const Corners corners{corner(-half, -half), corner(half, -half), corner(half, half), corner(-half, half)};
    SDL_BlendMode previous = SDL_BLENDMODE_BLEND;
    // The blend mode belongs to the texture, which an image may share through the same handle. It
    // is put back after the draw, or an additive particle would leave later images glowing too.
    SDL_GetTextureBlendMode(sdlTexture, &previous);
    SDL_SetTextureBlendMode(sdlTexture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    drawQuad(sdlTexture, corners, kPictureUv, color);
    SDL_SetTextureBlendMode(sdlTexture, previous);
}

void SdlRenderer::fillRect(Rect rect, Color4B color) {
    if (m_discarding || color.a == 0) {
        return;
    }
    // The top edge in the output comes from maxY, because the output's y runs downwards. With a
    // visible height of 768 mapped one to one, y from 100 to 300 becomes 668 and 468, a positive
    // height of 200.
    const Vec2 topLeft = m_mapping.toOutput({rect.minX, rect.maxY});
    const Vec2 bottomRight = m_mapping.toOutput({rect.maxX, rect.minY});
    const SDL_FRect area{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    m_calls.fill(area, SDL_Color{color.r, color.g, color.b, color.a}, SDL_BLENDMODE_BLEND);
}

// Built on first use and kept until the renderer goes. After a failure m_softDot stays null, so
// the next particle tries again.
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
    // Rows advance by the pitch in bytes, since a surface's row may be longer than its pixels.
    for (int y = 0; y < kSoftDotSize; ++y, row += surface->pitch) {
        auto* pixels = reinterpret_cast<Uint32*>(row);
        for (int x = 0; x < kSoftDotSize; ++x) {
            // Half a texel is added to measure from the texel's centre, which keeps the dot
            // symmetrical.
            const float dx = (static_cast<float>(x) + 0.5f - radius) / radius;
            const float dy = (static_cast<float>(y) + 0.5f - radius) / radius;
            // The limit at zero is needed because of the squaring below: near a corner of the
            // square the distance term is about 2, and 1 - 2 = -1 would square to 1, an opaque
            // corner.
            const float falloff = std::max(0.0f, 1.0f - (dx * dx + dy * dy));
            // Halfway to the edge the falloff is 1 - 0.25 = 0.75, and 255 x 0.75 x 0.75 rounds to
            // 143.
            const auto alpha = static_cast<Uint8>(std::lround(255.0f * falloff * falloff));
            // White everywhere, even where the alpha is 0, so the particle's colour alone tints
            // the dot.
            pixels[x] = SDL_MapRGBA(surface->format, 255, 255, 255, alpha);
        }
    }
    m_softDot = SDL_CreateTextureFromSurface(m_calls.renderer(), surface);
    SDL_FreeSurface(surface);
    if (m_softDot != nullptr) {
        SDL_SetTextureBlendMode(m_softDot, SDL_BLENDMODE_BLEND);
    }
    return m_softDot;
}

// Made when the slot is first captured and reused from then on. Its size is the visible size in
// whole pixels, whatever the window's size is. Null for a slot out of range or when SDL cannot
// make it.
SDL_Texture* SdlRenderer::captureTexture(int slot) {
    if (slot < 0 || slot >= kCaptureSlots) {
        return nullptr;
    }
    auto& capture = m_captures[static_cast<std::size_t>(slot)];
    if (capture == nullptr) {
        capture = SDL_CreateTexture(m_calls.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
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
    // Set before anything can fail, because endCapture does nothing without it and the discarding
    // would then never end.
    m_capturing = true;
    if (capture == nullptr || !m_calls.target(capture)) {
        // Only the first failure is logged, as a failing capture would otherwise repeat the line
        // at every attempt.
        if (!m_captureFailureReported) {
            m_captureFailureReported = true;
            m_log.diagnostic("renderer: no off-screen picture for slot " + std::to_string(slot) + " (" +
                             SDL_GetError() + "); scene changes show without their fade");
        }
        // Draws until endCapture are dropped; otherwise the scene meant for the capture would land
        // on the current target.
        m_discarding = true;
        return;
    }
    m_output = PixelRect{0, 0, static_cast<int>(std::lround(m_visible.width)),
                         static_cast<int>(std::lround(m_visible.height))};
    // The visible size is fitted to itself, so a capture holds the scene without the window's bars
    // or scale.
    m_mapping = Letterbox::fit(m_visible, m_visible);
    m_calls.clip(nullptr);
    // An opaque ground, so that the fade depends only on the alpha given to drawCapture.
    m_calls.clear(SDL_Color{0, 0, 0, 255});
}

void SdlRenderer::endCapture() {
    if (!m_capturing) {
        return;
    }
    m_capturing = false;
    m_discarding = false;
    // Brings back the window as the target, along with its size and mapping, which beginCapture
    // had replaced.
    useWindow();
}

void SdlRenderer::drawCapture(int slot, Rect source, Rect target, std::uint8_t alpha) {
    // The visible size is checked because uvOf divides by it.
    if (slot < 0 || slot >= kCaptureSlots || alpha == 0 || m_visible.width <= 0.0f ||
        m_visible.height <= 0.0f) {
        return;
    }
    // Read directly and not through captureTexture, so that a slot never captured draws nothing
    // instead of getting a new texture without content.
    SDL_Texture* capture = m_captures[static_cast<std::size_t>(slot)];
    if (capture == nullptr) {
        return;
    }
    const auto uvOf = [&](float x, float y) {
        // Turns y around, as the texture's rows run downwards: with a visible height of 768, y =
        // 768 gives 0, the top row, and y = 192 gives 576 / 768 = 0.75.
        return Vec2{x / m_visible.width, (m_visible.height - y) / m_visible.height};
    };
    const Corners corners{
        m_mapping.toOutput({target.minX, target.minY}), m_mapping.toOutput({target.maxX, target.minY}),
        m_mapping.toOutput({target.maxX, target.maxY}), m_mapping.toOutput({target.minX, target.maxY})};
    const Corners uv{uvOf(source.minX, source.minY), uvOf(source.maxX, source.minY),
                     uvOf(source.maxX, source.maxY), uvOf(source.minX, source.maxY)};
    // White leaves the captured colours as they are, and the alpha alone sets how strongly the
    // capture covers what lies below.
    drawQuad(capture, corners, uv, Color4B{255, 255, 255, alpha});
}

} // namespace engine::sdl
