/*
 * Hands large blocks out again instead of returning them to the backing at once. m_large holds the
 * capacity of each large block, in use or kept, while m_kept lists just the ones given back;
 * release moves a block onto that list, takeKept moves it off, and drop ends its life. A block
 * missing from m_large belongs to the backing alone. One mutex guards both containers, the byte
 * total and the frame count.
 */
#include "engine/backends/sdl/PictureMemory.hpp"

#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <limits>

namespace engine::sdl {

namespace {

constexpr std::size_t kPage = 4096;

// A new block's capacity: whole pages, and a page to spare, so that requests a few bytes apart (SDL's
// aligned pixels of a picture and plain ones of the same picture) can use each other's blocks. Pages never
// written cost no memory.
std::size_t capacityFor(std::size_t bytes) {
    // A request of 300000 bytes fills 74 pages, 303104 bytes, and gets 307200 with the spare one.
    // The sum cannot wrap, as callers refuse sizes above half of size_t's range.
    return (bytes + kPage - 1) / kPage * kPage + kPage;
}

// A kept block serves a request that it holds without leaving more than an eighth of it unused.
bool serves(std::size_t capacity, std::size_t bytes) {
    // A request of 1000000 bytes takes a block of up to 1125000. The first test must stay first:
    // the unsigned subtraction would wrap for a smaller block.
    return capacity >= bytes && capacity - bytes <= bytes / 8;
}

} // namespace

PictureMemory::PictureMemory(Backing backing)
    : m_backing(backing) {}

PictureMemory::~PictureMemory() {
    const std::lock_guard lock(m_mutex);
    for (const Kept& kept : m_kept) {
        drop(kept);
    }
}

// Picks the smallest block that serves, the oldest among equals. Its m_large entry stays, so a
// later release still recognises it.
void* PictureMemory::takeKept(std::size_t bytes) {
    auto best = m_kept.end();
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        if (serves(it->capacity, bytes) && (best == m_kept.end() || it->capacity < best->capacity)) {
            best = it;
        }
    }
    if (best == m_kept.end()) {
        return nullptr;
    }
    void* block = best->block;
    m_keptBytes -= best->capacity;
    m_kept.erase(best);
    return block;
}

void* PictureMemory::allocate(std::size_t bytes) {
    if (bytes < kSmallestKept || bytes > std::numeric_limits<std::size_t>::max() / 2) {
        return m_backing.allocate(bytes);
    }
    {
        const std::lock_guard lock(m_mutex);
        if (void* kept = takeKept(bytes)) {
            return kept;
        }
    }
    const std::size_t capacity = capacityFor(bytes);
    void* block = m_backing.allocate(capacity);
    if (block != nullptr) {
        const std::lock_guard lock(m_mutex);
        m_large.emplace(block, capacity);
    }
    return block;
}

void* PictureMemory::allocateZeroed(std::size_t count, std::size_t size) {
    if (size != 0 && count > std::numeric_limits<std::size_t>::max() / 2 / size) {
        return nullptr;
    }
    const std::size_t bytes = count * size;
    if (bytes < kSmallestKept) {
        return m_backing.allocateZeroed(count, size);
    }
    {
        const std::lock_guard lock(m_mutex);
        if (void* kept = takeKept(bytes)) {
            // An old picture's bytes are still in the block. Just the requested part is cleared;
            // the slack behind it keeps old contents.
            std::memset(kept, 0, bytes);
            return kept;
        }
    }
    // Fresh pages are zero already; the C library knows not to clear them again.
    const std::size_t capacity = capacityFor(bytes);
    void* block = m_backing.allocateZeroed(1, capacity);
    if (block != nullptr) {
        const std::lock_guard lock(m_mutex);
        m_large.emplace(block, capacity);
    }
    return block;
}

void* PictureMemory::reallocate(void* block, std::size_t bytes) {
    if (block == nullptr) {
        return allocate(bytes);
    }
    std::size_t capacity = 0;
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_large.find(block);
        if (found != m_large.end()) {
            capacity = found->second;
        }
    }
    // Zero can mean "not ours" because a recorded capacity is always above kSmallestKept. A small
    // block that grows past that size stays with the backing.
    if (capacity == 0) {
        return m_backing.reallocate(block, bytes);
    }
    if (bytes <= capacity) {
        return block;
    }
    void* moved = allocate(bytes);
    if (moved == nullptr) {
        return nullptr;
    }
    // The size once asked for is not recorded, so the whole old capacity is copied; it fits, since
    // `bytes` exceeds it here.
    std::memcpy(moved, block, capacity);
    release(block);
    return moved;
}

void PictureMemory::release(void* block) {
    if (block == nullptr) {
        return;
    }
    std::unique_lock lock(m_mutex);
    const auto found = m_large.find(block);
    if (found == m_large.end()) {
        lock.unlock();
        m_backing.release(block);
        return;
    }
    m_kept.push_back({block, found->second, m_frame});
    m_keptBytes += found->second;
    // The newest block is last in line but not exempt: one of 40 MiB pushes out all the others,
    // then goes itself.
    while (m_keptBytes > kMostKeptBytes) {
        drop(m_kept.front());
        m_kept.erase(m_kept.begin());
    }
}

void PictureMemory::frameShown() {
    const std::lock_guard lock(m_mutex);
    ++m_frame;
    std::size_t returned = 0;
    // Blocks are appended with a frame count that never falls, so the front is the oldest and
    // checking it is enough. One given back at count 5 may go once the count is 7.
    while (returned < kReturnsPerFrame && !m_kept.empty() &&
           m_kept.front().givenBackAt + kKeepFrames <= m_frame) {
        drop(m_kept.front());
        m_kept.erase(m_kept.begin());
        ++returned;
    }
}

// Leaves the entry in m_kept for the caller to erase afterwards, as `kept` may refer to it. The
// m_large entry must go too: if the address came back from the backing, emplace would keep the
// stale capacity.
void PictureMemory::drop(const Kept& kept) {
    m_keptBytes -= kept.capacity;
    m_large.erase(kept.block);
    m_backing.release(kept.block);
}

std::size_t PictureMemory::keptCount() const {
    const std::lock_guard lock(m_mutex);
    return m_kept.size();
}

std::size_t PictureMemory::keptBytes() const {
    const std::lock_guard lock(m_mutex);
    return m_keptBytes;
}

// Also true for a kept block, which stays in m_large until dropped.
bool PictureMemory::isLarge(const void* block) const {
    const std::lock_guard lock(m_mutex);
    return m_large.contains(block);
}

namespace {

PictureMemory::Backing sdlsOwn() {
    SDL_malloc_func allocate = nullptr;
    SDL_calloc_func allocateZeroed = nullptr;
    SDL_realloc_func reallocate = nullptr;
    SDL_free_func release = nullptr;
    SDL_GetMemoryFunctions(&allocate, &allocateZeroed, &reallocate, &release);
    return {allocate, allocateZeroed, reallocate, release};
}

void* SDLCALL routedAllocate(std::size_t bytes) {
    return PictureMemory::ofProcess().allocate(bytes);
}
void* SDLCALL routedAllocateZeroed(std::size_t count, std::size_t size) {
    return PictureMemory::ofProcess().allocateZeroed(count, size);
}
void* SDLCALL routedReallocate(void* block, std::size_t bytes) {
    return PictureMemory::ofProcess().reallocate(block, bytes);
}
void SDLCALL routedFree(void* block) {
    PictureMemory::ofProcess().release(block);
}

} // namespace

PictureMemory& PictureMemory::ofProcess() {
    // Made before SDL's functions are replaced, so it stands on SDL's own; never destroyed, as SDL may
    // free blocks while the process ends.
    static PictureMemory* const memory = new PictureMemory(sdlsOwn());
    return *memory;
}

void routeSdlAllocations() {
    static std::once_flag routed;
    std::call_once(routed, [] {
        // Must precede the replacement: built later, the object would take the routed functions as
        // its backing and call itself without end.
        static_cast<void>(PictureMemory::ofProcess());
        SDL_SetMemoryFunctions(routedAllocate, routedAllocateZeroed, routedReallocate, routedFree);
    });
}

} // namespace engine::sdl
