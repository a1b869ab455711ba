#pragma once

#include "engine/backends/sdl/SdlDrawCalls.hpp"
#include "engine/services/ResourceProvider.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct SDL_Texture;

namespace engine::sdl {

// Full-frame pictures scaled once, by SDL itself, to the size they are drawn at, for SDL's software
// renderer: drawing the copy at its own size each frame spares scaling every pixel every frame. Which
// texel lands on which pixel is the same as SDL's scaled copy gives (see SoftwareDrawPath for the one
// case that rounds differently). Copies not drawn for half a second are given up. Part of SdlPictures,
// whose budget bounds what the copies hold.
class PrescaleCache {
public:
    // The renderer must outlive the cache.
    explicit PrescaleCache(SDL_Renderer* renderer)
        : m_renderer(renderer) {}
    ~PrescaleCache();
    PrescaleCache(const PrescaleCache&) = delete;
    PrescaleCache& operator=(const PrescaleCache&) = delete;

    // The picture scaled to width x height; made now through `calls` if it was drawn at that size in an
    // earlier frame and the bytes `room` gives hold it, else null. `room` is asked only when a copy is
    // to be made, not on every draw of one. Drawing goes back to where it went before, clipped to `frame`
    // if that was the window.
    [[nodiscard]] SDL_Texture* copyOf(SdlDrawCalls& calls, TextureHandle picture, SDL_Texture* texture,
                                      int width, int height, const PixelRect& frame,
                                      const std::function<std::size_t()>& room);
    // A frame was shown: copies not drawn lately go.
    void frameShown();
    // The pixels the copies hold now.
    [[nodiscard]] std::size_t heldBytes() const;

private:
    struct Copy {
        TextureHandle picture = 0;
        int width = 0;
        int height = 0;
        // Null while the picture has been drawn at this size once only.
        SDL_Texture* texture = nullptr;
        std::uint64_t lastDrawn = 0;
        [[nodiscard]] std::size_t bytes() const {
            return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        }
    };
    // SDL's own scaling, unblended, into a new target texture; null when SDL could not.
    [[nodiscard]] SDL_Texture* scaled(SdlDrawCalls& calls, SDL_Texture* texture, int width, int height,
                                      const PixelRect& frame);
    void drop(bool all);

    SDL_Renderer* m_renderer;
    std::vector<Copy> m_copies;
    std::uint64_t m_frames = 0;
};

} // namespace engine::sdl
