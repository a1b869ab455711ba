#include "engine/backends/sdl/SdlTextureTable.hpp"

#include <SDL.h>

namespace engine::sdl {

SdlTextureTable::~SdlTextureTable() {
    clear();
}

TextureHandle SdlTextureTable::add(SDL_Texture* texture) {
    // Handles are never reused, so a stale handle can only miss, never draw someone else's picture.
    const TextureHandle handle = m_next++;
    m_textures.emplace(handle, texture);
    return handle;
}

SDL_Texture* SdlTextureTable::find(TextureHandle handle) const {
    const auto it = m_textures.find(handle);
    return it == m_textures.end() ? nullptr : it->second;
}

void SdlTextureTable::release(TextureHandle handle) {
    const auto it = m_textures.find(handle);
    if (it == m_textures.end()) {
        return;
    }
    SDL_DestroyTexture(it->second);
    m_textures.erase(it);
}

void SdlTextureTable::clear() {
    for (const auto& [handle, texture] : m_textures) {
        SDL_DestroyTexture(texture);
    }
    m_textures.clear();
}

} // namespace engine::sdl
