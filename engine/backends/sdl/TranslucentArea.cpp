#include "engine/backends/sdl/TranslucentArea.hpp"

#include <SDL.h>
#include <cstddef>
#include <cstring>

namespace engine::sdl {

SDL_Rect translucentArea(SDL_Surface* surface) {
    if (surface == nullptr) {
        return {};
    }
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    const SDL_PixelFormat* format = surface->format;
    if (SDL_HasColorKey(surface) == SDL_TRUE || format->palette != nullptr) {
        return whole;
    }
    if (format->Amask == 0) {
        return {};
    }
    if (format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) {
        return whole;
    }
    const SDL_Rect area = translucentArea(static_cast<const std::uint8_t*>(surface->pixels), surface->w,
                                          surface->h, surface->pitch, format->Amask);
    SDL_UnlockSurface(surface);
    return area;
}

SDL_Rect translucentArea(const std::uint8_t* pixels, int width, int height, int pitch, std::uint32_t alpha) {
    const auto pixel = [&](int x, int y) {
        Uint32 value = 0;
        std::memcpy(&value,
                    pixels + static_cast<std::ptrdiff_t>(y) * pitch + static_cast<std::ptrdiff_t>(x) * 4,
                    sizeof value);
        return value;
    };
    // A pass over the whole row with nothing that stops early goes many pixels at a time.
    const auto rowIsOpaque = [&](int y) {
        Uint32 all = 0xffffffffu;
        for (int x = 0; x < width; ++x) {
            all &= pixel(x, y);
        }
        return (all & alpha) == alpha;
    };
    int top = 0;
    while (top < height && rowIsOpaque(top)) {
        ++top;
    }
    int bottom = height;
    while (bottom > top && rowIsOpaque(bottom - 1)) {
        --bottom;
    }
    // Between them, each row only has to be looked at where it could still widen the area.
    int left = width;
    int right = 0;
    for (int y = top; y < bottom && (left > 0 || right < width); ++y) {
        for (int x = 0; x < left; ++x) {
            if ((pixel(x, y) & alpha) != alpha) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x >= right; --x) {
            if ((pixel(x, y) & alpha) != alpha) {
                right = x + 1;
                break;
            }
        }
    }
    return bottom > top ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

} // namespace engine::sdl
