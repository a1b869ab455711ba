// Large blocks given back are handed out again to requests of about their size for two frames, then go
// back to the system; small requests and blocks from elsewhere pass straight through; and SDL's own
// allocations (a software renderer's texture pixels) go through the process's picture memory.

#include "engine/backends/sdl/PictureMemory.hpp"

#include "engine/backends/sdl/SdlLibraries.hpp"
#include "engine/backends/sdl/SdlSurfaceTarget.hpp"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace engine::sdl {
namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

PictureMemory::Backing cLibrary() {
    return {&std::malloc, &std::calloc, &std::realloc, &std::free};
}

TEST(PictureMemory, ABlockGivenBackServesTheNextRequestOfAboutItsSize) {
    struct Case {
        const char* what;
        std::size_t givenBack;
        std::size_t asked;
        bool sameBlock;
    };
    const Case cases[] = {
        {"the same size", kMegabyte, kMegabyte, true},
        {"a few bytes more (SDL's aligned pixels)", kMegabyte, kMegabyte + 72, true},
        {"a few bytes less", kMegabyte + 72, kMegabyte, true},
        {"much less: an eighth would be wasted", kMegabyte, kMegabyte / 2, false},
        {"more than it holds", kMegabyte, 2 * kMegabyte, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureMemory memory(cLibrary());
        void* first = memory.allocate(c.givenBack);
        ASSERT_NE(first, nullptr);
        // Written through, so that a block too small shows under the address sanitizer.
        std::memset(first, 1, c.givenBack);
        memory.release(first);
        void* second = memory.allocate(c.asked);
        ASSERT_NE(second, nullptr);
        std::memset(second, 2, c.asked);
        EXPECT_EQ(second == first, c.sameBlock);
        memory.release(second);
    }
    PictureMemory memory(cLibrary());
    memory.release(memory.allocate(PictureMemory::kSmallestKept - 1));
    EXPECT_EQ(memory.keptCount(), 0u) << "a small block is kept";
}

TEST(PictureMemory, KeptBlocksGoBackAfterTwoFramesAFewAFrame) {
    PictureMemory memory(cLibrary());
    constexpr std::size_t kBlocks = 5;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < kBlocks; ++i) {
        blocks.push_back(memory.allocate(kMegabyte * (i + 1)));
    }
    for (void* block : blocks) {
        memory.release(block);
    }
    EXPECT_EQ(memory.keptCount(), kBlocks);
    std::vector<std::size_t> keptAfterEachFrame;
    for (int frame = 0; frame < 5; ++frame) {
        memory.frameShown();
        keptAfterEachFrame.push_back(memory.keptCount());
    }
    EXPECT_EQ(keptAfterEachFrame, (std::vector<std::size_t>{5, 3, 1, 0, 0}));
    EXPECT_EQ(memory.keptBytes(), 0u);
}

TEST(PictureMemory, NeverKeepsMoreThanItsLimitDroppingTheOldestFirst) {
    PictureMemory memory(cLibrary());
    const std::size_t blockBytes = 4 * kMegabyte;
    const std::size_t count = PictureMemory::kMostKeptBytes / blockBytes + 2;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < count; ++i) {
        blocks.push_back(memory.allocate(blockBytes));
    }
    for (void* block : blocks) {
        memory.release(block);
    }
    EXPECT_LE(memory.keptBytes(), PictureMemory::kMostKeptBytes);
    EXPECT_FALSE(memory.isLarge(blocks.front())) << "the oldest is kept";
    EXPECT_TRUE(memory.isLarge(blocks.back())) << "the newest is not kept";
}

TEST(PictureMemory, ZeroedRequestsAreZeroAndReallocationKeepsTheContents) {
    PictureMemory memory(cLibrary());
    auto* block = static_cast<unsigned char*>(memory.allocate(kMegabyte));
    std::memset(block, 0xab, kMegabyte);
    memory.release(block);
    auto* zeroed = static_cast<unsigned char*>(memory.allocateZeroed(kMegabyte / 16, 16));
    EXPECT_EQ(zeroed, block) << "the kept block is not used";
    EXPECT_TRUE(std::all_of(zeroed, zeroed + kMegabyte, [](unsigned char byte) { return byte == 0; }));

    zeroed[0] = 7;
    zeroed[kMegabyte - 1] = 9;
    auto* same = static_cast<unsigned char*>(memory.reallocate(zeroed, kMegabyte + 100));
    EXPECT_EQ(same, zeroed) << "a block that holds the new size is moved";
    auto* grown = static_cast<unsigned char*>(memory.reallocate(same, 3 * kMegabyte));
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown[0], 7);
    EXPECT_EQ(grown[kMegabyte - 1], 9);
    memory.release(grown);

    // Blocks from elsewhere stay the C library's, whatever size they grow to.
    auto* small = static_cast<unsigned char*>(std::malloc(16));
    small[0] = 5;
    auto* foreign = static_cast<unsigned char*>(memory.reallocate(small, 2 * kMegabyte));
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(foreign[0], 5);
    EXPECT_FALSE(memory.isLarge(foreign));
    memory.release(foreign);
    EXPECT_EQ(memory.keptCount(), 2u) << "the C library's block is kept (or a large one is not)";
}

// A texture of SDL's software renderer made after another of its size was destroyed gets that one's
// pixels, and the process's memory lets them go after two frames.
TEST(PictureMemory, SdlsTexturePixelsAreKeptForTheNextTexture) {
    SdlLibraries libraries{0};
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    SdlSurfaceTarget target{16, 16};
    ASSERT_TRUE(target.ok()) << target.error();
    const auto pixelsOfNewTexture = [&](SDL_Texture** made) {
        *made = SDL_CreateTexture(target.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                  1024, 768);
        void* pixels = nullptr;
        int pitch = 0;
        EXPECT_EQ(SDL_LockTexture(*made, nullptr, &pixels, &pitch), 0);
        SDL_UnlockTexture(*made);
        return pixels;
    };
    PictureMemory& memory = PictureMemory::ofProcess();
    // Other tests of the process may have left blocks kept; a few go back each frame.
    const auto drain = [&] {
        for (int frame = 0; frame < 1000 && memory.keptCount() > 0; ++frame) {
            memory.frameShown();
        }
    };
    drain();
    SDL_Texture* first = nullptr;
    void* firstPixels = pixelsOfNewTexture(&first);
    SDL_DestroyTexture(first);
    EXPECT_GE(memory.keptCount(), 1u);
    SDL_Texture* second = nullptr;
    EXPECT_EQ(pixelsOfNewTexture(&second), firstPixels);
    SDL_DestroyTexture(second);
    drain();
    EXPECT_EQ(memory.keptCount(), 0u);
}

} // namespace
} // namespace engine::sdl
