#pragma once

#include <SDL_rect.h>

struct SDL_Surface;

namespace engine::sdl {

// The smallest rectangle of the surface outside which every pixel is fully opaque (empty when all are;
// the whole surface when that cannot be told). The renderer copies what lies outside it without
// blending: the very same pixels, and SDL's software renderer copies several times faster than it
// blends.
[[nodiscard]] SDL_Rect translucentArea(SDL_Surface* surface);

} // namespace engine::sdl
