#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Fonts opened once per (file, pixel size) and kept open; a file that fails to open is remembered as
// failed, so a broken font is not read again for every label. Needs SDL_ttf started (SdlLibraries).
class SdlFontCache {
public:
    SdlFontCache() = default;
    ~SdlFontCache();
    SdlFontCache(const SdlFontCache&) = delete;
    SdlFontCache& operator=(const SdlFontCache&) = delete;

    // The open font, or null when the file is missing, not a font, or a font cut short.
    [[nodiscard]] TTF_Font* font(const std::filesystem::path& file, int pixelSize);
    [[nodiscard]] std::size_t openCount() const;

private:
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
};

} // namespace engine::sdl
