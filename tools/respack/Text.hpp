#pragma once

#include "tools/respack/Color.hpp"
#include "tools/respack/FontSources.hpp"
#include "tools/respack/Image.hpp"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

struct _TTF_Font;

namespace respack {

// How a piece of lettering looks: a vertical gradient fill, an outline round it and a drop shadow.
struct TextStyle {
    FontSource font = kButtonFont;
    int size = 32;
    Color top{1.0f, 1.0f, 1.0f, 1.0f};
    Color bottom{1.0f, 1.0f, 1.0f, 1.0f};
    Color outline{0.0f, 0.0f, 0.0f, 0.0f};
    int outlineWidth = 0;
    Color shadow{0.0f, 0.0f, 0.0f, 0.0f};
    int shadowDrop = 0;
};

// Lettering through SDL2_ttf. Fonts are opened once per size and kept until the end of the run.
class TextRenderer {
public:
    TextRenderer() = default;
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The text's coverage as a white picture, one line, with the font's outline widened by outline pixels.
    [[nodiscard]] Image mask(const FontSource& font, int size, std::string_view text, int outline = 0);
    // The lettering with its fill, outline and shadow, cropped to its ink.
    [[nodiscard]] Image render(const TextStyle& style, std::string_view text);
    // The font files opened so far.
    [[nodiscard]] std::set<std::string> opened() const;

private:
    _TTF_Font* open(const FontSource& font, int size);

    std::map<std::pair<std::string, int>, _TTF_Font*> m_fonts;
};

// Draws lettering with its ink centred on (cx, cy), shrinking it to maxWidth when it is wider.
void drawText(Image& target, TextRenderer& text, const TextStyle& style, std::string_view line, float cx,
              float cy, float maxWidth = 0.0f);

} // namespace respack
