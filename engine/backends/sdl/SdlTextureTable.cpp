#include "engine/backends/sdl/SdlTextureTable.hpp"

#include "engine/backends/sdl/ResourceFileChecks.hpp"
#include "engine/backends/sdl/SdlDrawCalls.hpp"
#include "engine/backends/sdl/TranslucentArea.hpp"

#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <string>

namespace engine::sdl {

namespace {

constexpr int kCheckerCell = 8;
constexpr std::uint8_t kMagenta[3] = {255, 0, 255};

// What became of a picture file: nullopt when the file turned out broken, otherwise its texture (null
// when SDL could not make one).
using Made = std::optional<SDL_Texture*>;

} // namespace

SurfacePtr makePlaceholderSurface() {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface == nullptr) {
        return nullptr;
    }
    const Uint32 magenta = SDL_MapRGBA(surface->format, kMagenta[0], kMagenta[1], kMagenta[2], 255);
    const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int cellY = 0; cellY < kPlaceholderSize; cellY += kCheckerCell) {
        for (int cellX = 0; cellX < kPlaceholderSize; cellX += kCheckerCell) {
            const bool isMagenta = ((cellX + cellY) / kCheckerCell) % 2 == 0;
            const SDL_Rect cell{cellX, cellY, kCheckerCell, kCheckerCell};
            SDL_FillRect(surface.get(), &cell, isMagenta ? magenta : black);
        }
    }
    return surface;
}

SdlTextureTable::SdlTextureTable(SDL_Renderer* renderer, LogSink& log)
    : m_renderer(renderer)
    , m_log(log)
    , m_software(isSoftwareRenderer(renderer)) {}

SdlTextureTable::~SdlTextureTable() {
    clear();
}

SDL_Texture* SdlTextureTable::textureOf(SDL_Renderer* renderer, const SurfacePtr& surface,
                                        SDL_Rect* translucent) {
    if (surface == nullptr) {
        return nullptr;
    }
    if (translucent != nullptr) {
        *translucent = translucentArea(surface.get());
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface.get());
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
    if (const auto ahead = m_ahead.find(entry.file); ahead != m_ahead.end()) {
        entry.texture = ahead->second.texture;
        entry.translucent = ahead->second.translucent;
        m_ahead.erase(ahead);
        if (m_textureMade) {
            m_textureMade(entry.file);
        }
        entry.file.clear();
        return;
    }
    const auto fromSurface = [&](const SurfacePtr& surface, SDL_Rect* translucent) -> Made {
        if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
            return std::nullopt;
        }
        return textureOf(m_renderer, surface, translucent);
    };
    const auto fromPixels = [&](const DecodedPixels& decoded) -> Made {
        entry.translucent = decoded.translucent;
        return fromSurface(borrowingSurface(decoded), nullptr);
    };
    Made made;
    if (entry.format != PictureFormat::Qoi) {
        // SDL_image stays on the drawing thread.
        made = fromSurface(SurfacePtr(loadCheckedPicture(entry.file)), &entry.translucent);
    } else if (std::optional<DecodedPixels> decoded = m_loader.takeHeld(entry.file)) {
        made = fromPixels(*decoded);
    } else if (m_software) {
        made = decodeIntoTexture(entry.file, entry.translucent);
    } else {
        made = fromPixels(decodeQoiPixels(entry.file, m_fileBytes));
    }
    if (!made) {
        // The header looked right but the rest is not: the size the game was given stays, the checker
        // fills it.
        m_log.diagnostic(missingImageLine(entry.name));
        made = textureOf(m_renderer, makePlaceholderSurface(), &entry.translucent);
    }
    entry.texture = *made;
    if (m_textureMade) {
        m_textureMade(entry.file);
    }
    entry.file.clear();
}

std::optional<SDL_Texture*> SdlTextureTable::decodeIntoTexture(const std::filesystem::path& file,
                                                               SDL_Rect& translucent) const {
    const std::optional<std::string_view> bytes = readResourceFile(file, kMaxQoiFileBytes, m_fileBytes);
    const std::optional<QoiSize> size = bytes ? qoiSize(*bytes) : std::nullopt;
    if (!size) {
        return std::nullopt;
    }
    // A streaming texture of SDL's software renderer is a surface whose pixels it lends out while locked:
    // the picture is decoded right into them. (A static one would be filled by a copy, and one of a
    // graphics card keeps a second copy in memory for locking.)
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                             size->width, size->height);
    SDL_Surface* pixels = nullptr;
    if (texture == nullptr || SDL_LockTextureToSurface(texture, nullptr, &pixels) != 0) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
        return nullptr;
    }
    const bool whole = decodeQoi(*bytes, static_cast<std::uint8_t*>(pixels->pixels), pixels->pitch);
    translucent = translucentArea(pixels);
    SDL_UnlockTexture(texture);
    if (!whole) {
        SDL_DestroyTexture(texture);
        return std::nullopt;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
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
    prefetch({});
}

void SdlTextureTable::prefetch(std::vector<std::filesystem::path> files) {
    const auto listed = [&files](const std::filesystem::path& file) {
        return std::find(files.begin(), files.end(), file) != files.end();
    };
    // The new holds first, so that a file on both lists is not dropped and decoded again; a picture made
    // ahead is the loader's no more.
    for (const std::filesystem::path& file : files) {
        if (!m_ahead.contains(file)) {
            m_loader.hold(file);
        }
    }
    for (const std::filesystem::path& file : m_prefetched) {
        m_loader.letGo(file);
    }
    std::erase_if(m_ahead, [&](const auto& made) {
        if (listed(made.first)) {
            return false;
        }
        SDL_DestroyTexture(made.second.texture);
        return true;
    });
    m_prefetched = std::move(files);
}

void SdlTextureTable::makeAhead() const {
    std::size_t made = 0;
    while (made < kAheadBytesPerFrame) {
        std::optional<std::pair<std::filesystem::path, DecodedPixels>> decoded = m_loader.takeDecoded();
        if (!decoded) {
            return;
        }
        made += decoded->second.bytes();
        // Where SDL cannot make it now, the draw that needs it decodes the picture again.
        if (SDL_Texture* texture = textureOf(m_renderer, borrowingSurface(decoded->second))) {
            m_ahead.emplace(std::move(decoded->first), Ahead{texture, decoded->second.translucent});
        }
    }
}

} // namespace engine::sdl
