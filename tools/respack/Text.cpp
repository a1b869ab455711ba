/*
 * Turns a line of text into a styled picture and places it on an image. mask() gets coverage from
 * SDL_ttf through the font cache; render() stacks shadow, outline and gradient fill from those
 * masks, back to front; drawText() centres the result and shrinks it if needed. Failures in
 * opening, lettering or converting are thrown as runtime_error with the library's message.
 */
#include "tools/respack/Text.hpp"

#include "tools/respack/Draw.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace respack {

namespace {

// Coverage below this is the blur of the shadow, not ink, when a picture is centred by its ink.
constexpr float kInkThreshold = 0.25f;

// Takes ownership of the surface and frees it even when the conversion fails, so the caller must
// not touch it afterwards.
Image fromSurface(SDL_Surface* surface) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (argb == nullptr) {
        throw std::runtime_error(std::string("text: cannot convert a surface: ") + SDL_GetError());
    }
    Image out(argb->w, argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // The pitch counts bytes and may include padding, so the row is found through a byte
        // pointer before it is read as 32-bit pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const float a = static_cast<float>((row[x] >> 24) & 0xffu) / 255.0f;
            // White with its colour already multiplied by alpha, hence the same value in all four
            // channels.
            out.at(x, y) = Pixel{a, a, a, a};
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return out;
}

} // namespace

// Closes every cached font, so the renderer has to be destroyed before TTF_Quit.
TextRenderer::~TextRenderer() {
    for (auto& [key, font] : m_fonts) {
        TTF_CloseFont(font);
    }
}

std::set<std::string> TextRenderer::opened() const {
    std::set<std::string> paths;
    for (const auto& [key, font] : m_fonts) {
        paths.insert(key.first);
    }
    return paths;
}

TTF_Font* TextRenderer::open(const FontSource& font, int size) {
    // Size is part of the key because a TTF_Font is opened at one size. The cache keeps ownership,
    // so callers must not close what they get.
    const auto key = std::make_pair(std::string(font.path), size);
    if (const auto found = m_fonts.find(key); found != m_fonts.end()) {
        return found->second;
    }
    TTF_Font* opened = TTF_OpenFont(font.path, size);
    if (opened == nullptr) {
        throw std::runtime_error(std::string("cannot open the font ") + font.path + " (Debian package " +
                                 font.package + "): " + TTF_GetError());
    }
    m_fonts.emplace(key, opened);
    return opened;
}

Image TextRenderer::mask(const FontSource& font, int size, std::string_view text, int outline) {
    TTF_Font* f = open(font, size);
    TTF_SetFontOutline(f, outline);
    const std::string line(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255});
    // The cached font is shared, so its outline is reset at once, before the error check can
    // throw; otherwise a later user of the font could inherit it.
    TTF_SetFontOutline(f, 0);
    if (surface == nullptr) {
        throw std::runtime_error("cannot letter '" + line + "' in " + font.path + ": " + TTF_GetError());
    }
    return fromSurface(surface);
}

Image TextRenderer::render(const TextStyle& style, std::string_view text) {
    const Image body = mask(style.font, style.size, text);
    const int o = style.outlineWidth;
    const int drop = style.shadow.a > 0.0f ? style.shadowDrop : 0;
    const int blurRadius = drop > 0 ? std::max(2, drop) : 0;
    // Room on every side for outline, dropped shadow and its blur. An outline of 2 and a drop of 3
    // give a blur of 3 and a margin of 2 + 3 + 3 + 2 = 10.
    const int margin = o + drop + blurRadius + 2;
    Image out(body.width() + 2 * margin, body.height() + 2 * margin);
    const Image ring = o > 0 ? mask(style.font, style.size, text, o) : Image();
    if (drop > 0) {
        // The shadow is cast by the outlined letters when there is an outline, so it shows beyond
        // the ring.
        const Image& outer = o > 0 ? ring : body;
        Image soft(out.width(), out.height());
        soft.composite(silhouette(outer, style.shadow), margin - o, margin - o + drop);
        blur(soft, blurRadius);
        out.composite(soft, 0, 0);
    }
    if (o > 0) {
        // The outlined mask reaches o pixels further left and up than the body, so it starts that
        // much earlier to line up.
        out.composite(silhouette(ring, style.outline), margin - o, margin - o);
    }
    // The fill: the vertical gradient runs over the body's own rows.
    const Paint fillPaint = Paint::vertical(style.top, style.bottom, static_cast<float>(margin),
                                            static_cast<float>(margin + body.height()));
    for (int y = 0; y < body.height(); ++y) {
        for (int x = 0; x < body.width(); ++x) {
            const float a = body.at(x, y).a;
            if (a > 0.0f) {
                const int px = x + margin;
                const int py = y + margin;
                // The half pixel samples the gradient at the pixel's centre.
                out.blend(px, py, fillPaint.at(static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f),
                          a);
            }
        }
    }
    return cropped(out, coverageBox(out, 0.0f));
}

void drawText(Image& target, TextRenderer& text, const TextStyle& style, std::string_view line, float cx,
              float cy, float maxWidth) {
    const Image picture = text.render(style, line);
    // The shadow makes the picture lopsided, so centring goes by the solid ink and not by the
    // picture's size.
    const PixelBox ink = coverageBox(picture, kInkThreshold);
    const float inkCx = static_cast<float>(ink.x0 + ink.x1) * 0.5f;
    const float inkCy = static_cast<float>(ink.y0 + ink.y1) * 0.5f;
    const float halfW = static_cast<float>(picture.width()) * 0.5f;
    const float halfH = static_cast<float>(picture.height()) * 0.5f;
    // Only ever shrinks, and a maxWidth of zero means no limit: ink 200 wide with a limit of 150
    // gives 0.75.
    const float scale = maxWidth > 0.0f && static_cast<float>(ink.width()) > maxWidth
                            ? maxWidth / static_cast<float>(ink.width())
                            : 1.0f;
    // At full size the picture goes down on whole pixels, without scaling.
    if (scale == 1.0f) {
        target.composite(picture, static_cast<int>(std::lround(cx - inkCx)),
                         static_cast<int>(std::lround(cy - inkCy)));
        return;
    }
    // Shifts the picture by the scaled gap between its own centre and the ink's. With halfW 60,
    // inkCx 56 and scale 0.5, x becomes cx + 2.
    drawImage(
        target, picture,
        Placement{cx - (inkCx - halfW) * scale, cy - (inkCy - halfH) * scale, scale, scale, 0.0f, 1.0f});
}

} // namespace respack
