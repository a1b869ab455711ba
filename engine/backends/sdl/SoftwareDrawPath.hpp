#pragma once

#include "engine/backends/sdl/DrawPath.hpp"
#include "engine/backends/sdl/SdlPictures.hpp"

namespace engine::sdl {

// Upright copies on SDL's software renderer, which blends and scales every pixel on the processor. Two
// things spare it work while leaving its pixels as they were:
// - A picture drawn at its own size is copied in parts: what lies outside its translucent part without
//   blending, which gives the same pixels several times faster, and only the translucent part blended.
// - A large picture drawn at another size than its own (the full-frame layers whenever the frame is not
//   1024 x 768 output pixels) is drawn from a copy scaled once to that size (SdlPictures::prescaled). Which
//   texel lands on which pixel is the same as SDL's scaled copy gives, and so is every pixel where no partial
//   alpha is blended, and every pixel with SDL's filtered scaling (a window's). One case differs: with
//   SDL's nearest-texel scaling (the off-screen target's), a partly transparent texel of a picture
//   wholly inside the frame is blended as SDL blends at one size, which rounds differently from its
//   blend while scaling, by at most 2 of 255 per channel. SDL itself takes that one-size blend for the
//   same picture as soon as it reaches past the output's edge, so neither is the more right; the golden
//   screens, drawn at the pictures' own size, do not meet the case. A copy that SDL would clip in a part
//   of its own (the frame's edge inside a pixel) is left to SDL.
class SoftwareDrawPath final : public DrawPath {
public:
    // The calls and the pictures must outlive the path.
    SoftwareDrawPath(SdlDrawCalls& calls, SdlPictures& pictures)
        : m_calls(calls)
        , m_pictures(pictures) {}

    void copyUpright(SDL_Texture* texture, TextureHandle picture, const UprightCopy& copy, Color4B color,
                     const DrawArea& area, bool clip) override;

private:
    // What is drawn: the picture, or its copy scaled ahead to the size it is drawn at.
    struct Drawn {
        SDL_Texture* texture = nullptr;
        UprightCopy copy;
        PixelRect translucent;
    };
    // Where the picture is not all fully opaque.
    [[nodiscard]] PixelRect translucentPart(TextureHandle picture, const UprightCopy& copy) const;
    [[nodiscard]] Drawn prescaledIfWorth(const Drawn& picture, TextureHandle handle, const DrawArea& area);
    // A copy at its own size: the opaque parts without blending, the translucent one blended.
    void copyOpaqueApart(const Drawn& drawn);

    SdlDrawCalls& m_calls;
    SdlPictures& m_pictures;
};

} // namespace engine::sdl
