#pragma once

#include "engine/backends/sdl/Letterbox.hpp"
#include "engine/backends/sdl/SdlTextureTable.hpp"
#include "engine/services/Renderer.hpp"

#include <SDL_blendmode.h>
#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_render.h>
#include <array>
#include <cstdint>
#include <vector>

namespace engine::sdl {

// Told each SDL call by which the renderer draws, as it makes it: a benchmark keeps them to make the very
// same calls again without the engine. A copy's or a triangle list's texture holds the blend mode and the
// colour and alpha it is drawn with at the time of the call.
class SdlCallObserver {
public:
    virtual ~SdlCallObserver() = default;
    // Drawing goes into `texture` from now on; null for the window (or the off-screen picture).
    virtual void target(SDL_Texture* texture) = 0;
    // Null: no clip.
    virtual void clip(const SDL_Rect* area) = 0;
    virtual void clear(SDL_Color colour) = 0;
    virtual void copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                      SDL_RendererFlip flip) = 0;
    virtual void triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                           const int* indices, int indexCount) = 0;
    virtual void fill(const SDL_FRect& area, SDL_Color colour, SDL_BlendMode blend) = 0;
    virtual void present() = 0;
};

// Draws the scene walk on an SDL renderer (a window's or a software renderer on a surface).
//
// The visible frame is letterboxed into the renderer's output by our own Letterbox, not by
// SDL_RenderSetLogicalSize: with a logical size SDL also rewrites mouse and finger positions on its own
// terms, and input must go through the same mapping as drawing (see the shell's input mapping). Upright
// pictures are drawn as copies, turned ones as textured triangles, so any affine map (rotation, per-axis
// scale, anchor) comes out exact; what lies outside the frame is clipped off the bars.
//
// SDL's software renderer blends and scales every pixel on the processor, so two things spare it work
// while leaving its pixels as they were:
// - A picture drawn at its own size is copied in parts: what lies outside its translucent part (the
//   texture table keeps where that is) without blending, which gives the same pixels several times
//   faster, and only the translucent part blended.
// - A large picture drawn at another size than its own (the full-frame layers whenever the frame is not
//   1024 x 768 output pixels) is scaled once, by SDL itself, into a copy of the size it is drawn at, and
//   that copy is drawn at its own size each frame; copies not drawn for half a second are given up.
//   Which texel lands on which pixel is the same as SDL's scaled copy gives, and so is every pixel where
//   no partial alpha is blended, and every pixel with SDL's filtered scaling (a window's). One case
//   differs: with SDL's nearest-texel scaling (the off-screen target's), a partly transparent texel of a
//   picture wholly inside the frame is blended as SDL blends at one size, which rounds differently from
//   its blend while scaling, by at most 2 of 255 per channel. SDL itself takes that one-size blend for
//   the same picture as soon as it reaches past the output's edge, so neither is the more right; the
//   golden screens, drawn at the pictures' own size, do not meet the case. A copy that SDL would clip
//   in a part of its own (the frame's edge inside a pixel) is left to SDL.
class SdlRenderer final : public Renderer {
public:
    // The renderer and the texture table must outlive this object.
    SdlRenderer(SDL_Renderer* renderer, const SdlTextureTable& textures, Size visibleSize);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame() override;
    // Shows the frame (a software renderer on a surface keeps it there for a screenshot), then makes
    // textures of pictures decoded ahead (SdlTextureTable::makeAhead).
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
    void setCallObserver(SdlCallObserver* observer) { m_observer = observer; }

    static constexpr int kCaptureSlots = 2;
    static constexpr int kSoftDotSize = 32;

private:
    // Four corners in output units (counter-clockwise from the picture's bottom-left) with their
    // texture coordinates; `picture` is the picture's handle (0 for particles and captures, which are
    // neither scaled ahead nor copied in parts).
    void drawQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
                  Color4B color, TextureHandle picture = 0);
    // An upright quad as a copy; one larger than the frame is clipped to it first.
    void drawUprightQuad(SDL_Texture* texture, TextureHandle picture, const std::array<Vec2, 4>& corners,
                         const std::array<Vec2, 4>& uv, Color4B color, const SDL_Rect& frame, bool clip);
    // A copy at its own size: the opaque parts without blending, `translucent` blended.
    void copyOpaqueApart(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                         const SDL_Rect& translucent);
    // The picture scaled to width x height, made now if it was drawn at that size before; null when there
    // is none.
    [[nodiscard]] SDL_Texture* prescaled(TextureHandle picture, SDL_Texture* texture, int width, int height);
    // Gives up the copies not drawn lately, or all of them.
    void dropPrescaled(bool all);
    // The part of a quad inside `frame`, as triangles with their texture coordinates.
    void drawClippedQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners,
                         const std::array<Vec2, 4>& uv, Color4B color, const SDL_Rect& frame);
    void useWindow();
    // Every SDL call that draws or sets where drawing goes is made through these, and told the observer;
    // false when SDL failed.
    bool sdlTarget(SDL_Texture* texture);
    void sdlClip(const SDL_Rect* area);
    void sdlClear(SDL_Color colour);
    bool sdlCopy(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& target,
                 SDL_RendererFlip flip = SDL_FLIP_NONE);
    void sdlTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount);
    void sdlFill(const SDL_FRect& area, SDL_Color colour, SDL_BlendMode blend);
    void sdlPresent();
    [[nodiscard]] SDL_Texture* softDot();
    [[nodiscard]] SDL_Texture* captureTexture(int slot);

    SDL_Renderer* m_renderer;
    const SdlTextureTable& m_textures;
    SdlCallObserver* m_observer = nullptr;
    Size m_visible;
    Letterbox m_mapping;
    // The picture drawn into: the window's output or a capture.
    SDL_Rect m_output{};
    SDL_Texture* m_softDot = nullptr;
    std::array<SDL_Texture*, kCaptureSlots> m_captures{};
    bool m_capturing = false;
    // Set while a capture has nowhere to go: its drawing is dropped rather than spoiling the window.
    bool m_discarding = false;
    bool m_captureFailureReported = false;

    // A full-frame picture scaled ahead to the size it is drawn at.
    struct Prescaled {
        TextureHandle picture = 0;
        int width = 0;
        int height = 0;
        // Null while the picture has been drawn at this size once only.
        SDL_Texture* texture = nullptr;
        std::uint64_t lastDrawn = 0;
        [[nodiscard]] std::size_t bytes() const {
            return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        }
    };
    // SDL's software renderer, which blends and scales on the processor; a graphics card needs neither
    // copies nor parts.
    bool m_software = false;
    // At most a few frames' worth of pixels are held in copies.
    std::size_t m_prescaleBudget = 0;
    std::vector<Prescaled> m_prescaled;
    std::uint64_t m_frames = 0;
};

} // namespace engine::sdl
