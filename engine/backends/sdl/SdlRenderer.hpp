#pragma once

#include "engine/backends/sdl/DrawPath.hpp"
#include "engine/backends/sdl/Letterbox.hpp"
#include "engine/backends/sdl/QuadGeometry.hpp"
#include "engine/backends/sdl/SdlDrawCalls.hpp"
#include "engine/backends/sdl/SdlPictures.hpp"
#include "engine/services/LogSink.hpp"
#include "engine/services/Renderer.hpp"

#include <array>
#include <cstdint>
#include <memory>

namespace engine::sdl {

// Draws the scene walk on an SDL renderer (a window's or a software renderer on a surface).
//
// The visible frame is letterboxed into the renderer's output by our own Letterbox, not by
// SDL_RenderSetLogicalSize: with a logical size SDL also rewrites mouse and finger positions on its own
// terms, and input must go through the same mapping as drawing (see the shell's input mapping). Upright
// pictures are drawn as copies, turned ones as textured triangles, so any affine map (rotation, per-axis
// scale, anchor) comes out exact; what lies outside the frame is clipped off the bars.
//
// Which quads go as copies and which as triangles, and what is clipped here first, is QuadGeometry's
// (routeOf); how a copy reaches SDL is the DrawPath chosen for the renderer when this object is made
// (SoftwareDrawPath spares SDL's software renderer work without changing its pixels).
class SdlRenderer final : public Renderer {
public:
    // The renderer, the pictures and the log must outlive this object.
    SdlRenderer(SDL_Renderer* renderer, SdlPictures& pictures, Size visibleSize, LogSink& log);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame() override;
    // Shows the frame (a software renderer on a surface keeps it there for a screenshot), then tells
    // the pictures (SdlPictures::frameShown).
    void endFrame() override;
    void drawImage(TextureHandle texture, Size size, const Affine& toWorld, Color4B modulate) override;
    void drawParticle(TextureHandle texture, Vec2 center, float size, float rotation, Color4B color,
                      bool additive) override;
    void fillRect(Rect rect, Color4B color) override;
    // Captures go into textures of the visible size, one pixel per point, cleared to opaque black.
    void beginCapture(int slot) override;
    void endCapture() override;
    void drawCapture(int slot, Rect source, Rect target, std::uint8_t alpha) override;

    [[nodiscard]] const Letterbox& letterbox() const { return m_mapping; }
    // Tells `observer` (null for none) every SDL drawing call from now on; it must outlive the renderer or
    // be taken off first.
    void setCallObserver(SdlCallObserver* observer) { m_calls.setObserver(observer); }

    static constexpr int kCaptureSlots = 2;
    static constexpr int kSoftDotSize = 32;

private:
    // Four corners in output units (counter-clockwise from the picture's bottom-left) with their
    // texture coordinates; `picture` is the picture's handle (0 for particles and captures, which are
    // neither scaled ahead nor copied in parts).
    void drawQuad(SDL_Texture* texture, const Corners& corners, const Corners& uv, Color4B color,
                  TextureHandle picture = 0);
    void drawUprightQuad(SDL_Texture* texture, TextureHandle picture, const Corners& corners,
                         const Corners& uv, Color4B color, const PixelRect& frame, bool clip);
    // Two triangles, or four round the centre for a quarter-turned quad.
    void drawTurnedQuad(SDL_Texture* texture, const Corners& corners, const Corners& uv, Color4B color,
                        bool quarterTurned);
    // The part of a quad inside `frame`, as a fan of triangles round its centre.
    void drawClippedQuad(SDL_Texture* texture, const Corners& corners, const Corners& uv, Color4B color,
                         const PixelRect& frame);
    void useWindow();
    [[nodiscard]] PixelRect frame() const { return roundedArea(m_mapping.outputArea()); }
    [[nodiscard]] SDL_Texture* softDot();
    [[nodiscard]] SDL_Texture* captureTexture(int slot);

    SdlDrawCalls m_calls;
    std::unique_ptr<DrawPath> m_path;
    SdlPictures& m_pictures;
    LogSink& m_log;
    Size m_visible;
    Letterbox m_mapping;
    // The picture drawn into: the window's output or a capture.
    PixelRect m_output{};
    SDL_Texture* m_softDot = nullptr;
    std::array<SDL_Texture*, kCaptureSlots> m_captures{};
    bool m_capturing = false;
    // Set while a capture has nowhere to go: its drawing is dropped rather than spoiling the window.
    bool m_discarding = false;
    bool m_captureFailureReported = false;
};

} // namespace engine::sdl
