#pragma once

#include "engine/backends/sdl/QuadGeometry.hpp"
#include "engine/backends/sdl/SdlDrawCalls.hpp"
#include "engine/backends/sdl/SdlPictures.hpp"
#include "engine/services/ResourceProvider.hpp"

#include <memory>

struct SDL_Texture;

namespace engine::sdl {

// The frame (the visible part) and the whole output of what is drawn into, in pixels.
struct DrawArea {
    PixelRect frame;
    PixelRect output;
};

// How upright copies reach SDL on one kind of renderer: chosen once, when the renderer is made, so that
// no draw asks again which renderer it is on.
class DrawPath {
public:
    virtual ~DrawPath() = default;
    // Draws the copy of `texture` tinted by `color`. `picture` is the picture's handle (0 for particles and
    // captures); `clip`: the copy is larger than the frame and is cut to it here first.
    virtual void copyUpright(SDL_Texture* texture, TextureHandle picture, const UprightCopy& copy,
                             Color4B color, const DrawArea& area, bool clip) = 0;
};

// The path for the renderer the calls draw with: SoftwareDrawPath for SDL's software renderer, a plain
// one for a graphics card, which needs neither prescaled copies nor parts.
[[nodiscard]] std::unique_ptr<DrawPath> makeDrawPath(SdlDrawCalls& calls, SdlPictures& pictures);

// The copy as one SDL copy, or, where `clip`, cut to the frame in whole texels (visibleSpans).
void copyWholeOrClipped(SdlDrawCalls& calls, SDL_Texture* texture, const UprightCopy& copy,
                        const PixelRect& frame, bool clip);

// A texture's colour and alpha modulation for as long as this object lives.
class TextureTint {
public:
    TextureTint(SDL_Texture* texture, Color4B color);
    ~TextureTint();
    TextureTint(const TextureTint&) = delete;
    TextureTint& operator=(const TextureTint&) = delete;

private:
    SDL_Texture* m_texture;
};

// The flips SDL takes for the copy's mirrored axes.
[[nodiscard]] SDL_RendererFlip flipOf(const UprightCopy& copy);

} // namespace engine::sdl
