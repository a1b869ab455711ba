/*
 * Checks the pictures, particle effects and mascot that stand behind and over a level's items, at
 * more than one screen size. Static placement is read straight from a scene that was built but
 * never run, since building already sets it. The mascot's slide needs a running scene and driver
 * time, so that test goes through run_level and advances the clock.
 */
#include "game/level/backdrop.hpp"

#include "engine/core/ParticleSystem.hpp"
#include "engine/core/Sprite.hpp"
#include "level_test_support.hpp"

#include <string>

namespace {

using engine::memory::MemoryDriver;
using level_test::layer_of;
using level_test::run_level;

struct Screen_Case {
    engine::Size visible;
    float ratio_x;
    float ratio_y;
};

// The second size gives unequal ratios, 1280 / 1024 = 1.25 and 720 / 768 = 0.9375, so mixing up
// the axes would show.
const Screen_Case Screens[] = {
    {{2048, 1536}, 2.0f, 2.0f},
    {{1280, 720}, 1.25f, 0.9375f},
};

std::string name_of(const Screen_Case& c) {
    return std::to_string(static_cast<int>(c.visible.width)) + "x" +
           std::to_string(static_cast<int>(c.visible.height));
}

class Backdrop : public ::testing::Test {
protected:
    void SetUp() override { reset_game_state_for_new_process(); }
};

TEST_F(Backdrop, BackgroundAndOverlayFillTheFrameOnAnyScreen) {
    for (const Screen_Case& c : Screens) {
        SCOPED_TRACE(name_of(c));
        // A new driver for each size, made before the level because the level takes its ratios
        // from the visible size.
        MemoryDriver driver(c.visible);
        const level_layer& l = *layer_of(level1::createScene());
        EXPECT_FLOAT_EQ(l.SCALE_RATIO_X, c.ratio_x);
        EXPECT_FLOAT_EQ(l.SCALE_RATIO_Y, c.ratio_y);
        const engine::Vec2 centre{c.visible.width / 2, c.visible.height / 2};
        for (const engine::Sprite* picture : {l.Level_Bg, l.Extra_Object}) {
            EXPECT_EQ(picture->position(), centre);
            EXPECT_FLOAT_EQ(picture->scaleX(), c.ratio_x);
            EXPECT_FLOAT_EQ(picture->scaleY(), c.ratio_y);
        }
        EXPECT_EQ(l.Level_Bg->imageFile(), "level1bg.png");
        EXPECT_EQ(l.Extra_Object->imageFile(), "extraobject_placelevel1.png");
    }
}

TEST_F(Backdrop, LevelSevenEffectsStandOnTheirPointsUnscaled) {
    // Both ratios are 2 at this size, so an effect that followed them would have a scale of 2 and
    // not the 1 expected below.
    MemoryDriver driver({2048, 1536});
    const level_layer& l = *layer_of(level7::createScene());
    ASSERT_NE(l.Bg_Particle, nullptr);
    ASSERT_NE(l.Bg_Particle_2, nullptr);
    EXPECT_EQ(l.Bg_Particle->definitionFile(), "level7bg1.plist");
    EXPECT_EQ(l.Bg_Particle_2->definitionFile(), "level7bg2.plist");
    EXPECT_EQ(l.Bg_Particle->position(), (engine::Vec2{920, 922}));
    EXPECT_EQ(l.Bg_Particle_2->position(), (engine::Vec2{550, 1394}));
    for (const engine::ParticleSystem* effect : {l.Bg_Particle, l.Bg_Particle_2}) {
        EXPECT_EQ(effect->scaleX(), 1.0f);
        EXPECT_EQ(effect->scaleY(), 1.0f);
    }
}

TEST_F(Backdrop, MascotSlidesInHalfASecondAfterTheSceneRuns) {
    for (const Screen_Case& c : Screens) {
        SCOPED_TRACE(name_of(c));
        MemoryDriver driver(c.visible);
        const level_layer& l = *run_level(driver, 1);
        EXPECT_EQ(l.Mascot->localZOrder(), -10);
        // At 0.45 seconds the mascot is still at its start: 1100 * 1.25 = 1375 on the 1280-wide
        // screen.
        driver.advance(0.45);
        EXPECT_FLOAT_EQ(l.Mascot->position().x, 1100.0f * c.ratio_x);
        // At 1.05 seconds it has arrived: on the 1280x720 screen that is 934 * 1.25 = 1167.5
        // across and 603 * 0.9375 = 565.3125 up.
        driver.advance(0.6);
        EXPECT_FLOAT_EQ(l.Mascot->position().x, 934.0f * c.ratio_x);
        EXPECT_FLOAT_EQ(l.Mascot->position().y, 603.0f * c.ratio_y);
    }
}

} // namespace
