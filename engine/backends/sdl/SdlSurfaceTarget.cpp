/*
 * Draws off screen into a surface in memory and reads the result back, as single pixels or as an
 * encoded PNG. The constructor makes the surface first and then a software renderer on top of it,
 * keeping the reason in m_error if either step fails. Both ways of reading flush the renderer
 * before they touch the surface. The PNG is written through a small SDL stream that appends to the
 * caller's string.
 */
#include "engine/backends/sdl/SdlSurfaceTarget.hpp"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::sdl {

namespace {

std::string& bytesOf(SDL_RWops* sink) {
    return *static_cast<std::string*>(sink->hidden.unknown.data1);
}

// An SDL stream that appends whatever is written to it to a string; it can only be written, in order.
SDL_RWops* growingSink(std::string& bytes) {
    // The stream keeps only a pointer to the string, which must therefore stay alive and in place
    // until the stream is closed.
    SDL_RWops* sink = SDL_AllocRW();
    if (sink == nullptr) {
        return nullptr;
    }
    sink->type = SDL_RWOPS_UNKNOWN;
    sink->hidden.unknown.data1 = &bytes;
    sink->size = [](SDL_RWops* self) { return static_cast<Sint64>(bytesOf(self).size()); };
    sink->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // Where the writing stands is all that can be asked.
        if (offset != 0 || whence == RW_SEEK_SET) {
            return SDL_SetError("a PNG being encoded cannot be sought in");
        }
        return static_cast<Sint64>(bytesOf(self).size());
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        bytesOf(self).append(static_cast<const char*>(data), size * count);
        // SDL counts whole objects here, not bytes, so returning count reports a complete write.
        return count;
    };
    sink->close = [](SDL_RWops* self) {
        // Frees the stream alone; the string and its bytes stay with the caller.
        SDL_FreeRW(self);
        return 0;
    };
    return sink;
}

} // namespace

SdlSurfaceTarget::SdlSurfaceTarget(int width, int height)
    : m_width(width)
    , m_height(height) {
    // No alpha channel: a screenshot is what the screen would show, opaque.
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (m_surface == nullptr) {
        m_error = std::string("cannot make an off-screen picture: ") + SDL_GetError();
        return;
    }
    // If this fails the surface is kept, so ok() is false while pixel and encodePng can still read
    // it.
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    if (m_renderer == nullptr) {
        m_error = std::string("cannot make the software renderer: ") + SDL_GetError();
    }
}

SdlSurfaceTarget::~SdlSurfaceTarget() {
    // The renderer draws into the surface, so it has to go first.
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
    // SDL may hold drawing calls back in a batch; without the flush the surface could lack the
    // latest ones.
    if (m_renderer != nullptr) {
        SDL_RenderFlush(m_renderer);
    }
    // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes. Pixel x = 3 starts
    // at byte 12 of its row.
    const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * 4, sizeof(value));
    Color4B color;
    SDL_GetRGB(value, m_surface->format, &color.r, &color.g, &color.b);
    color.a = 255;
    return color;
}

std::optional<std::string> SdlSurfaceTarget::encodePng(std::string& png) const {
    if (m_surface == nullptr) {
        return m_error;
    }
    if (m_renderer != nullptr) {
        SDL_RenderFlush(m_renderer);
    }
    // Earlier contents are dropped because the sink only appends. After a failed encoding the
    // string may hold part of a file.
    png.clear();
    SDL_RWops* sink = growingSink(png);
    if (sink == nullptr) {
        return std::string(SDL_GetError());
    }
    // The sink is closed (and freed) by SDL_image whatever happens.
    if (IMG_SavePNG_RW(m_surface, sink, 1) != 0) {
        return std::string(IMG_GetError());
    }
    return std::nullopt;
}

} // namespace engine::sdl
