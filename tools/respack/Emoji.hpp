#pragma once

#include "tools/respack/Draw.hpp"
#include "tools/respack/Image.hpp"

#include <map>

struct _TTF_Font;

namespace respack {

// Full-colour emoji pictures from Noto Color Emoji, through SDL2_ttf, cropped to what they cover.
class EmojiSource {
public:
    EmojiSource();
    ~EmojiSource();
    EmojiSource(const EmojiSource&) = delete;
    EmojiSource& operator=(const EmojiSource&) = delete;

    // The picture of one code point at the font's own size (about 128 pixels); throws when the font has none.
    [[nodiscard]] const Image& glyph(char32_t codePoint);
    // The picture reduced by area so that its longer side is `longSide` pixels.
    [[nodiscard]] Image fitted(char32_t codePoint, int longSide);
    // Draws it with its centre at (cx, cy), its longer side `longSide` pixels, turned by degrees.
    void draw(Image& target, char32_t codePoint, float cx, float cy, float longSide, float degrees = 0.0f,
              float opacity = 1.0f);

private:
    _TTF_Font* m_font = nullptr;
    std::map<char32_t, Image> m_glyphs;
};

} // namespace respack
