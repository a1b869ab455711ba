#include "engine/backends/sdl/SdlRenderer.hpp"

#include "SdlTestSupport.hpp"
#include "engine/backends/memory/MemoryServices.hpp"
#include "engine/backends/sdl/SdlLibraries.hpp"
#include "engine/backends/sdl/SdlResourceProvider.hpp"
#include "engine/backends/sdl/SdlSurfaceTarget.hpp"
#include "engine/backends/sdl/SilentAudioEngine.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Label.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>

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
    SdlResourceProvider provider{target.renderer(), folder.path()};
    SdlRenderer renderer{target.renderer(), provider.textures(), {200.0f, 200.0f}};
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

// --- Golden image: a small engine scene drawn by the software renderer. -----------------------------
//
// Compared with tests/engine/backends/sdl/golden/engine_scene.png: a pixel differs when one of its channels
// is more than kChannelTolerance away; the test fails when more than kMismatchBudget of the pixels differ
// (room for another FreeType's text edges, not for a misplaced or mistinted picture).
// To regenerate the reference after an intended change: UPDATE_GOLDEN=1 ./engine_tests
// --gtest_filter='*Golden*' (from the build folder; it writes into the source tree) and look at the picture
// before committing it. On a failure the drawn frame is written to <build>/golden-failures/engine_scene.png.

constexpr int kGoldenWidth = 320;
constexpr int kGoldenHeight = 240;
constexpr int kChannelTolerance = 24;
constexpr double kMismatchBudget = 0.005;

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

    SdlResourceProvider provider{target.renderer(), folder.path()};
    SdlRenderer renderer{target.renderer(), provider.textures(), {kGoldenWidth, kGoldenHeight}};
    SilentAudioEngine audio;
    memory::MemoryStore store;
    memory::RecordingAds ads;
    memory::CapturingLog log;
    {
        Engine engine({kGoldenWidth, kGoldenHeight},
                      EngineServices{&provider, &audio, &store, &ads, &log, &renderer});
        engine.director().runWithScene(buildGoldenScene());
        engine.frame(1.0 / 60.0);
    }
    ASSERT_EQ(log.diagnostics().size(), 1u) << "only the missing picture is reported";

    const std::filesystem::path reference =
        environmentPath("PROJECT_SOURCE_DIR") / "tests/engine/backends/sdl/golden/engine_scene.png";
    if (std::getenv("UPDATE_GOLDEN") != nullptr) {
        std::string png;
        ASSERT_EQ(target.encodePng(png), std::nullopt);
        test_support::writeFile(reference, png);
        GTEST_SKIP() << "reference written to " << reference << "; look at it before committing";
    }
    SDL_Surface* loaded = IMG_Load(reference.c_str());
    ASSERT_NE(loaded, nullptr) << "no reference picture at " << reference
                               << " (make one with UPDATE_GOLDEN=1)";
    SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(expected, nullptr);
    ASSERT_EQ(expected->w, kGoldenWidth);
    ASSERT_EQ(expected->h, kGoldenHeight);

    int mismatched = 0;
    for (int y = 0; y < kGoldenHeight; ++y) {
        for (int x = 0; x < kGoldenWidth; ++x) {
            Uint32 value = 0;
            SDL_memcpy(&value,
                       static_cast<const std::uint8_t*>(expected->pixels) + y * expected->pitch + x * 4, 4);
            Color4B want;
            SDL_GetRGB(value, expected->format, &want.r, &want.g, &want.b);
            const Color4B got = target.pixel(x, y);
            if (std::abs(want.r - got.r) > kChannelTolerance ||
                std::abs(want.g - got.g) > kChannelTolerance ||
                std::abs(want.b - got.b) > kChannelTolerance) {
                ++mismatched;
            }
        }
    }
    SDL_FreeSurface(expected);
    const int budget = static_cast<int>(kMismatchBudget * kGoldenWidth * kGoldenHeight);
    if (mismatched > budget) {
        const auto failures = environmentPath("PROJECT_BINARY_DIR") / "golden-failures";
        std::filesystem::create_directories(failures);
        std::string png;
        if (!target.encodePng(png)) {
            test_support::writeFile(failures / "engine_scene.png", png);
        }
        ADD_FAILURE() << mismatched << " pixels differ (budget " << budget << "); the drawn frame is in "
                      << (failures / "engine_scene.png");
    }
}

} // namespace
} // namespace engine::sdl
