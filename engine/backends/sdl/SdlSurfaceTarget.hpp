#pragma once

#include "engine/base/Geometry.hpp"

#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

// An off-screen picture of a fixed size with SDL's software renderer drawing into it: no display needed.
// LIMITATIONS: no filtering when pictures are scaled or turned (nearest pixel), so it looks coarser than
// a window; it is for screenshots and tests, where the same steps must give the same pixels.
class SdlSurfaceTarget {
public:
    // Empty (ok() false, error() says why) when the surface or its renderer cannot be made.
    SdlSurfaceTarget(int width, int height);
    ~SdlSurfaceTarget();
    SdlSurfaceTarget(const SdlSurfaceTarget&) = delete;
    SdlSurfaceTarget& operator=(const SdlSurfaceTarget&) = delete;

    [[nodiscard]] bool ok() const { return m_renderer != nullptr; }
    [[nodiscard]] const std::string& error() const { return m_error; }
    [[nodiscard]] SDL_Renderer* renderer() const { return m_renderer; }
    [[nodiscard]] SDL_Surface* surface() const { return m_surface; }
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }

    // The colour of one pixel (x right, y down from the top-left corner); alpha is always 255.
    [[nodiscard]] Color4B pixel(int x, int y) const;
    // What was last drawn, as the bytes of a PNG file, into `png`; nullopt on success, else why it failed.
    // The caller writes the file, so that it can check the writing and say why it failed.
    [[nodiscard]] std::optional<std::string> encodePng(std::string& png) const;

private:
    int m_width = 0;
    int m_height = 0;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::string m_error;
};

} // namespace engine::sdl
