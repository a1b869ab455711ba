/*
 * Checks sprites against the in-memory driver, which stands in for image files, log and renderer.
 * A test first tells the driver's resources which images exist and how large they are, then
 * creates sprites and reads back sizes, messages, live textures or recorded draws. Image sizes
 * must be set before the sprite that loads them is created.
 */
#include "engine/core/Sprite.hpp"

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/Scene.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using engine::Size;
using engine::Sprite;
using engine::memory::MemoryDriver;
using ::testing::ElementsAre;

// Each test gets its own driver, so image sizes, log messages and textures do not carry over.
class SpriteTest : public ::testing::Test {
protected:
    MemoryDriver driver;
};

TEST_F(SpriteTest, ContentSizeIsTheImageSizeAndFollowsANewTexture) {
    driver.resources.setImageSize("homesound.png", 120, 90);
    driver.resources.setImageSize("homemute.png", 60, 45);

    Sprite* sprite = Sprite::create("homesound.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize(), (Size{120, 90}));
    EXPECT_FALSE(sprite->isPlaceholder());

    sprite->setTexture("homemute.png");
    EXPECT_EQ(sprite->imageFile(), "homemute.png");
    EXPECT_EQ(sprite->contentSize(), (Size{60, 45}));
}

TEST_F(SpriteTest, MissingImageShowsThePlaceholderAndIsReportedOnce) {
    driver.resources.markMissing("level1bg.png");

    Sprite* first = Sprite::create("level1bg.png");
    Sprite* second = Sprite::create("level1bg.png");

    for (const Sprite* sprite : {first, second}) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->isPlaceholder());
        EXPECT_EQ(sprite->contentSize(), (Size{engine::kPlaceholderSize, engine::kPlaceholderSize}));
    }
    // Two sprites asked for the same missing file, yet the list must hold exactly one message.
    EXPECT_THAT(driver.log.diagnostics(), ElementsAre("missing or unreadable image: level1bg.png"));
}

TEST_F(SpriteTest, GivesItsPictureBackWhenDestroyedOrRetextured) {
    Sprite* sprite = Sprite::create("a.png");
    sprite->setTexture("b.png");
    // Drops cached textures that no sprite uses any more; without this, "a.png" could still be
    // counted.
    driver.engine().resourceCache().trim();
    // Only "b" is still shown.
    EXPECT_EQ(driver.resources.liveTextures(), 1u);

    // Nobody took the sprite: it goes at the end of the frame.
    driver.step();
    driver.engine().resourceCache().trim();
    EXPECT_EQ(driver.resources.liveTextures(), 0u);
}

TEST_F(SpriteTest, DrawsItsPictureWhereItStandsWithItsTintAndOpacity) {
    driver.resources.setImageSize("pause.png", 40, 20);
    // Connects the recording renderer before the step, so that the draw is there to inspect.
    driver.engine().setRenderer(&driver.renderer);
    engine::Scene* scene = engine::Scene::create();
    Sprite* sprite = Sprite::create("pause.png");
    sprite->setPosition(100, 200);
    sprite->setScale(2.0f);
    sprite->setColor({10, 20, 30});
    sprite->setOpacity(128);
    scene->addChild(sprite);
    driver.engine().director().runWithScene(scene);

    driver.step();

    ASSERT_EQ(driver.renderer.draws().size(), 1u);
    const auto& draw = driver.renderer.draws().front();
    EXPECT_FALSE(draw.particle);
    // 40 x 20 at scale 2 is 80 x 40, centred on (100, 200): 100 ± 40 gives 60 and 140, 200 ± 20
    // gives 180 and 220.
    EXPECT_EQ(draw.bounds, (engine::Rect{60, 180, 140, 220}));
    EXPECT_EQ(draw.color, (engine::Color4B{10, 20, 30, 128}));
}

} // namespace
