/*
 * Turns picture files into SDL textures on demand and keeps the account of what they occupy off
 * screen. An entry starts with a file and no texture; the first lookup runs materialise, which
 * takes a texture made ahead, or pixels the loader holds, or decodes on the spot, and falls back
 * to the checker when the file is broken. Between frames, frameShown feeds the other route, from
 * the loader into m_ahead. Textures change hands among m_entries, m_ahead and m_pool, and each
 * must have one holder at a time, or it would be given back twice.
 */
#include "engine/backends/sdl/SdlPictures.hpp"

#include "engine/backends/sdl/DecodedPixels.hpp"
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
            // The cell's column and row numbers are added and the parity picks the colour: the
            // cell at (8, 0) gives 8 / 8 = 1, odd, so black, and the one at (8, 8) gives 16 / 8 =
            // 2, even, so magenta.
            const bool isMagenta = ((cellX + cellY) / kCheckerCell) % 2 == 0;
            const SDL_Rect cell{cellX, cellY, kCheckerCell, kCheckerCell};
            SDL_FillRect(surface.get(), &cell, isMagenta ? magenta : black);
        }
    }
    return surface;
}

// The pool is built from m_software, so that member has to stay declared before m_pool: members
// are initialised in the order of their declaration, not of this list.
SdlPictures::SdlPictures(SDL_Renderer* renderer, LogSink& log)
    : m_renderer(renderer)
    , m_log(log)
    , m_software(isSoftwareRenderer(renderer))
    , m_pool(renderer, m_software)
    , m_prescaled(renderer) {}

SdlPictures::~SdlPictures() {
    clear();
}

SDL_Texture* SdlPictures::textureOf(SDL_Renderer* renderer, const SurfacePtr& surface,
                                    SDL_Rect* translucent) {
    if (surface == nullptr) {
        return nullptr;
    }
    // Measured from the surface, whose pixels can be read directly; a static texture offers no
    // such reading afterwards.
    if (translucent != nullptr) {
        *translucent = translucentArea(surface.get());
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface.get());
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return texture;
}

TextureHandle SdlPictures::add(SDL_Texture* texture, SDL_Rect translucent) {
    // Handles are never reused, so a stale handle can only miss, never draw someone else's picture.
    const TextureHandle handle = m_next++;
    // The empty file marks the entry as finished: texture() never tries to decode it, even if the
    // texture passed in is null.
    m_entries.emplace(handle, Entry{texture, {}, PictureFormat::Qoi, {}, translucent});
    return handle;
}

TextureHandle SdlPictures::addFile(const std::filesystem::path& file, PictureFormat format,
                                   const std::string& name) {
    const TextureHandle handle = m_next++;
    // Nothing is read here. Until the picture is decoded its translucent area stays at kAnywhere,
    // the cautious answer, which claims no part to be opaque.
    m_entries.emplace(handle, Entry{nullptr, file, format, name, kAnywhere});
    return handle;
}

int SdlPictures::pictureAccess() const {
    return m_software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

// Runs at most once for an entry, since it ends by clearing the file that texture() checks. If SDL
// could make no texture, the entry therefore stays without one and later lookups return null
// without another decoding.
void SdlPictures::materialise(Entry& entry) {
    if (const auto ahead = m_ahead.find(entry.file); ahead != m_ahead.end()) {
        entry.texture = ahead->second.texture;
        entry.translucent = ahead->second.translucent;
        // The texture now belongs to the entry. Left in m_ahead, it would go to the pool with the
        // next prefetch list while the entry still draws it. A second handle to the same file
        // finds nothing here and gets a texture of its own.
        m_ahead.erase(ahead);
    } else {
        Made made = decoded(entry);
        // Only nullopt, a broken file, leads to the placeholder. A null texture inside the
        // optional means that SDL failed, and is kept as it is.
        if (!made) {
            // The header looked right but the rest is not: the size the game was given stays, the checker
            // fills it.
            m_log.diagnostic(missingImageLine(entry.name));
            made = textureOf(m_renderer, makePlaceholderSurface(), &entry.translucent);
        }
        entry.texture = *made;
    }
    // The observer needs the path, so it is told before the path is cleared.
    if (m_textureMade) {
        m_textureMade(entry.file);
    }
    entry.file.clear();
}

// Tries the cheapest source first for QOI: pixels already held by the loader, then on the software
// renderer a decoding straight into the texture, otherwise a decoding into memory followed by an
// upload. Each route also sets the entry's translucent area.
SdlPictures::Made SdlPictures::decoded(Entry& entry) {
    if (entry.format != PictureFormat::Qoi) {
        // SDL_image stays on the drawing thread.
        const SurfacePtr surface(loadCheckedPicture(entry.file));
        if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
            return std::nullopt;
        }
        return textureOf(m_renderer, surface, &entry.translucent);
    }
    std::optional<DecodedPixels> pixels = m_loader.takeHeld(entry.file);
    if (!pixels && m_software) {
        return decodeIntoTexture(entry.file, entry.translucent);
    }
    if (!pixels) {
        pixels = decodeQoiPixels(entry.file, m_fileBytes);
    }
    entry.translucent = pixels->translucent;
    return textureOfPixels(*pixels);
}

SdlPictures::Made SdlPictures::textureOfPixels(const DecodedPixels& decoded) {
    if (decoded.pixels == nullptr) {
        return std::nullopt;
    }
    SDL_Texture* texture =
        m_pool.take(SDL_PIXELFORMAT_RGBA32, pictureAccess(), decoded.width, decoded.height);
    if (texture != nullptr &&
        SDL_UpdateTexture(texture, nullptr, decoded.pixels.get(), decoded.pitch()) != 0) {
        // The texture came from the pool and nobody else knows of it yet, so a failed upload has
        // to hand it back here.
        m_pool.giveBack(texture);
        return nullptr;
    }
    return texture;
}

SdlPictures::Made SdlPictures::decodeIntoTexture(const std::filesystem::path& file, SDL_Rect& translucent) {
    const std::optional<std::string_view> bytes = readResourceFile(file, kMaxQoiFileBytes, m_fileBytes);
    const std::optional<QoiSize> size = bytes ? qoiSize(*bytes) : std::nullopt;
    // The size comes from the header alone, because the texture must exist before there is
    // anywhere to decode to.
    if (!size) {
        return std::nullopt;
    }
    // The picture is decoded right into the pixels SDL lends out while the texture is locked. (A static
    // texture would be filled by a copy.)
    SDL_Texture* texture =
        m_pool.take(SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, size->width, size->height);
    SDL_Surface* pixels = nullptr;
    if (texture == nullptr || SDL_LockTextureToSurface(texture, nullptr, &pixels) != 0) {
        m_pool.giveBack(texture);
        return nullptr;
    }
    const bool whole = decodeQoi(*bytes, static_cast<std::uint8_t*>(pixels->pixels), pixels->pitch);
    // Has to happen before the unlock, which ends the life of the lent surface; SDL frees that
    // surface itself. For a broken file the result is measured from incomplete pixels, but
    // materialise overwrites it with the placeholder's.
    translucent = translucentArea(pixels);
    SDL_UnlockTexture(texture);
    if (!whole) {
        m_pool.giveBack(texture);
        return std::nullopt;
    }
    return texture;
}

SDL_Texture* SdlPictures::texture(TextureHandle handle) {
    const auto it = m_entries.find(handle);
    if (it == m_entries.end()) {
        return nullptr;
    }
    // Both conditions count: a null texture with a path is a picture not decoded yet, while a null
    // texture without one was already tried and is not tried again.
    if (it->second.texture == nullptr && !it->second.file.empty()) {
        materialise(it->second);
    }
    return it->second.texture;
}

SDL_Rect SdlPictures::translucent(TextureHandle handle) const {
    const auto it = m_entries.find(handle);
    return it == m_entries.end() ? kAnywhere : it->second.translucent;
}

PictureState SdlPictures::state(TextureHandle handle) const {
    const auto it = m_entries.find(handle);
    if (it == m_entries.end() || it->second.texture != nullptr) {
        return it == m_entries.end() ? PictureState::Named : PictureState::Texture;
    }
    // Asked before the prefetch list, because a file stays on that list after its texture was made
    // ahead and would otherwise be reported as still on the loader.
    if (m_ahead.contains(it->second.file)) {
        return PictureState::MadeAhead;
    }
    const bool listed =
        std::find(m_prefetched.begin(), m_prefetched.end(), it->second.file) != m_prefetched.end();
    return listed ? PictureState::OnLoader : PictureState::Named;
}

std::size_t SdlPictures::heldBytes(TextureHandle handle) const {
    const auto it = m_entries.find(handle);
    int width = 0;
    int height = 0;
    if (it == m_entries.end() || it->second.texture == nullptr ||
        SDL_QueryTexture(it->second.texture, nullptr, nullptr, &width, &height) != 0) {
        return 0;
    }
    // Four bytes a pixel, so 1024 x 768 counts as 3,145,728 bytes. The sides are widened before
    // multiplying, so the product is not computed in int.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

void SdlPictures::release(TextureHandle handle) {
    const auto it = m_entries.find(handle);
    if (it == m_entries.end()) {
        return;
    }
    // An entry that was never drawn passes null here, so giveBack has to accept null.
    m_pool.giveBack(it->second.texture);
    m_entries.erase(it);
}

void SdlPictures::clear() {
    for (const auto& [handle, entry] : m_entries) {
        m_pool.giveBack(entry.texture);
    }
    m_entries.clear();
    // An empty list lets go of every file the loader was asked to hold and gives the textures in
    // m_ahead to the pool.
    prefetch({});
}

void SdlPictures::prefetch(std::vector<std::filesystem::path> files) {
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
        m_pool.giveBack(made.second.texture);
        return true;
    });
    // Comes last: the loop above needs the old list, and `listed` reads `files` by reference, so
    // moving it earlier would make every picture made ahead look unlisted.
    m_prefetched = std::move(files);
}

SDL_Texture* SdlPictures::prescaled(SdlDrawCalls& calls, TextureHandle handle, SDL_Texture* texture,
                                    int width, int height, const PixelRect& frame) {
    // Handed over as a function, so the room is worked out when it is asked for. The comparison
    // guards the unsigned subtraction, which would wrap to a huge number once the budget is
    // exceeded.
    const auto room = [this] {
        const std::size_t used = offscreenBytes();
        return used < kOffscreenBudget ? kOffscreenBudget - used : 0;
    };
    return m_prescaled.copyOf(calls, handle, texture, width, height, frame, room);
}

// The order matters: outdated copies and textures go first, then new ones are made ahead, and only
// then is the pool trimmed, so that it sees the final sum. If everything but the pool takes 40 MiB
// of the 64, the pool may keep 24; at 64 or more it keeps nothing.
void SdlPictures::frameShown() {
    m_prescaled.frameShown();
    m_pool.frameShown();
    makeAhead();
    const std::size_t others = offscreenBytes() - m_pool.keptBytes();
    m_pool.trimTo(others < kOffscreenBudget ? kOffscreenBudget - others : 0);
}

std::size_t SdlPictures::offscreenBytes() const {
    std::size_t ahead = 0;
    for (const auto& [file, made] : m_ahead) {
        // Start at zero so that a failed query counts the picture as nothing.
        int width = 0;
        int height = 0;
        SDL_QueryTexture(made.texture, nullptr, nullptr, &width, &height);
        ahead += static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
    return m_loader.decodedBytes() + ahead + m_prescaled.heldBytes() + m_pool.keptBytes();
}

void SdlPictures::makeAhead() {
    std::size_t made = 0;
    // Checked before a picture is taken, so the last one may overshoot the limit of 3 MiB. With
    // pictures of 2 MiB each, the first brings the sum to 2, the second to 4, and the loop stops;
    // a single 12 MiB picture still gets its turn.
    while (made < kAheadBytesPerFrame) {
        std::optional<std::pair<std::filesystem::path, DecodedPixels>> decoded = m_loader.takeDecoded();
        if (!decoded) {
            return;
        }
        made += decoded->second.bytes();
        // Where SDL cannot make it now, the draw that needs it decodes the picture again.
        const Made texture = textureOfPixels(decoded->second);
        if (texture && *texture != nullptr) {
            m_ahead.emplace(std::move(decoded->first), Ahead{*texture, decoded->second.translucent});
        }
    }
}

} // namespace engine::sdl
