#pragma once

#include "engine/services/ResourceProvider.hpp"

#include <cstddef>
#include <unordered_map>

struct SDL_Texture;

namespace engine::sdl {

// The textures behind the handles that the resource provider gives out and the renderer draws: the one
// table both sides share. It owns the textures; they must go before their SDL renderer does.
class SdlTextureTable {
public:
    SdlTextureTable() = default;
    ~SdlTextureTable();
    SdlTextureTable(const SdlTextureTable&) = delete;
    SdlTextureTable& operator=(const SdlTextureTable&) = delete;

    // Takes the texture over and returns its new handle (never 0).
    [[nodiscard]] TextureHandle add(SDL_Texture* texture);
    // The texture of a handle; null for 0, a released or an unknown handle.
    [[nodiscard]] SDL_Texture* find(TextureHandle handle) const;
    // Destroys the handle's texture; an unknown handle does nothing.
    void release(TextureHandle handle);
    void clear();
    [[nodiscard]] std::size_t size() const { return m_textures.size(); }

private:
    std::unordered_map<TextureHandle, SDL_Texture*> m_textures;
    TextureHandle m_next = 1;
};

} // namespace engine::sdl
