#pragma once

#include "engine/backends/sdl/QuadGeometry.hpp"

#include <SDL_blendmode.h>
#include <SDL_pixels.h>
#include <SDL_rect.h>
#include <SDL_render.h>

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

// The SDL calls that draw or set where drawing goes, each told to the observer (if any) as it is made.
class SdlDrawCalls {
public:
    // The renderer must outlive this object.
    explicit SdlDrawCalls(SDL_Renderer* renderer)
        : m_renderer(renderer) {}

    [[nodiscard]] SDL_Renderer* renderer() const { return m_renderer; }
    // Null for none; it must outlive these calls or be taken off first.
    void setObserver(SdlCallObserver* observer) { m_observer = observer; }

    // False when SDL failed.
    bool target(SDL_Texture* texture);
    void clip(const PixelRect* area);
    void clear(SDL_Color colour);
    // False when SDL failed.
    bool copy(SDL_Texture* texture, const PixelRect& source, const OutputRect& target,
              SDL_RendererFlip flip = SDL_FLIP_NONE);
    void triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                   int indexCount);
    void fill(const SDL_FRect& area, SDL_Color colour, SDL_BlendMode blend);
    void present();

private:
    SDL_Renderer* m_renderer;
    SdlCallObserver* m_observer = nullptr;
};

// Whether the renderer is SDL's software one, which blends and scales every pixel on the processor, and
// whose textures are surfaces in memory.
[[nodiscard]] bool isSoftwareRenderer(SDL_Renderer* renderer);

} // namespace engine::sdl
