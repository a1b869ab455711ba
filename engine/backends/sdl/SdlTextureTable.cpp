#include "engine/backends/sdl/SdlTextureTable.hpp"

#include "engine/backends/sdl/ResourceFileChecks.hpp"
#include "engine/core/Log.hpp"

#include <SDL.h>
#include <cstddef>
#include <cstring>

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

SDL_Texture* SdlTextureTable::textureOf(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Rect* translucent) {
    if (surface == nullptr) {
        return nullptr;
    }
    if (translucent != nullptr) {
        *translucent = translucentArea(surface);
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

TextureHandle SdlTextureTable::add(SDL_Texture* texture, SDL_Rect translucent) {
    // Handles are never reused, so a stale handle can only miss, never draw someone else's picture.
    const TextureHandle handle = m_next++;
    m_entries.emplace(handle, Entry{texture, {}, PictureFormat::Qoi, {}, translucent});
    return handle;
}

TextureHandle SdlTextureTable::addFile(const std::filesystem::path& file, PictureFormat format,
                                       const std::string& name) {
    const TextureHandle handle = m_next++;
    m_entries.emplace(handle, Entry{nullptr, file, format, name, kAnywhere});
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
    entry.texture = textureOf(m_renderer, surface, &entry.translucent);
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

SDL_Rect SdlTextureTable::translucent(TextureHandle handle) const {
    const auto it = m_entries.find(handle);
    return it == m_entries.end() ? kAnywhere : it->second.translucent;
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

SDL_Rect translucentArea(SDL_Surface* surface) {
    if (surface == nullptr) {
        return {};
    }
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    const SDL_PixelFormat* format = surface->format;
    if (SDL_HasColorKey(surface) == SDL_TRUE || format->palette != nullptr) {
        return whole;
    }
    if (format->Amask == 0) {
        return {};
    }
    if (format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) {
        return whole;
    }
    const Uint32 alpha = format->Amask;
    const auto pixel = [surface](int x, int y) {
        Uint32 value = 0;
        std::memcpy(&value,
                    static_cast<const Uint8*>(surface->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface->pitch + static_cast<std::ptrdiff_t>(x) * 4,
                    sizeof value);
        return value;
    };
    // A pass over the whole row with nothing that stops early goes many pixels at a time.
    const auto rowIsOpaque = [&](int y) {
        Uint32 all = 0xffffffffu;
        for (int x = 0; x < surface->w; ++x) {
            all &= pixel(x, y);
        }
        return (all & alpha) == alpha;
    };
    int top = 0;
    while (top < surface->h && rowIsOpaque(top)) {
        ++top;
    }
    int bottom = surface->h;
    while (bottom > top && rowIsOpaque(bottom - 1)) {
        --bottom;
    }
    // Between them, each row only has to be looked at where it could still widen the area.
    int left = surface->w;
    int right = 0;
    for (int y = top; y < bottom && (left > 0 || right < surface->w); ++y) {
        for (int x = 0; x < left; ++x) {
            if ((pixel(x, y) & alpha) != alpha) {
                left = x;
                break;
            }
        }
        for (int x = surface->w - 1; x >= right; --x) {
            if ((pixel(x, y) & alpha) != alpha) {
                right = x + 1;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return bottom > top ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

} // namespace engine::sdl
