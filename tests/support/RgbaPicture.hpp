#pragma once

// A picture as plain RGBA bytes, read from a PNG file or copied from an SDL surface, for tests that look
// at the pixels something drew.

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace test_support {

using Rgb = std::array<int, 3>;

// The largest difference of one colour channel (alpha is not compared: every frame is opaque).
[[nodiscard]] inline int largestChannelDifference(const Rgb& a, const Rgb& b) {
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

class RgbaPicture {
public:
    // Empty (ok() false) when the file is no picture SDL_image reads.
    [[nodiscard]] static RgbaPicture fromFile(const std::filesystem::path& file) {
        const Surface loaded(IMG_Load(file.c_str()));
        return loaded ? RgbaPicture(loaded.get()) : RgbaPicture(nullptr);
    }
    // A copy of `surface` in one known byte layout.
    explicit RgbaPicture(SDL_Surface* surface)
        : m_surface(surface != nullptr ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)
                                       : nullptr) {}

    [[nodiscard]] bool ok() const { return m_surface != nullptr; }
    [[nodiscard]] int width() const { return m_surface->w; }
    [[nodiscard]] int height() const { return m_surface->h; }
    [[nodiscard]] SDL_Surface* surface() const { return m_surface.get(); }
    // The colour of pixel (x, y), y down from the top-left corner.
    [[nodiscard]] Rgb pixel(int x, int y) const {
        const std::uint8_t* p = bytesAt(x, y);
        return {p[0], p[1], p[2]};
    }
    void setPixel(int x, int y, const Rgb& colour) {
        std::uint8_t* p = bytesAt(x, y);
        for (std::size_t c = 0; c < colour.size(); ++c) {
            p[c] = static_cast<std::uint8_t>(colour[c]);
        }
    }

private:
    struct SurfaceFree {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

    [[nodiscard]] std::uint8_t* bytesAt(int x, int y) const {
        return static_cast<std::uint8_t*>(m_surface->pixels) +
               static_cast<std::ptrdiff_t>(y) * m_surface->pitch + static_cast<std::ptrdiff_t>(x) * 4;
    }

    Surface m_surface;
};

} // namespace test_support
