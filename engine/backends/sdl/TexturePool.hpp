#pragma once

#include <SDL_stdinc.h>
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Textures given back, kept by format, access and size and handed to the next picture of the same
// kind: a scene change frees the old level's pictures just before the new level's first frame asks for
// as many of the same sizes (full-frame backgrounds, the same panels), and a texture taken from here
// needs no fresh pages from the system, which clears and maps them one fault at a time (about 3 ms for
// a full-frame picture on SDL's software renderer, more than decoding it). What is not taken again goes
// back after a couple of frames, so the memory held between scene changes is what it was.
class TexturePool {
public:
    // The renderer must outlive the pool. Where `keeps` is false (a graphics card, whose textures live in
    // the driver's memory and whose first use costs no page faults of ours) nothing is kept: a texture
    // given back is destroyed at once.
    TexturePool(SDL_Renderer* renderer, bool keeps)
        : m_renderer(renderer)
        , m_keeps(keeps) {}
    ~TexturePool();
    TexturePool(const TexturePool&) = delete;
    TexturePool& operator=(const TexturePool&) = delete;

    // A texture of that kind, blended by its alpha, with no tint: one given back, or a new one; null
    // when SDL cannot make one.
    [[nodiscard]] SDL_Texture* take(Uint32 format, int access, int width, int height);
    // Keeps the texture for the next one of its kind, or destroys it at once if it is smaller than
    // kSmallestKept; null does nothing.
    void giveBack(SDL_Texture* texture);
    // A frame was shown: what was given back before the last kKeepFrames frames is destroyed, all of it:
    // what a scene change gives back and the new scene does not take is the old scene's memory.
    void frameShown();
    // Destroys the oldest kept textures until at most `bytes` are kept.
    void trimTo(std::size_t bytes);

    [[nodiscard]] std::size_t keptBytes() const { return m_keptBytes; }
    [[nodiscard]] std::size_t keptCount() const { return m_kept.size(); }

    // Frames shown after the one in which a texture was given back before it is destroyed.
    static constexpr std::uint64_t kKeepFrames = 2;
    // Smaller textures are not pictures worth keeping: their memory comes from the C library's heap, which
    // reuses it anyway, and keeping them while the next scene's are made only spreads the heap.
    static constexpr std::size_t kSmallestKept = std::size_t{256} * 1024;

private:
    struct Kept {
        SDL_Texture* texture = nullptr;
        Uint32 format = 0;
        int access = 0;
        int width = 0;
        int height = 0;
        std::uint64_t givenBackAt = 0;
        [[nodiscard]] std::size_t bytes() const {
            return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        }
    };
    void dropOldest();

    SDL_Renderer* m_renderer;
    bool m_keeps = true;
    // Given back, oldest first.
    std::vector<Kept> m_kept;
    std::size_t m_keptBytes = 0;
    std::uint64_t m_frame = 0;
};

} // namespace engine::sdl
