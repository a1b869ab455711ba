#include "engine/backends/sdl/TranslucentArea.hpp"

#include <SDL.h>
#include <cstddef>
#include <cstring>

namespace engine::sdl {

namespace {

// Pixels of four bytes read as native 32-bit numbers, and whether their alpha is full.
struct AlphaScan {
    const std::uint8_t* pixels;
    int width;
    int pitch;
    std::uint32_t alpha;

    [[nodiscard]] Uint32 pixel(int x, int y) const {
        Uint32 value = 0;
        std::memcpy(&value,
                    pixels + static_cast<std::ptrdiff_t>(y) * pitch + static_cast<std::ptrdiff_t>(x) * 4,
                    sizeof value);
        return value;
    }
    [[nodiscard]] bool opaque(int x, int y) const { return (pixel(x, y) & alpha) == alpha; }
    // A pass over the whole row with nothing that stops early goes many pixels at a time.
    [[nodiscard]] bool rowIsOpaque(int y) const {
        Uint32 all = 0xffffffffu;
        for (int x = 0; x < width; ++x) {
            all &= pixel(x, y);
        }
        return (all & alpha) == alpha;
    }
    // Moves `left` and `right` out to the row's first and last pixels that are not fully opaque.
    void widen(int y, int& left, int& right) const {
        for (int x = 0; x < left; ++x) {
            if (!opaque(x, y)) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x >= right; --x) {
            if (!opaque(x, y)) {
                right = x + 1;
                break;
            }
        }
    }
};

} // namespace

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
    const AlphaScan scan{pixels, width, pitch, alpha};
    int top = 0;
    while (top < height && scan.rowIsOpaque(top)) {
        ++top;
    }
    int bottom = height;
    while (bottom > top && scan.rowIsOpaque(bottom - 1)) {
        --bottom;
    }
    // Between them, each row only has to be looked at where it could still widen the area.
    int left = width;
    int right = 0;
    for (int y = top; y < bottom && (left > 0 || right < width); ++y) {
        scan.widen(y, left, right);
    }
    return bottom > top ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

} // namespace engine::sdl
