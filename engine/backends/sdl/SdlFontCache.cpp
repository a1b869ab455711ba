#include "engine/backends/sdl/SdlFontCache.hpp"

#include <SDL_ttf.h>
#include <system_error>

namespace engine::sdl {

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
    std::error_code error;
    // FreeType would happily try a directory or a device; only a regular file can be a font.
    if (std::filesystem::is_regular_file(file, error)) {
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
