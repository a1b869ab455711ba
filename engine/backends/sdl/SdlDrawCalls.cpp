/*
 * Passes each drawing call on to the SDL renderer, turning the engine's rectangles into SDL's, and
 * then reports the same values to the observer. The report follows the SDL call, so an observer
 * sees calls in the order SDL received them.
 */
#include "engine/backends/sdl/SdlDrawCalls.hpp"

#include <SDL.h>

namespace engine::sdl {

namespace {

SDL_Rect sdlRect(const PixelRect& r) {
    return SDL_Rect{r.x, r.y, r.w, r.h};
}

} // namespace

bool SdlDrawCalls::target(SDL_Texture* texture) {
    if (SDL_SetRenderTarget(m_renderer, texture) != 0) {
        return false;
    }
    // A failed switch returns before this, so the observer's idea of the current target changes
    // only when SDL's does.
    if (m_observer != nullptr) {
        m_observer->target(texture);
    }
    return true;
}

void SdlDrawCalls::clip(const PixelRect* area) {
    // Kept in a local of the whole function because `given` points to it in both calls below; a
    // null area passes null on, which turns clipping off.
    const SDL_Rect rect = area != nullptr ? sdlRect(*area) : SDL_Rect{};
    const SDL_Rect* given = area != nullptr ? &rect : nullptr;
    SDL_RenderSetClipRect(m_renderer, given);
    if (m_observer != nullptr) {
        m_observer->clip(given);
    }
}

void SdlDrawCalls::clear(SDL_Color colour) {
    SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(m_renderer);
    if (m_observer != nullptr) {
        m_observer->clear(colour);
    }
}

bool SdlDrawCalls::copy(SDL_Texture* texture, const PixelRect& source, const OutputRect& target,
                        SDL_RendererFlip flip) {
    const SDL_Rect from = sdlRect(source);
    const SDL_FRect to{target.x, target.y, target.w, target.h};
    const bool copied = SDL_RenderCopyExF(m_renderer, texture, &from, &to, 0.0, nullptr, flip) == 0;
    // Unlike a target change, a copy is reported even when SDL refused it; only the return value
    // tells the caller.
    if (m_observer != nullptr) {
        m_observer->copy(texture, from, to, flip);
    }
    return copied;
}

void SdlDrawCalls::triangles(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) {
    SDL_RenderGeometry(m_renderer, texture, vertices, vertexCount, indices, indexCount);
    if (m_observer != nullptr) {
        m_observer->triangles(texture, vertices, vertexCount, indices, indexCount);
    }
}

void SdlDrawCalls::fill(const SDL_FRect& area, SDL_Color colour, SDL_BlendMode blend) {
    // Blend mode and colour are renderer state that outlasts the call, so both are set afresh for
    // each fill.
    SDL_SetRenderDrawBlendMode(m_renderer, blend);
    SDL_SetRenderDrawColor(m_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(m_renderer, &area);
    if (m_observer != nullptr) {
        m_observer->fill(area, colour, blend);
    }
}

void SdlDrawCalls::present() {
    SDL_RenderPresent(m_renderer);
    if (m_observer != nullptr) {
        m_observer->present();
    }
}

// Also requires support for render targets, and answers false when SDL cannot describe the
// renderer.
bool isSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
           (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

} // namespace engine::sdl
