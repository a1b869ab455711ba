/*
 * Builds the level 5 scene on an in-memory engine at three screen sizes and checks where its
 * panels, buttons and hint marker stand before anything has stepped. Expected places are 1024 by
 * 768 design values times the width and height ratios, so one set of numbers serves each size.
 */
#include "game/level/panels.hpp"

#include "engine/core/ParticleSystem.hpp"
#include "engine/core/Sprite.hpp"
#include "level_test_support.hpp"

#include <string>

namespace {

using engine::memory::MemoryDriver;
using level_test::layer_of;

class Panels : public ::testing::Test {
protected:
    void SetUp() override { reset_game_state_for_new_process(); }
};

TEST_F(Panels, EverythingStartsParkedOrHiddenOnAnyScreen) {
    for (const engine::Size visible :
         {engine::Size{1024, 768}, engine::Size{512, 384}, engine::Size{1280, 720}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(visible.width)));
        MemoryDriver driver(visible);
        const level_layer& l = *layer_of(level5::createScene());
        const float ratio_x = visible.width / 1024.0f;
        const float ratio_y = visible.height / 768.0f;

        for (const engine::Sprite* parked :
             {l.Pause_Panel, l.Resume_Button, l.Next_Level_Button, l.Restart_Button, l.Home_Button,
              l.No_Hint_Popup, l.Video_Button, l.Close_Button}) {
            // Parked nodes stay visible, so it is their place past the right edge that hides them.
            EXPECT_GT(parked->position().x, visible.width) << parked->imageFile();
            EXPECT_TRUE(parked->isVisible()) << parked->imageFile();
            EXPECT_FLOAT_EQ(parked->scaleX(), ratio_x) << parked->imageFile();
            EXPECT_FLOAT_EQ(parked->scaleY(), ratio_y) << parked->imageFile();
        }
        EXPECT_EQ(l.No_Hint_Popup->position().x, 111512.0f * ratio_x);
        for (const engine::Sprite* hidden : {l.Panel_Back, l.Game_Over_Text}) {
            EXPECT_FALSE(hidden->isVisible()) << hidden->imageFile();
        }
        EXPECT_EQ(l.Panel_Back->position(), (engine::Vec2{512 * ratio_x, 384 * ratio_y}));

        // At 512 by 384 both ratios are 0.5, which puts the marker at (750, 600), above the top
        // edge at 384. Unlike the panels, it keeps scale 1.
        EXPECT_EQ(l.Hint_Particle->position(), (engine::Vec2{1500 * ratio_x, 1200 * ratio_y}));
        EXPECT_GT(l.Hint_Particle->position().y, visible.height);
        EXPECT_EQ(l.Hint_Particle->scaleX(), 1.0f);
        EXPECT_EQ(l.Hint_Particle->localZOrder(), 5);
    }
}

} // namespace
