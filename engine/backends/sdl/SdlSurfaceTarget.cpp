#include "engine/backends/sdl/SdlSurfaceTarget.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::sdl {

SdlSurfaceTarget::SdlSurfaceTarget(int width, int height)
    : m_width(width)
    , m_height(height) {
    // No alpha channel: a screenshot is what the screen would show, opaque.
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (m_surface == nullptr) {
        m_error = std::string("cannot make an off-screen picture: ") + SDL_GetError();
        return;
    }
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (m_renderer == nullptr) {
        m_error = std::string("cannot make the software renderer: ") + SDL_GetError();
    }
}

SdlSurfaceTarget::~SdlSurfaceTarget() {
    if (m_renderer != nullptr) {
        SDL_DestroyRenderer(m_renderer);
    }
    if (m_surface != nullptr) {
        SDL_FreeSurface(m_surface);
    }
}

Color4B SdlSurfaceTarget::pixel(int x, int y) const {
    if (m_surface == nullptr || x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return Color4B{0, 0, 0, 255};
    }
    if (m_renderer != nullptr) {
        SDL_RenderFlush(m_renderer);
    }
    const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * 4, sizeof(value));
    Color4B color;
    SDL_GetRGB(value, m_surface->format, &color.r, &color.g, &color.b);
    color.a = 255;
    return color;
}

std::optional<std::string> SdlSurfaceTarget::savePng(const std::filesystem::path& file) const {
    if (m_surface == nullptr) {
        return m_error;
    }
    if (m_renderer != nullptr) {
        SDL_RenderFlush(m_renderer);
    }
    if (IMG_SavePNG(m_surface, file.c_str()) != 0) {
        return std::string(IMG_GetError());
    }
    return std::nullopt;
}

} // namespace engine::sdl
