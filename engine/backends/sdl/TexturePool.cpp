/*
 * Recycles textures: giveBack appends to m_kept, take removes a match from anywhere in it, and
 * ageing and trimming drop from the front. m_keptBytes changes with the list, so it stays the sum
 * of its entries.
 */
#include "engine/backends/sdl/TexturePool.hpp"

#include <SDL.h>
#include <algorithm>

namespace engine::sdl {

TexturePool::~TexturePool() {
    // Each kept entry counts at least kSmallestKept bytes, so a limit of zero empties the list.
    trimTo(0);
}

SDL_Texture* TexturePool::take(Uint32 format, int access, int width, int height) {
    const auto found = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept& kept) {
        return kept.format == format && kept.access == access && kept.width == width && kept.height == height;
    });
    SDL_Texture* texture = nullptr;
    if (found != m_kept.end()) {
        texture = found->texture;
        m_keptBytes -= found->bytes();
        m_kept.erase(found);
        // A reused texture may still carry its last user's tint.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    } else {
        texture = SDL_CreateTexture(m_renderer, format, access, width, height);
    }
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

void TexturePool::giveBack(SDL_Texture* texture) {
    if (texture == nullptr) {
        return;
    }
    Kept kept{texture};
    // The query fills in the size that bytes() reads, so it must come first; 256 x 256 pixels are
    // just enough to keep.
    if (SDL_QueryTexture(texture, &kept.format, &kept.access, &kept.width, &kept.height) != 0 || !m_keeps ||
        kept.bytes() < kSmallestKept) {
        SDL_DestroyTexture(texture);
        return;
    }
    kept.givenBackAt = m_frame;
    m_keptBytes += kept.bytes();
    m_kept.push_back(kept);
}

void TexturePool::frameShown() {
    ++m_frame;
    // A texture given back at frame 5 goes when the count reaches 7.
    while (!m_kept.empty() && m_kept.front().givenBackAt + kKeepFrames <= m_frame) {
        dropOldest();
    }
}

void TexturePool::trimTo(std::size_t bytes) {
    while (!m_kept.empty() && m_keptBytes > bytes) {
        dropOldest();
    }
}

void TexturePool::dropOldest() {
    SDL_DestroyTexture(m_kept.front().texture);
    m_keptBytes -= m_kept.front().bytes();
    m_kept.erase(m_kept.begin());
}

} // namespace engine::sdl
