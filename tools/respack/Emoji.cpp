/*
 * Renders single emoji code points with SDL2_ttf into premultiplied pictures and keeps them, so
 * that a code point is rendered and cropped once per EmojiSource. The constructor opens the font,
 * glyph() renders on the first request and fills the cache, and fitted() and draw() both start
 * from that cached picture and scale it by its longer side. SDL_ttf must be initialised before an
 * EmojiSource is made and stay so until it is destroyed. Failures are thrown, and a failed glyph
 * leaves no cache entry.
 */
#include "tools/respack/Emoji.hpp"

#include "tools/respack/FontSources.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace respack {

namespace {

// Coverage at or below this is the glyph's faint halo; the crop ignores it so pictures are tight.
constexpr float kCropThreshold = 0.02f;

// Pads to at least four digits: 0x2B gives U+002B, 0x1F600 gives U+1F600.
std::string hexOf(char32_t codePoint) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(codePoint));
    return buffer;
}

} // namespace

EmojiSource::EmojiSource() {
    m_font = TTF_OpenFont(kEmojiFont.path, kEmojiFontSize);
    if (m_font == nullptr) {
        throw std::runtime_error(std::string("cannot open ") + kEmojiFont.path + " (Debian package " +
                                 kEmojiFont.package + "): " + TTF_GetError());
    }
}

EmojiSource::~EmojiSource() {
    TTF_CloseFont(m_font);
}

// The returned reference stays valid as long as this EmojiSource lives: map nodes do not move on
// insertion, and nothing here erases them.
const Image& EmojiSource::glyph(char32_t codePoint) {
    if (const auto found = m_glyphs.find(codePoint); found != m_glyphs.end()) {
        return found->second;
    }
    if (TTF_GlyphIsProvided32(m_font, static_cast<Uint32>(codePoint)) == 0) {
        throw std::runtime_error("the emoji font has no picture for " + hexOf(codePoint));
    }
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(m_font, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        throw std::runtime_error("cannot render " + hexOf(codePoint) + ": " + TTF_GetError());
    }
    // One known 32-bit layout, alpha in the top byte of the value, is what the shifts below rely
    // on.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (argb == nullptr) {
        throw std::runtime_error("cannot convert " + hexOf(codePoint) + ": " + SDL_GetError());
    }
    Image full(argb->w, argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // The pitch is in bytes and may exceed four times the width, hence the step through a byte
        // pointer.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const Uint32 v = row[x];
            const Color straight{
                static_cast<float>((v >> 16) & 0xffu) / 255.0f, static_cast<float>((v >> 8) & 0xffu) / 255.0f,
                static_cast<float>(v & 0xffu) / 255.0f, static_cast<float>((v >> 24) & 0xffu) / 255.0f};
            full.at(x, y) = premultiply(straight);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    const PixelBox box = coverageBox(full, kCropThreshold);
    // With no pixel above the threshold the box is 0 x 0; throwing here keeps fitted() and draw()
    // from dividing by a zero side.
    if (box.width() == 0) {
        throw std::runtime_error("the emoji " + hexOf(codePoint) + " renders empty");
    }
    return m_glyphs.emplace(codePoint, cropped(full, box)).first->second;
}

Image EmojiSource::fitted(char32_t codePoint, int longSide) {
    const Image& source = glyph(codePoint);
    // A 136 x 128 picture with longSide 68 gets the scale 0.5 and becomes 68 x 64.
    const float scale =
        static_cast<float>(longSide) / static_cast<float>(std::max(source.width(), source.height()));
    // A very thin picture could round to zero pixels on its short side, so each side is held at 1
    // or more.
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(source.width()) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(source.height()) * scale)));
    return resampled(source, w, h);
}

void EmojiSource::draw(Image& target, char32_t codePoint, float cx, float cy, float longSide, float degrees,
                       float opacity) {
    const Image& source = glyph(codePoint);
    const float scale = longSide / static_cast<float>(std::max(source.width(), source.height()));
    drawImage(target, source, Placement{cx, cy, scale, scale, degrees, opacity});
}

} // namespace respack
