#pragma once

#include <SDL_endian.h>
#include <SDL_rect.h>
#include <cstdint>

struct SDL_Surface;

namespace engine::sdl {

// The smallest rectangle of the surface outside which every pixel is fully opaque (empty when all are;
// the whole surface when that cannot be told). The renderer copies what lies outside it without
// blending: the very same pixels, and SDL's software renderer copies several times faster than it
// blends.
[[nodiscard]] SDL_Rect translucentArea(SDL_Surface* surface);
// The same for pixels of four bytes, rows `pitch` bytes apart, whose alpha is where `alphaMask` says in
// each pixel read as a native 32-bit number. Reads nothing but the pixels, so any thread may call it.
[[nodiscard]] SDL_Rect translucentArea(const std::uint8_t* pixels, int width, int height, int pitch,
                                       std::uint32_t alphaMask);
// The alpha mask of SDL_PIXELFORMAT_RGBA32 (bytes R, G, B, A in memory).
inline constexpr std::uint32_t kRgba32AlphaMask = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 0x000000FFu : 0xFF000000u;

} // namespace engine::sdl
