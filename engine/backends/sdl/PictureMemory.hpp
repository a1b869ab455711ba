#pragma once

// Memory for pictures: SDL's large blocks (a software renderer's texture pixels, decoded pictures) are
// kept for a moment when given back, and handed out again to the next request of about their size.
//
// glibc maps each such block on its own and unmaps it when it is freed (SdlLibraries fixes the threshold
// so, or a tour of the levels would keep every picture it ever showed), so every new picture started on
// fresh pages, which the kernel clears and maps one fault at a time: on this game's machines about 3 ms
// for a full-frame picture, more than decoding it. Pictures come and go together, though: a scene
// change frees the old level's pictures just before the new level's first frame asks for as many of the
// same size. A block given back is therefore kept until two frames have been shown (and at most
// kMostKeptBytes of them), then goes back to the system as before; the memory the game holds between
// scene changes is what it was.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine::sdl {

class PictureMemory {
public:
    // Where blocks come from and go back to (SDL's own functions, or the C library's); small requests and
    // blocks that were not handed out here are passed on to them.
    struct Backing {
        void* (*allocate)(std::size_t bytes) = nullptr;
        void* (*allocateZeroed)(std::size_t count, std::size_t size) = nullptr;
        void* (*reallocate)(void* block, std::size_t bytes) = nullptr;
        void (*release)(void* block) = nullptr;
    };

    explicit PictureMemory(Backing backing);
    ~PictureMemory();
    PictureMemory(const PictureMemory&) = delete;
    PictureMemory& operator=(const PictureMemory&) = delete;

    // Requests below this size are not pictures: they go straight to `allocate`.
    static constexpr std::size_t kSmallestKept = std::size_t{256} * 1024;
    // Frames shown after the one in which a block was given back before it goes back to the system ...
    static constexpr std::uint64_t kKeepFrames = 2;
    // ... a few blocks a frame (giving back a full-frame picture's pages takes a few tenths of a
    // millisecond) ...
    static constexpr std::size_t kReturnsPerFrame = 2;
    // ... and at once where more than this would be kept.
    static constexpr std::size_t kMostKeptBytes = std::size_t{32} << 20;

    // A block of at least `bytes` bytes; null when there is no memory.
    [[nodiscard]] void* allocate(std::size_t bytes);
    // `count` times `size` bytes, every one zero.
    [[nodiscard]] void* allocateZeroed(std::size_t count, std::size_t size);
    // The block's contents in a block of `bytes` bytes (the same block where it is large enough); null,
    // with the block left as it was, when there is no memory.
    [[nodiscard]] void* reallocate(void* block, std::size_t bytes);
    // Gives a block back; null does nothing.
    void release(void* block);
    // A frame was shown: blocks given back before the last kKeepFrames frames go back to the system, the
    // oldest first, kReturnsPerFrame at most.
    void frameShown();

    // Blocks given back and kept, and their bytes.
    [[nodiscard]] std::size_t keptCount() const;
    [[nodiscard]] std::size_t keptBytes() const;
    // Whether the block is one of the large ones handed out (tests).
    [[nodiscard]] bool isLarge(const void* block) const;

    // The one that SDL's allocations go through once routeSdlAllocations has run.
    [[nodiscard]] static PictureMemory& ofProcess();

private:
    struct Kept {
        void* block = nullptr;
        std::size_t capacity = 0;
        std::uint64_t givenBackAt = 0;
    };
    // A kept block of about `bytes` bytes, taken out of the kept ones; null when there is none. The lock
    // is held.
    [[nodiscard]] void* takeKept(std::size_t bytes);
    // The lock is held.
    void drop(const Kept& kept);

    Backing m_backing;
    mutable std::mutex m_mutex;
    // Capacity of each large block handed out.
    std::unordered_map<const void*, std::size_t> m_large;
    // Given back, oldest first.
    std::vector<Kept> m_kept;
    std::size_t m_keptBytes = 0;
    std::uint64_t m_frame = 0;
};

// Has SDL_malloc, SDL_calloc, SDL_realloc and SDL_free go through PictureMemory::ofProcess(), with SDL's
// own functions behind it. Once per process; blocks SDL had before are given back to its own functions.
void routeSdlAllocations();

} // namespace engine::sdl
