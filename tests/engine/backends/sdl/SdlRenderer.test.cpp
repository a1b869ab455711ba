#include "engine/backends/sdl/SdlRenderer.hpp"

#include "SdlTestSupport.hpp"
#include "engine/backends/memory/MemoryServices.hpp"
#include "engine/backends/sdl/SdlLibraries.hpp"
#include "engine/backends/sdl/SdlResourceProvider.hpp"
#include "engine/backends/sdl/SdlSurfaceTarget.hpp"
#include "engine/backends/sdl/SilentAudioEngine.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/FrameRate.hpp"
#include "engine/core/Label.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"
#include "tests/support/GoldenImage.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace engine::sdl {
namespace {

const Color4B kBlack{0, 0, 0, 255};
const Color4B kRed{255, 0, 0, 255};
const Color4B kBlue{0, 0, 255, 255};
const Color4B kWhite{255, 255, 255, 255};

// A 400 x 200 surface showing a 200 x 200 frame: bars of 100 pixels left and right.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(libraries.ok()) << libraries.error();
        ASSERT_TRUE(target.ok()) << target.error();
    }

    TextureHandle solidImage(const std::string& name, int width, int height, sdltest::Rgba colour) {
        EXPECT_TRUE(sdltest::writeSolidPng(folder / name, width, height, colour));
        const auto image = provider.loadImage(name);
        EXPECT_TRUE(image.has_value());
        return image ? image->handle : 0;
    }

    SdlLibraries libraries{0};
    SdlSurfaceTarget target{400, 200};
    sdltest::TempFolder folder;
    engine::memory::CapturingLog log;
    SdlResourceProvider provider{target.renderer(), folder.path(), log};
    SdlRenderer renderer{target.renderer(), provider.textures(), {200.0f, 200.0f}, log};
};

TEST_F(SdlRendererTest, PointsAreYUpInsideTheLetterboxAndNothingDrawsOnTheBars) {
    renderer.beginFrame();
    renderer.fillRect({-100.0f, 0.0f, 300.0f, 200.0f}, kWhite);
    renderer.fillRect({0.0f, 0.0f, 10.0f, 10.0f}, kRed);
    renderer.endFrame();

    EXPECT_EQ(target.pixel(105, 195), kRed);   // the frame's bottom-left corner
    EXPECT_EQ(target.pixel(105, 5), kWhite);   // its top-left corner
    EXPECT_EQ(target.pixel(150, 100), kWhite); // its middle
    EXPECT_EQ(target.pixel(50, 100), kBlack);  // the left bar
    EXPECT_EQ(target.pixel(350, 100), kBlack); // the right bar
}

TEST_F(SdlRendererTest, APictureFollowsItsMapWithTintAndOpacity) {
    const TextureHandle white = solidImage("white.png", 20, 10, {255, 255, 255, 255});
    renderer.beginFrame();
    // Scale 2 by 3, bottom-left corner at (50, 50): covers x 50..90, y 50..80 of the frame.
    renderer.drawImage(white, {20.0f, 10.0f}, Affine{2.0f, 0.0f, 0.0f, 3.0f, 50.0f, 50.0f},
                       Color4B{255, 0, 0, 128});
    renderer.endFrame();

    const Color4B inside = target.pixel(100 + 70, 200 - 65);
    EXPECT_NEAR(inside.r, 128, 2);
    EXPECT_EQ(inside.g, 0);
    EXPECT_EQ(inside.b, 0);
    EXPECT_EQ(target.pixel(100 + 48, 200 - 65), kBlack);
    EXPECT_EQ(target.pixel(100 + 92, 200 - 65), kBlack);
    EXPECT_EQ(target.pixel(100 + 70, 200 - 82), kBlack);
    EXPECT_EQ(target.pixel(100 + 70, 200 - 48), kBlack);
}

struct PlacementCase {
    const char* name;
    // Applied to the picture centred on the origin, then moved to the frame's centre.
    Affine map;
    // Output pixels (y down) that must show the picture's left (red) and right (blue) half.
    int redX, redY, blueX, blueY;
};

TEST_F(SdlRendererTest, TurnedAndMirroredPicturesKeepTheirOrientation) {
    ASSERT_TRUE(sdltest::writePng(folder / "halves.png", 40, 20, [](int x, int) {
        return x < 20 ? sdltest::Rgba{255, 0, 0, 255} : sdltest::Rgba{0, 0, 255, 255};
    }));
    const auto image = provider.loadImage("halves.png");
    ASSERT_TRUE(image.has_value());
    // The frame's centre is output pixel (200, 100).
    const std::vector<PlacementCase> cases = {
        {"as it is", Affine{}, 190, 100, 210, 100},
        {"a quarter turn clockwise: (x, y) -> (y, -x)", Affine{0, -1, 1, 0, 0, 0}, 200, 90, 200, 110},
        {"a quarter turn anticlockwise", Affine{0, 1, -1, 0, 0, 0}, 200, 110, 200, 90},
        {"mirrored left to right", Affine{-1, 0, 0, 1, 0, 0}, 210, 100, 190, 100},
        {"mirrored and turned", Affine{0, 1, 1, 0, 0, 0}, 200, 110, 200, 90},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.beginFrame();
        const Affine centred =
            Affine{1, 0, 0, 1, 100.0f, 100.0f} * c.map * Affine{1, 0, 0, 1, -20.0f, -10.0f};
        renderer.drawImage(image->handle, {40.0f, 20.0f}, centred, kWhite);
        renderer.endFrame();
        EXPECT_EQ(target.pixel(c.redX, c.redY), kRed);
        EXPECT_EQ(target.pixel(c.blueX, c.blueY), kBlue);
    }
}

TEST_F(SdlRendererTest, AdditiveParticlesAddLightAndOthersCoverIt) {
    renderer.beginFrame();
    renderer.fillRect({0.0f, 0.0f, 200.0f, 200.0f}, Color4B{100, 0, 0, 255});
    renderer.drawParticle(0, {50.0f, 100.0f}, 40.0f, 0.0f, Color4B{0, 0, 200, 255}, true);
    renderer.drawParticle(0, {150.0f, 100.0f}, 40.0f, 45.0f, Color4B{0, 0, 200, 255}, false);
    renderer.endFrame();

    const Color4B added = target.pixel(100 + 50, 100);
    EXPECT_EQ(added.r, 100);
    EXPECT_GT(added.b, 180);
    const Color4B covered = target.pixel(100 + 150, 100);
    EXPECT_LT(covered.r, 10);
    EXPECT_GT(covered.b, 180);
    // The dot is soft and ends at its size.
    EXPECT_EQ(target.pixel(100 + 50, 100 - 25), (Color4B{100, 0, 0, 255}));
}

TEST_F(SdlRendererTest, ACapturedSceneIsDrawnBackPartByPart) {
    renderer.beginCapture(0);
    renderer.fillRect({0.0f, 0.0f, 200.0f, 100.0f}, kRed); // the bottom half
    renderer.endCapture();
    renderer.beginFrame();
    renderer.fillRect({0.0f, 0.0f, 200.0f, 200.0f}, kBlue);
    // The captured bottom half, drawn over the top half.
    renderer.drawCapture(0, {0.0f, 0.0f, 200.0f, 100.0f}, {0.0f, 100.0f, 200.0f, 200.0f}, 255);
    // The captured top half (black), half transparent over the bottom-left quarter.
    renderer.drawCapture(0, {0.0f, 100.0f, 100.0f, 200.0f}, {0.0f, 0.0f, 100.0f, 100.0f}, 128);
    renderer.endFrame();

    EXPECT_EQ(target.pixel(150, 50), kRed);
    EXPECT_EQ(target.pixel(250, 150), kBlue);
    const Color4B halfFaded = target.pixel(150, 150);
    EXPECT_EQ(halfFaded.r, 0);
    EXPECT_NEAR(halfFaded.b, 127, 2);
    // The bars stay black, the capture did not leak into the window.
    EXPECT_EQ(target.pixel(50, 50), kBlack);
}

// The largest single block SDL asks its allocator for while one of these lives.
class LargestSdlAllocation {
public:
    LargestSdlAllocation() {
        SDL_GetMemoryFunctions(&s_malloc, &s_calloc, &s_realloc, &s_free);
        s_largest = 0;
        SDL_SetMemoryFunctions(
            [](std::size_t size) { return s_malloc(note(size)); },
            [](std::size_t count, std::size_t size) { return s_calloc(count, note(count * size)); },
            [](void* memory, std::size_t size) { return s_realloc(memory, note(size)); }, s_free);
    }
    ~LargestSdlAllocation() { SDL_SetMemoryFunctions(s_malloc, s_calloc, s_realloc, s_free); }
    LargestSdlAllocation(const LargestSdlAllocation&) = delete;
    LargestSdlAllocation& operator=(const LargestSdlAllocation&) = delete;

    [[nodiscard]] std::size_t bytes() const { return s_largest; }

private:
    static std::size_t note(std::size_t size) {
        s_largest = std::max(s_largest, size);
        return size;
    }
    static inline SDL_malloc_func s_malloc = nullptr;
    static inline SDL_calloc_func s_calloc = nullptr;
    static inline SDL_realloc_func s_realloc = nullptr;
    static inline SDL_free_func s_free = nullptr;
    static inline std::size_t s_largest = 0;
};

struct HugeQuadCase {
    const char* name;
    std::function<void(SdlRenderer&, TextureHandle halves)> draw;
    // Points of the frame (y up) and the colour each must show.
    std::vector<std::pair<Vec2, Color4B>> expected;
};

// Far larger than the frame: SDL would scale it into a scratch picture of its whole size (gigabytes, or
// more than SDL can scale at all) before clipping, unless the renderer clips it first.
TEST_F(SdlRendererTest, AQuadFarLargerThanTheFrameDrawsItsVisiblePartWithoutAHugeAllocation) {
    // Two texels: red, then blue.
    ASSERT_TRUE(sdltest::writePng(folder / "halves.png", 2, 1, [](int x, int) {
        return x == 0 ? sdltest::Rgba{255, 0, 0, 255} : sdltest::Rgba{0, 0, 255, 255};
    }));
    const auto halves = provider.loadImage("halves.png");
    ASSERT_TRUE(halves.has_value());
    const Color4B green{0, 255, 0, 255};
    // 200,000 points wide, its middle at x = 60 of the frame.
    const Affine stretched{100000.0f, 0.0f, 0.0f, 1000.0f, 60.0f - 100000.0f, -400.0f};
    const Affine mirrored{-100000.0f, 0.0f, 0.0f, 1000.0f, 60.0f + 100000.0f, -400.0f};
    const std::vector<HugeQuadCase> cases = {
        {"a soft particle 100,000 across",
         [&](SdlRenderer& r, TextureHandle) {
             r.drawParticle(0, {100.0f, 100.0f}, 100000.0f, 0.0f, green, false);
         },
         {{{1.0f, 1.0f}, green}, {{100.0f, 100.0f}, green}, {{199.0f, 199.0f}, green}}},
        {"the same particle turned",
         [&](SdlRenderer& r, TextureHandle) {
             r.drawParticle(0, {100.0f, 100.0f}, 100000.0f, 30.0f, green, false);
         },
         {{{1.0f, 1.0f}, green}, {{100.0f, 100.0f}, green}, {{199.0f, 199.0f}, green}}},
        {"a picture stretched 200,000 points wide",
         [&](SdlRenderer& r, TextureHandle picture) {
             r.drawImage(picture, {2.0f, 1.0f}, stretched, kWhite);
         },
         {{{1.0f, 100.0f}, kRed},
          {{58.0f, 100.0f}, kRed},
          {{62.0f, 100.0f}, kBlue},
          {{199.0f, 100.0f}, kBlue}}},
        {"the same picture mirrored",
         [&](SdlRenderer& r, TextureHandle picture) {
             r.drawImage(picture, {2.0f, 1.0f}, mirrored, kWhite);
         },
         {{{1.0f, 100.0f}, kBlue},
          {{58.0f, 100.0f}, kBlue},
          {{62.0f, 100.0f}, kRed},
          {{199.0f, 100.0f}, kRed}}},
    };
    // The output picture itself is the largest block a frame of this target needs.
    const std::size_t frameBytes = 400 * 200 * 4;
    for (const HugeQuadCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t largest = 0;
        {
            const LargestSdlAllocation allocation;
            renderer.beginFrame();
            c.draw(renderer, halves->handle);
            renderer.endFrame();
            largest = allocation.bytes();
        }
        EXPECT_LE(largest, frameBytes);
        for (const auto& [point, colour] : c.expected) {
            const Color4B got =
                target.pixel(100 + static_cast<int>(point.x), 199 - static_cast<int>(point.y));
            EXPECT_NEAR(got.r, colour.r, 2) << point.x << ", " << point.y;
            EXPECT_NEAR(got.g, colour.g, 2) << point.x << ", " << point.y;
            EXPECT_NEAR(got.b, colour.b, 2) << point.x << ", " << point.y;
        }
        EXPECT_EQ(target.pixel(50, 100), kBlack);
        EXPECT_EQ(target.pixel(350, 100), kBlack);
    }
}

// A picture at its own size but larger than the frame is cut to whole pixels: each pixel of the frame
// shows exactly the texel under it, mirrored or not.
TEST_F(SdlRendererTest, APictureLargerThanTheFrameAtItsOwnSizeKeepsEveryTexelInPlace) {
    const auto texelAt = [](int x, int y) {
        return sdltest::Rgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 77, 255};
    };
    ASSERT_TRUE(sdltest::writePng(folder / "ramp.png", 250, 240, texelAt));
    const auto ramp = provider.loadImage("ramp.png");
    ASSERT_TRUE(ramp.has_value());
    for (const bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "mirrored" : "as it is");
        // The picture's left edge at x = -30 of the frame (or its right edge at 220), its top at y = 220.
        const Affine place =
            mirror ? Affine{-1, 0, 0, 1, 220.0f, -20.0f} : Affine{1, 0, 0, 1, -30.0f, -20.0f};
        renderer.beginFrame();
        renderer.drawImage(ramp->handle, {250.0f, 240.0f}, place, kWhite);
        renderer.endFrame();
        for (const auto& [x, y] :
             std::vector<std::pair<int, int>>{{0, 0}, {199, 0}, {0, 199}, {137, 61}, {199, 199}}) {
            // Output row y of the frame is texel row y + 20; column x is texel 30 + x, or 219 - x mirrored.
            const int column = mirror ? 219 - x : 30 + x;
            const sdltest::Rgba want = texelAt(column, y + 20);
            EXPECT_EQ(target.pixel(100 + x, y), (Color4B{want.r, want.g, want.b, 255})) << x << ", " << y;
        }
    }
}

struct ScaledAheadCase {
    const char* name;
    int outputWidth;
    int outputHeight;
    // SDL's filter when scaling: "nearest" (the off-screen target's) or "linear" (a window's).
    const char* filter;
    // Whether partly transparent pixels must come out exactly as SDL's scaled copy blends them: they do at
    // the picture's own size and with the linear filter; with the nearest filter SDL blends while scaling
    // and rounds differently from its blend at one size, by at most kBlendRounding per channel.
    bool translucentExact;
};
constexpr int kBlendRounding = 2;

// SDL's scaling filter for the textures made while this lives.
struct ScalingFilter {
    explicit ScalingFilter(const char* filter) { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, filter); }
    ~ScalingFilter() { SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY); }
    ScalingFilter(const ScalingFilter&) = delete;
    ScalingFilter& operator=(const ScalingFilter&) = delete;
};

// The largest difference of a channel between two frames of the same size.
int largestDifference(const SdlSurfaceTarget& a, const SdlSurfaceTarget& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Color4B p = a.pixel(x, y);
            const Color4B q = b.pixel(x, y);
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    return largest;
}

// The full-frame layers at sizes other than their own are scaled once and then copied, and their opaque
// parts copied without blending: the pixels must be SDL's own, as a plain scaled, blended copy of the
// same pictures gives them.
TEST(SdlRendererScaling, FullFramePicturesShowTheSamePixelsAsSdlsOwnScaledCopy) {
    SdlLibraries libraries{0};
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    sdltest::TempFolder folder;
    // A backdrop of texels that all differ, with a clear hole, and a layer over it of graded alpha.
    ASSERT_TRUE(sdltest::writePng(folder / "backdrop.png", 160, 120, [](int x, int y) {
        const bool hole = (x - 120) * (x - 120) + (y - 30) * (y - 30) < 15 * 15;
        return sdltest::Rgba{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                             static_cast<std::uint8_t>((x * 7 + y * 13) % 256),
                             static_cast<std::uint8_t>(hole ? 0 : 255)};
    }));
    ASSERT_TRUE(sdltest::writePng(folder / "layer.png", 160, 120, [](int x, int y) {
        return sdltest::Rgba{200, static_cast<std::uint8_t>(255 - y), 40,
                             static_cast<std::uint8_t>(x < 80 ? 0 : (x * 3 + y) % 256)};
    }));
    const Size visible{200.0f, 150.0f};
    // The pictures stretched over the whole frame, as the levels' layers are.
    const Affine fullFrame{200.0f / 160.0f, 0.0f, 0.0f, 150.0f / 120.0f, 0.0f, 0.0f};
    const std::vector<ScaledAheadCase> cases = {
        {"the frame's own size", 200, 150, "nearest", false},
        {"twice the frame", 400, 300, "nearest", false},
        {"an odd size with bars", 517, 300, "nearest", false},
        {"smaller than the pictures", 120, 90, "nearest", false},
        {"the pictures' own size", 160, 120, "nearest", true},
        {"twice the frame, filtered", 400, 300, "linear", true},
        {"an odd size with bars, filtered", 333, 251, "linear", true},
    };
    for (const ScaledAheadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Pictures are decoded when first drawn, so the filter holds for the whole case.
        const ScalingFilter filter{c.filter};
        SdlSurfaceTarget drawn{c.outputWidth, c.outputHeight};
        SdlSurfaceTarget expected{c.outputWidth, c.outputHeight};
        ASSERT_TRUE(drawn.ok() && expected.ok());
        engine::memory::CapturingLog log;
        SdlResourceProvider drawnPictures{drawn.renderer(), folder.path(), log};
        SdlResourceProvider expectedPictures{expected.renderer(), folder.path(), log};
        const auto backdrop = drawnPictures.loadImage("backdrop.png");
        const auto layer = drawnPictures.loadImage("layer.png");
        const auto plainBackdrop = expectedPictures.loadImage("backdrop.png");
        const auto plainLayer = expectedPictures.loadImage("layer.png");
        ASSERT_TRUE(backdrop && layer && plainBackdrop && plainLayer);
        SdlRenderer renderer{drawn.renderer(), drawnPictures.textures(), visible, log};
        // Where the renderer puts the frame, as SDL's copy is given it.
        const Letterbox& box = renderer.letterbox();
        for (const bool withLayer : {false, true}) {
            SCOPED_TRACE(withLayer ? "backdrop and layer" : "backdrop");
            // A second frame as well: a picture is scaled ahead once it is drawn at one size again.
            for (int frame = 0; frame < 2; ++frame) {
                renderer.beginFrame();
                renderer.fillRect({0.0f, 0.0f, visible.width, visible.height}, Color4B{30, 90, 160, 255});
                renderer.drawImage(backdrop->handle, {160.0f, 120.0f}, fullFrame, kWhite);
                if (withLayer) {
                    renderer.drawImage(layer->handle, {160.0f, 120.0f}, fullFrame, kWhite);
                }
                renderer.endFrame();
            }
            const Vec2 topLeft = box.toOutput({0.0f, visible.height});
            const Vec2 bottomRight = box.toOutput({visible.width, 0.0f});
            const SDL_FRect whole{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
            const SDL_Rect clip{static_cast<int>(std::lround(topLeft.x)),
                                static_cast<int>(std::lround(topLeft.y)),
                                static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                                static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
            SDL_Renderer* plain = expected.renderer();
            SDL_RenderSetClipRect(plain, nullptr);
            SDL_SetRenderDrawColor(plain, 0, 0, 0, 255);
            SDL_RenderClear(plain);
            SDL_RenderSetClipRect(plain, &clip);
            SDL_SetRenderDrawBlendMode(plain, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(plain, 30, 90, 160, 255);
            SDL_RenderFillRectF(plain, &whole);
            SDL_RenderCopyF(plain, expectedPictures.textures().texture(plainBackdrop->handle), nullptr,
                            &whole);
            if (withLayer) {
                SDL_RenderCopyF(plain, expectedPictures.textures().texture(plainLayer->handle), nullptr,
                                &whole);
            }
            SDL_RenderPresent(plain);
            // Which texel lands on which pixel is SDL's own: exact wherever no partial alpha is blended.
            EXPECT_LE(largestDifference(drawn, expected),
                      withLayer && !c.translucentExact ? kBlendRounding : 0);
        }
    }
}

// --- Golden image: a small engine scene drawn by the software renderer. -----------------------------
//
// Compared with tests/engine/backends/sdl/golden/engine_scene.png by the tests' one golden comparer.

constexpr int kGoldenWidth = 320;
constexpr int kGoldenHeight = 240;

void writeGoldenPictures(const sdltest::TempFolder& folder) {
    // An arrow-like tile: red left half, blue right half, a white stripe along the top.
    sdltest::writePng(folder / "arrow.png", 40, 20, [](int x, int y) {
        if (y < 4) {
            return sdltest::Rgba{255, 255, 255, 255};
        }
        return x < 20 ? sdltest::Rgba{220, 40, 40, 255} : sdltest::Rgba{40, 80, 220, 255};
    });
    sdltest::writePng(folder / "checker.png", 16, 16, [](int x, int y) {
        return ((x / 4 + y / 4) % 2 == 0) ? sdltest::Rgba{255, 255, 255, 255}
                                          : sdltest::Rgba{90, 90, 90, 255};
    });
    sdltest::writePng(folder / "ramp.png", 64, 8, [](int x, int) {
        return sdltest::Rgba{255, 200, 0, static_cast<std::uint8_t>(x * 4)};
    });
    std::filesystem::create_directories(folder / "fonts");
    std::filesystem::copy_file(sdltest::kSystemFont, folder / "fonts/arial.ttf");
}

Scene* buildGoldenScene() {
    Scene* scene = Scene::create();
    Sprite* plain = Sprite::create("arrow.png");
    plain->setPosition(50.0f, 190.0f);
    scene->addChild(plain);

    Sprite* turned = Sprite::create("arrow.png");
    turned->setPosition(160.0f, 190.0f);
    turned->setRotation(30.0f);
    turned->setColor(colors::yellow);
    scene->addChild(turned);
    Sprite* child = Sprite::create("checker.png");
    child->setPosition(0.0f, 0.0f);
    child->setScale(0.5f);
    child->setColor(colors::green);
    turned->addChild(child);

    Sprite* squashed = Sprite::create("arrow.png");
    squashed->setPosition(270.0f, 190.0f);
    squashed->setScale(1.5f, 0.5f);
    squashed->setOpacity(128);
    scene->addChild(squashed);

    Sprite* mirrored = Sprite::create("checker.png");
    mirrored->setAnchorPoint({0.0f, 0.0f});
    mirrored->setPosition(60.0f, 100.0f);
    mirrored->setScale(-2.0f, 2.0f);
    scene->addChild(mirrored);

    Sprite* ramp = Sprite::create("ramp.png");
    ramp->setPosition(200.0f, 110.0f);
    ramp->setRotation(-15.0f);
    ramp->setScale(2.0f);
    scene->addChild(ramp, -1);

    Sprite* missing = Sprite::create("missing.png");
    missing->setPosition(290.0f, 100.0f);
    missing->setScale(0.5f);
    scene->addChild(missing);

    Label* label = Label::createWithTTF("Pelk 123", "fonts/arial.ttf", 24.0f);
    label->setPosition(160.0f, 40.0f);
    label->setColor(colors::green);
    scene->addChild(label);
    return scene;
}

std::filesystem::path environmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::current_path();
}

TEST(SdlRendererGolden, AnEngineSceneMatchesItsReferencePicture) {
    if (!std::filesystem::exists(sdltest::kSystemFont)) {
        GTEST_SKIP() << "fonts-liberation2 is not installed";
    }
    SdlLibraries libraries{0};
    ASSERT_TRUE(libraries.ok()) << libraries.error();
    SdlSurfaceTarget target{kGoldenWidth, kGoldenHeight};
    ASSERT_TRUE(target.ok()) << target.error();
    sdltest::TempFolder folder;
    writeGoldenPictures(folder);

    memory::CapturingLog log;
    SdlResourceProvider provider{target.renderer(), folder.path(), log};
    SdlRenderer renderer{target.renderer(), provider.textures(), {kGoldenWidth, kGoldenHeight}, log};
    SilentAudioEngine audio;
    memory::MemoryStore store;
    memory::RecordingAds ads;
    {
        Engine engine({kGoldenWidth, kGoldenHeight},
                      EngineServices{&provider, &audio, &store, &ads, &log, &renderer});
        engine.director().runWithScene(buildGoldenScene());
        engine.frame(kFrameSeconds);
    }
    ASSERT_EQ(log.diagnostics().size(), 1u) << "only the missing picture is reported";

    const std::filesystem::path reference =
        environmentPath("PROJECT_SOURCE_DIR") / "tests/engine/backends/sdl/golden/engine_scene.png";
    EXPECT_TRUE(test_support::matchesGolden(target.surface(), reference));
}

} // namespace
} // namespace engine::sdl
