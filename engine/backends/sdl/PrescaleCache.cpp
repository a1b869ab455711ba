#include "engine/backends/sdl/PrescaleCache.hpp"

#include <SDL.h>
#include <algorithm>

namespace engine::sdl {

namespace {

// A copy not drawn for this many frames is given up.
constexpr std::uint64_t kKeepFrames = 30;

} // namespace

PrescaleCache::~PrescaleCache() {
    drop(true);
}

void PrescaleCache::frameShown() {
    ++m_frames;
    drop(false);
}

std::size_t PrescaleCache::heldBytes() const {
    std::size_t held = 0;
    for (const Copy& copy : m_copies) {
        held += copy.texture != nullptr ? copy.bytes() : 0;
    }
    return held;
}

void PrescaleCache::drop(bool all) {
    std::erase_if(m_copies, [&](const Copy& copy) {
        const bool gone = all || m_frames - copy.lastDrawn > kKeepFrames;
        if (gone && copy.texture != nullptr) {
            SDL_DestroyTexture(copy.texture);
        }
        return gone;
    });
}

SDL_Texture* PrescaleCache::copyOf(SdlDrawCalls& calls, TextureHandle picture, SDL_Texture* texture,
                                   int width, int height, const PixelRect& frame,
                                   const std::function<std::size_t()>& room) {
    const auto found = std::find_if(m_copies.begin(), m_copies.end(), [&](const Copy& copy) {
        return copy.picture == picture && copy.width == width && copy.height == height;
    });
    if (found == m_copies.end()) {
        // Seen once: a picture growing or shrinking in an animation is never at one size for long, and is
        // not worth a copy per frame. It gets one when drawn at this size again.
        m_copies.push_back({picture, width, height, nullptr, m_frames});
        return nullptr;
    }
    const bool firstSeenNow = found->lastDrawn == m_frames && found->texture == nullptr;
    found->lastDrawn = m_frames;
    if (found->texture != nullptr || firstSeenNow || found->bytes() > room()) {
        return found->texture;
    }
    found->texture = scaled(calls, texture, width, height, frame);
    return found->texture;
}

SDL_Texture* PrescaleCache::scaled(SdlDrawCalls& calls, SDL_Texture* texture, int width, int height,
                                   const PixelRect& frame) {
    // In the picture's own format: SDL then scales straight into it, and blends it as it would blend the
    // picture.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    int sourceWidth = 0;
    int sourceHeight = 0;
    SDL_QueryTexture(texture, &format, nullptr, &sourceWidth, &sourceHeight);
    SDL_Texture* copy = SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (copy == nullptr) {
        return nullptr;
    }
    SDL_Texture* drawingInto = SDL_GetRenderTarget(m_renderer);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const bool made = calls.target(copy) && calls.copy(texture, PixelRect{0, 0, sourceWidth, sourceHeight},
                                                       OutputRect{0.0f, 0.0f, static_cast<float>(width),
                                                                  static_cast<float>(height)});
    SDL_SetTextureBlendMode(texture, blend);
    calls.target(drawingInto);
    // Back on the window, its clip to the frame holds again; a capture has none.
    if (drawingInto == nullptr) {
        calls.clip(&frame);
    }
    if (!made) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, blend);
    return copy;
}

} // namespace engine::sdl
