#include "engine/backends/sdl/SdlTextureTable.hpp"

#include "engine/backends/sdl/ResourceFileChecks.hpp"
#include "engine/core/Log.hpp"

#include <SDL.h>

namespace engine::sdl {

namespace {

constexpr int kCheckerCell = 8;
constexpr std::uint8_t kMagenta[3] = {255, 0, 255};

} // namespace

SDL_Surface* makePlaceholderSurface() {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    const Uint32 magenta = SDL_MapRGBA(surface->format, kMagenta[0], kMagenta[1], kMagenta[2], 255);
    const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int cellY = 0; cellY < kPlaceholderSize; cellY += kCheckerCell) {
        for (int cellX = 0; cellX < kPlaceholderSize; cellX += kCheckerCell) {
            const bool isMagenta = ((cellX + cellY) / kCheckerCell) % 2 == 0;
            const SDL_Rect cell{cellX, cellY, kCheckerCell, kCheckerCell};
            SDL_FillRect(surface, &cell, isMagenta ? magenta : black);
        }
    }
    return surface;
}

SdlTextureTable::SdlTextureTable(SDL_Renderer* renderer)
    : m_renderer(renderer) {}

SdlTextureTable::~SdlTextureTable() {
    clear();
}

SDL_Texture* SdlTextureTable::textureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

TextureHandle SdlTextureTable::add(SDL_Texture* texture) {
    // Handles are never reused, so a stale handle can only miss, never draw someone else's picture.
    const TextureHandle handle = m_next++;
    m_entries.emplace(handle, Entry{texture, {}, PictureFormat::Qoi, {}});
    return handle;
}

TextureHandle SdlTextureTable::addFile(const std::filesystem::path& file, PictureFormat format,
                                       const std::string& name) {
    const TextureHandle handle = m_next++;
    m_entries.emplace(handle, Entry{nullptr, file, format, name});
    return handle;
}

void SdlTextureTable::materialise(Entry& entry) const {
    SDL_Surface* surface = nullptr;
    // A QOI picture named ahead may be decoded already; SDL_image (PNG) stays on the drawing thread.
    if (entry.format == PictureFormat::Qoi) {
        surface = m_loader.take(entry.file);
    } else {
        surface = loadCheckedPicture(entry.file);
    }
    const bool whole = surface != nullptr && surface->w > 0 && surface->h > 0;
    if (!whole) {
        SDL_FreeSurface(surface);
        // The header looked right but the rest is not: the size the game was given stays, the checker
        // fills it.
        diagnostic("missing or unreadable image: %s", entry.name.c_str());
        surface = makePlaceholderSurface();
    }
    entry.texture = textureOf(m_renderer, surface);
    if (m_textureMade) {
        m_textureMade(entry.file);
    }
    entry.file.clear();
}

SDL_Texture* SdlTextureTable::find(TextureHandle handle) const {
    const auto it = m_entries.find(handle);
    if (it == m_entries.end()) {
        return nullptr;
    }
    if (it->second.texture == nullptr && !it->second.file.empty()) {
        materialise(it->second);
    }
    return it->second.texture;
}

bool SdlTextureTable::hasTexture(TextureHandle handle) const {
    const auto it = m_entries.find(handle);
    return it != m_entries.end() && it->second.texture != nullptr;
}

void SdlTextureTable::drop(const Entry& entry) const {
    if (entry.texture != nullptr) {
        SDL_DestroyTexture(entry.texture);
    }
}

void SdlTextureTable::release(TextureHandle handle) {
    const auto it = m_entries.find(handle);
    if (it == m_entries.end()) {
        return;
    }
    drop(it->second);
    m_entries.erase(it);
}

void SdlTextureTable::clear() {
    for (const auto& [handle, entry] : m_entries) {
        drop(entry);
    }
    m_entries.clear();
}

} // namespace engine::sdl
