/*
 * Checks a pool that hands out SDL textures and keeps returned ones for reuse. A texture goes
 * round by take() and giveBack(), and leaves the pool when frameShown() has been called often
 * enough or trimTo() asks for fewer bytes.
 */
#include "engine/backends/sdl/TexturePool.hpp"

#include "engine/backends/sdl/SdlLibraries.hpp"
#include "engine/backends/sdl/SdlSurfaceTarget.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
constexpr int kAccess = SDL_TEXTUREACCESS_STREAMING;

class TexturePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(libraries.ok()) << libraries.error();
        ASSERT_TRUE(target.ok()) << target.error();
    }
    SdlLibraries libraries{0};
    SdlSurfaceTarget target{16, 16};
};

TEST_F(TexturePoolTest, ATextureGivenBackServesTheNextOfItsKindOnlyUntilAFewFramesAreShown) {
    TexturePool pool(target.renderer(), true);
    SDL_Texture* first = pool.take(kFormat, kAccess, 512, 256);
    ASSERT_NE(first, nullptr);
    // A leftover alpha of 10 would make the next user's picture nearly invisible; the check
    // further down wants 255 again.
    SDL_SetTextureAlphaMod(first, 10);
    pool.giveBack(first);
    EXPECT_EQ(pool.keptBytes(), 512u * 256u * 4u);

    // 256 x 512 takes as many bytes as 512 x 256, so matching by bytes alone would wrongly hand
    // back the kept texture.
    SDL_Texture* otherSize = pool.take(kFormat, kAccess, 256, 512);
    SDL_Texture* otherAccess = pool.take(kFormat, SDL_TEXTUREACCESS_STATIC, 512, 256);
    EXPECT_NE(otherSize, first);
    EXPECT_NE(otherAccess, first);
    SDL_Texture* again = pool.take(kFormat, kAccess, 512, 256);
    EXPECT_EQ(again, first) << "the same kind is handed the kept texture";
    Uint8 alpha = 0;
    SDL_GetTextureAlphaMod(again, &alpha);
    EXPECT_EQ(alpha, 255) << "with no tint left over";
    EXPECT_EQ(pool.keptCount(), 0u);

    for (SDL_Texture* texture : {again, otherSize, otherAccess}) {
        pool.giveBack(texture);
    }
    // Starting at 1 gives kKeepFrames - 1 calls; the single call after the loop is the one that
    // empties the pool.
    for (std::uint64_t frame = 1; frame < TexturePool::kKeepFrames; ++frame) {
        pool.frameShown();
    }
    EXPECT_EQ(pool.keptCount(), 3u) << "kept for the frames a scene change takes";
    pool.frameShown();
    EXPECT_EQ(pool.keptCount(), 0u);
}

TEST_F(TexturePoolTest, TrimmingKeepsAtMostTheBytesAskedForTheNewestLast) {
    TexturePool pool(target.renderer(), true);
    SDL_Texture* older = pool.take(kFormat, kAccess, 256, 256);
    SDL_Texture* newer = pool.take(kFormat, kAccess, 512, 256);
    pool.giveBack(older);
    pool.giveBack(newer);
    // The limit is exactly the size of the newer texture, 524288 bytes. With the older one's
    // 262144 the pool is over it, so the older has to go.
    pool.trimTo(512u * 256u * 4u);
    EXPECT_EQ(pool.keptCount(), 1u);
    EXPECT_EQ(pool.take(kFormat, kAccess, 512, 256), newer);
    pool.giveBack(newer);
    pool.trimTo(0);
    EXPECT_EQ(pool.keptBytes(), 0u);

    // No trim or frame follows: 64 x 64 is already too small to be kept when it is given back.
    pool.giveBack(pool.take(kFormat, kAccess, 64, 64));
    EXPECT_EQ(pool.keptCount(), 0u) << "a small texture goes at once";
}

} // namespace
} // namespace engine::sdl
