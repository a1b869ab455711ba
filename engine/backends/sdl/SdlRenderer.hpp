#pragma once

#include "engine/backends/sdl/Letterbox.hpp"
#include "engine/backends/sdl/SdlTextureTable.hpp"
#include "engine/services/Renderer.hpp"

#include <array>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Draws the scene walk on an SDL renderer (a window's or a software renderer on a surface).
//
// The visible frame is letterboxed into the renderer's output by our own Letterbox, not by
// SDL_RenderSetLogicalSize: with a logical size SDL also rewrites mouse and finger positions on its own
// terms, and input must go through the same mapping as drawing (see the shell's input mapping). Pictures
// are drawn as two textured triangles, so any affine map (rotation, per-axis scale, anchor) comes out
// exact; what lies outside the frame is clipped off the bars.
class SdlRenderer final : public Renderer {
public:
    // The renderer and the texture table must outlive this object.
    SdlRenderer(SDL_Renderer* renderer, const SdlTextureTable& textures, Size visibleSize);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame() override;
    // Shows the frame (a software renderer on a surface keeps it there for a screenshot).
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

    static constexpr int kCaptureSlots = 2;
    static constexpr int kSoftDotSize = 32;

private:
    // Four corners in output units (counter-clockwise from the picture's bottom-left) with their
    // texture coordinates.
    void drawQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
                  Color4B color);
    // An upright quad as a copy; one larger than the frame is clipped to `clipTo` first.
    void drawUprightQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners,
                         const std::array<Vec2, 4>& uv, Color4B color, const SDL_Rect* clipTo);
    // The part of a quad inside `frame`, as triangles with their texture coordinates.
    void drawClippedQuad(SDL_Texture* texture, const std::array<Vec2, 4>& corners,
                         const std::array<Vec2, 4>& uv, Color4B color, const SDL_Rect& frame);
    void useWindow();
    [[nodiscard]] SDL_Texture* softDot();
    [[nodiscard]] SDL_Texture* captureTexture(int slot);

    SDL_Renderer* m_renderer;
    const SdlTextureTable& m_textures;
    Size m_visible;
    Letterbox m_mapping;
    SDL_Texture* m_softDot = nullptr;
    std::array<SDL_Texture*, kCaptureSlots> m_captures{};
    bool m_capturing = false;
    // Set while a capture has nowhere to go: its drawing is dropped rather than spoiling the window.
    bool m_discarding = false;
    bool m_captureFailureReported = false;
};

} // namespace engine::sdl
