#pragma once

#include <SDL_surface.h>
#include <memory>

namespace engine::sdl {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const noexcept { SDL_FreeSurface(surface); }
};
// A surface that frees itself.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

} // namespace engine::sdl
