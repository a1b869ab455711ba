#include "engine/backends/sdl/SoftwareDrawPath.hpp"

#include <SDL.h>

namespace engine::sdl {

namespace {

// A picture is scaled ahead when it is drawn over at least a sixteenth of the frame and at most twice
// the frame's width and height (a copy then holds at most four frames' pixels).
constexpr float kPrescaleSmallestShare = 1.0f / 16.0f;
constexpr float kPrescaleLargest = 2.0f;

bool worthPrescaling(const OutputRect& target, const PixelRect& frame) {
    const auto frameWidth = static_cast<float>(frame.w);
    const auto frameHeight = static_cast<float>(frame.h);
    return target.w * target.h >= kPrescaleSmallestShare * frameWidth * frameHeight &&
           target.w <= kPrescaleLargest * frameWidth && target.h <= kPrescaleLargest * frameHeight;
}

} // namespace

void SoftwareDrawPath::copyUpright(SDL_Texture* texture, TextureHandle picture, const UprightCopy& copy,
                                   Color4B color, const DrawArea& area, bool clip) {
    const bool mirrored = copy.mirroredX || copy.mirroredY;
    Drawn drawn{texture, copy, translucentPart(picture, copy)};
    if (picture != 0 && !mirrored && worthPrescaling(copy.target, area.frame)) {
        drawn = prescaledIfWorth(drawn, picture, area);
    }
    const TextureTint tint(drawn.texture, color);
    if (!clip && atOwnSize(drawn.copy.source, drawn.copy.target) && !mirrored && color.a == 255) {
        copyOpaqueApart(drawn);
    } else {
        copyWholeOrClipped(m_calls, drawn.texture, drawn.copy, area.frame, clip);
    }
}

PixelRect SoftwareDrawPath::translucentPart(TextureHandle picture, const UprightCopy& copy) const {
    // Particles and captures are taken as translucent throughout.
    if (picture == 0) {
        return copy.source;
    }
    const SDL_Rect known = m_pictures.translucent(picture);
    return PixelRect{known.x, known.y, known.w, known.h};
}

SoftwareDrawPath::Drawn SoftwareDrawPath::prescaledIfWorth(const Drawn& picture, TextureHandle handle,
                                                           const DrawArea& area) {
    const OutputRect& target = picture.copy.target;
    // Where SDL would scale it to: it cuts each number of the target to whole pixels.
    const PixelRect scaledTo{static_cast<int>(target.x), static_cast<int>(target.y),
                             static_cast<int>(target.w), static_cast<int>(target.h)};
    // SDL scales a copy that lies inside the output but crosses the frame's edge (a letterbox whose edge
    // falls inside a pixel) in a clipped part of its own, spacing the texels anew: such a copy stays
    // SDL's, so that it keeps its pixels. Wholly inside the frame, or crossing the output's edge (SDL then
    // scales it whole in a scratch picture), the copy made ahead is SDL's very own.
    const bool clippedBySdl = liesInside(scaledTo, area.output) && !liesInside(scaledTo, area.frame);
    const PixelRect& source = picture.copy.source;
    if (clippedBySdl || (scaledTo.w == source.w && scaledTo.h == source.h)) {
        return picture;
    }
    SDL_Texture* copy =
        m_pictures.prescaled(m_calls, handle, picture.texture, scaledTo.w, scaledTo.h, area.frame);
    if (copy == nullptr) {
        return picture;
    }
    Drawn drawn{copy, picture.copy, scaledArea(picture.translucent, source, scaledTo.w, scaledTo.h)};
    drawn.copy.source = PixelRect{0, 0, scaledTo.w, scaledTo.h};
    drawn.copy.target.w = static_cast<float>(scaledTo.w);
    drawn.copy.target.h = static_cast<float>(scaledTo.h);
    return drawn;
}

void SoftwareDrawPath::copyOpaqueApart(const Drawn& drawn) {
    const PixelRect& source = drawn.copy.source;
    const OutputRect& target = drawn.copy.target;
    const OpaqueParts parts = opaquePartsOf(source, drawn.translucent);
    if (parts.whole) {
        m_calls.copy(drawn.texture, source, target);
        return;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(drawn.texture, &blend);
    SDL_SetTextureBlendMode(drawn.texture, SDL_BLENDMODE_NONE);
    for (const PixelRect& part : parts.opaque) {
        if (part.w > 0 && part.h > 0) {
            m_calls.copy(drawn.texture, part, placedAtOwnSize(part, source, target));
        }
    }
    SDL_SetTextureBlendMode(drawn.texture, blend);
    if (parts.blended.w > 0 && parts.blended.h > 0) {
        m_calls.copy(drawn.texture, parts.blended, placedAtOwnSize(parts.blended, source, target));
    }
}

} // namespace engine::sdl
