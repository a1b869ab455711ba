#pragma once

#include "engine/backends/sdl/SdlDrawCalls.hpp"
#include "engine/services/ResourceProvider.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Texture;

namespace engine::sdl {

// Full-frame pictures scaled once, by SDL itself, to the size they are drawn at, for SDL's software
// renderer: drawing the copy at its own size each frame spares scaling every pixel every frame. Which
// texel lands on which pixel is the same as SDL's scaled copy gives (see SoftwareDrawPath for the one
// case that rounds differently). Copies not drawn for half a second are given up.
class PrescaleCache {
public:
    // The calls must outlive the cache.
    explicit PrescaleCache(SdlDrawCalls& calls)
        : m_calls(calls) {}
    ~PrescaleCache();
    PrescaleCache(const PrescaleCache&) = delete;
    PrescaleCache& operator=(const PrescaleCache&) = delete;

    // The picture scaled to width x height; made now if it was drawn at that size in an earlier frame and
    // the budget has room, else null. Drawing goes back to where it went before, clipped to `frame` if
    // that was the window.
    [[nodiscard]] SDL_Texture* copyOf(TextureHandle picture, SDL_Texture* texture, int width, int height,
                                      const PixelRect& frame);
    // A frame was shown: copies not drawn lately go.
    void frameShown();
    // The pixels all copies together may hold.
    void setBudget(std::size_t bytes) { m_budget = bytes; }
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
    [[nodiscard]] SDL_Texture* scaled(SDL_Texture* texture, int width, int height, const PixelRect& frame);
    void drop(bool all);

    SdlDrawCalls& m_calls;
    std::size_t m_budget = 0;
    std::vector<Copy> m_copies;
    std::uint64_t m_frames = 0;
};

} // namespace engine::sdl
