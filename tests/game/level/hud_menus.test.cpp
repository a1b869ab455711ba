/*
 * Checks the level's two menus, the drop-down settings menu and the fixed one, as they stand right
 * after the build. No scene is run: position, z order, parents and pictures are already set by
 * then.
 */
#include "game/level/hud_menus.hpp"

#include "engine/core/Menu.hpp"
#include "engine/core/Sprite.hpp"
#include "level_test_support.hpp"

#include <string>

namespace {

using engine::memory::MemoryDriver;
using level_test::layer_of;

class HudMenus : public ::testing::Test {
protected:
    void SetUp() override { reset_game_state_for_new_process(); }
};

TEST_F(HudMenus, DropDownStartsParkedFarAboveTheFrame) {
    MemoryDriver driver({2048, 1536});
    const level_layer& l = *layer_of(level2::createScene());

    // The closed menu is out of sight through its height of 65000 alone; it stays visible and its
    // items stay enabled.
    EXPECT_EQ(l.Setting_Menu->position(), (engine::Vec2{1912, 65000}));
    EXPECT_TRUE(l.Setting_Menu->isVisible());
    EXPECT_FALSE(l.isSettingOpen);
    EXPECT_EQ(l.Hud_Menu->position(), (engine::Vec2{1918, 128}));
    for (const engine::Menu* menu : {l.Setting_Menu, l.Hud_Menu}) {
        EXPECT_EQ(menu->localZOrder(), 20);
        // The ratios are 2 at this size, yet menus and items keep a scale of 1.
        EXPECT_EQ(menu->scaleX(), 1.0f);
    }
    for (const engine::MenuItemImage* item :
         {l.Level_Item, l.Pause_Item, l.Sound_Item, l.Setting_Item, l.Hint_Item}) {
        EXPECT_TRUE(item->isEnabled());
        EXPECT_EQ(item->scaleX(), 1.0f);
        EXPECT_EQ(item->scaleY(), 1.0f);
    }
    // Item positions are relative to their menu, so the height comparisons below make sense only
    // between items with the same parent.
    EXPECT_EQ(l.Level_Item->parent(), l.Setting_Menu);
    EXPECT_EQ(l.Setting_Item->parent(), l.Hud_Menu);
    // Stacked top to bottom in the order of their menu.
    EXPECT_GT(l.Level_Item->position().y, l.Pause_Item->position().y);
    EXPECT_GT(l.Pause_Item->position().y, l.Sound_Item->position().y);
    EXPECT_GT(l.Setting_Item->position().y, l.Hint_Item->position().y);
}

TEST_F(HudMenus, SoundItemShowsTheSoundSettingOfTheMomentTheLevelIsBuilt) {
    struct Case {
        int music;
        const char* image;
    };
    for (const Case c : {Case{1, "panalsound.png"}, Case{0, "panalmute.png"}}) {
        SCOPED_TRACE(c.image);
        MemoryDriver driver;
        // Must be set before the scene is created, because the item's picture is chosen during the
        // build.
        MUSIC = c.music;
        const level_layer& l = *layer_of(level1::createScene());
        EXPECT_EQ(l.Sound_Item->normalImage()->imageFile(), c.image);
        // The pressed state uses the same picture as the normal one.
        EXPECT_EQ(l.Sound_Item->selectedImage()->imageFile(), c.image);
    }
}

} // namespace
