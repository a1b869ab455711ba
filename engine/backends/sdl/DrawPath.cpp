/*
 * Chooses how upright copies reach SDL and supplies the tinting, flipping and clipping helpers for
 * them. makeDrawPath tests the renderer once; afterwards callers go through the virtual
 * copyUpright. The accelerated path here tints the texture, issues the copy whole or in clipped
 * pieces, then clears the tint.
 */
#include "engine/backends/sdl/DrawPath.hpp"

#include "engine/backends/sdl/SoftwareDrawPath.hpp"

#include <SDL.h>
#include <vector>

namespace engine::sdl {

namespace {

// A graphics card blends and scales for nothing: every copy goes to SDL as it is.
class AcceleratedDrawPath final : public DrawPath {
public:
    explicit AcceleratedDrawPath(SdlDrawCalls& calls)
        : m_calls(calls) {}
    void copyUpright(SDL_Texture* texture, TextureHandle /*picture*/, const UprightCopy& copy, Color4B color,
                     const DrawArea& area, bool clip) override {
        // Must be a named object: it holds the tint until the copy below has been issued.
        const TextureTint tint(texture, color);
        copyWholeOrClipped(m_calls, texture, copy, area.frame, clip);
    }

private:
    SdlDrawCalls& m_calls;
};

} // namespace

std::unique_ptr<DrawPath> makeDrawPath(SdlDrawCalls& calls, SdlPictures& pictures) {
    if (isSoftwareRenderer(calls.renderer())) {
        return std::make_unique<SoftwareDrawPath>(calls, pictures);
    }
    return std::make_unique<AcceleratedDrawPath>(calls);
}

SDL_RendererFlip flipOf(const UprightCopy& copy) {
    int flip = SDL_FLIP_NONE;
    if (copy.mirroredX) {
        // The flags combine, so a copy mirrored on both axes carries both.
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (copy.mirroredY) {
        flip |= SDL_FLIP_VERTICAL;
    }
    return static_cast<SDL_RendererFlip>(flip);
}

void copyWholeOrClipped(SdlDrawCalls& calls, SDL_Texture* texture, const UprightCopy& copy,
                        const PixelRect& frame, bool clip) {
    const SDL_RendererFlip flip = flipOf(copy);
    if (!clip) {
        calls.copy(texture, copy.source, copy.target, flip);
        return;
    }
    const PixelRect& source = copy.source;
    const OutputRect& target = copy.target;
    // Each axis is cut on its own; the mirror flag goes along because mirroring reverses which
    // texels meet the frame.
    const std::vector<Span> columns =
        visibleSpans({source.x, source.w, target.x, target.w}, copy.mirroredX, frame.x, frame.x + frame.w);
    const std::vector<Span> rows =
        visibleSpans({source.y, source.h, target.y, target.h}, copy.mirroredY, frame.y, frame.y + frame.h);
    // Every row meets every column: 2 columns and 3 rows make 6 copies. If either axis has no
    // span, nothing is drawn.
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            calls.copy(texture, PixelRect{column.source, row.source, column.count, row.count},
                       OutputRect{column.at, row.at, column.length, row.length}, flip);
        }
    }
}

TextureTint::TextureTint(SDL_Texture* texture, Color4B color)
    : m_texture(texture) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
}

// Resets to neutral rather than to earlier values, so tints on one texture must not be nested. The
// texture must outlive this object.
TextureTint::~TextureTint() {
    SDL_SetTextureColorMod(m_texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(m_texture, 255);
}

} // namespace engine::sdl
