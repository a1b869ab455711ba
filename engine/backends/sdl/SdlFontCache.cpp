#include "engine/backends/sdl/SdlFontCache.hpp"

#include "engine/backends/sdl/ResourceFileChecks.hpp"

#include <SDL_ttf.h>

namespace engine::sdl {

namespace {

// Far beyond any font the game ships (the largest is under half a megabyte).
constexpr std::size_t kMaxFontBytes = std::size_t{64} << 20;

} // namespace

SdlFontCache::~SdlFontCache() {
    for (const auto& [key, font] : m_fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
}

TTF_Font* SdlFontCache::font(const std::filesystem::path& file, int pixelSize) {
    const auto key = std::make_pair(file.string(), pixelSize);
    if (const auto it = m_fonts.find(key); it != m_fonts.end()) {
        return it->second;
    }
    TTF_Font* opened = nullptr;
    // FreeType would happily try a directory or a device; only a regular file can be a font. A font cut
    // short still opens and then draws nothing at all, so it counts as broken.
    const std::optional<std::string> bytes = readResourceFile(file, kMaxFontBytes);
    if (bytes && !fontFileDamage(*bytes)) {
        opened = TTF_OpenFont(key.first.c_str(), pixelSize);
    }
    m_fonts.emplace(key, opened);
    return opened;
}

std::size_t SdlFontCache::openCount() const {
    std::size_t count = 0;
    for (const auto& [key, font] : m_fonts) {
        count += font != nullptr ? 1 : 0;
    }
    return count;
}

} // namespace engine::sdl
