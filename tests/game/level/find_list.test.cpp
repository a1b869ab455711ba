/*
 * Checks the list of things to find: the icons in the panel, the matching items in the picture and
 * the name labels of the slots. Expected points and scales come from the level's row in
 * Level_Content_Table, multiplied by the screen ratios, so the tests follow the content when it
 * changes. The table is indexed by level number and the numbered arrays are used from 1. Only the
 * growth of the icons needs a running scene; the other tests read a level that was merely built.
 */
#include "game/level/find_list.hpp"

#include "engine/core/Sprite.hpp"
#include "game/kit/scene_frame.hpp"
#include "game/level/content/level_content.hpp"
#include "level_test_support.hpp"

#include <string>

namespace {

using engine::memory::MemoryDriver;
using level_test::layer_of;
using level_test::run_level;

class FindList : public ::testing::Test {
protected:
    void SetUp() override { reset_game_state_for_new_process(); }
};

TEST_F(FindList, FirstIconsGrowAfterOneSecondToTheirScaleTimesTheRatios) {
    MemoryDriver driver({1280, 720});
    const level_layer& l = *run_level(driver, 1);
    const level_content& row = Level_Content_Table[1];

    // Just short of the one-second delay, so even the first icons must still have zero scale.
    driver.advance(0.9);
    for (int i = 1; i <= game::kItemCount; ++i) {
        EXPECT_EQ(l.Find_Object[i]->scaleX(), 0.0f) << "icon " << i;
        EXPECT_EQ(l.Find_Object[i]->scaleY(), 0.0f) << "icon " << i;
    }
    // At two seconds in total the growth is over and the final scale can be compared.
    driver.advance(1.1);
    for (int i = 1; i <= game::kSlotCount; ++i) {
        // The row holds the scale before the ratios; x and y are multiplied by different ones, so
        // an icon may be stretched on this screen.
        const double k = row.First_Object_Scale[i];
        EXPECT_FLOAT_EQ(l.Find_Object[i]->scaleX(), game::timesRatio(k, 1.25f)) << "icon " << i;
        EXPECT_FLOAT_EQ(l.Find_Object[i]->scaleY(), game::timesRatio(k, 0.9375f)) << "icon " << i;
    }
    // The second icon of each slot waits, invisible by its scale, for the first item to be found.
    for (int i = game::kSlotCount + 1; i <= game::kItemCount; ++i) {
        EXPECT_EQ(l.Find_Object[i]->scaleX(), 0.0f) << "icon " << i;
        EXPECT_TRUE(l.Find_Object[i]->isVisible()) << "icon " << i;
    }
}

TEST_F(FindList, IconsAndItemsShareTheirPictureAndStandOnTheirRowsPoints) {
    // At 1280x768 the ratios are 1.25 and 1, which is why the expected points below multiply x and
    // leave y as it is.
    MemoryDriver driver({1280, 768});
    for (const int level : {1, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const level_layer& l = *layer_of(game::createLevelScene(level));
        const level_content& row = Level_Content_Table[level];
        for (int i = 1; i <= game::kItemCount; ++i) {
            // For level 10 and i = 3 this is "10find3.png"; the item in the picture and its icon
            // in the list must both use it.
            const std::string image = std::to_string(level) + "find" + std::to_string(i) + ".png";
            EXPECT_EQ(l.Real_Object[i]->imageFile(), image);
            EXPECT_EQ(l.Find_Object[i]->imageFile(), image);
            const engine::Vec2 slot{row.Find_Object_Position[i].x * 1.25f, row.Find_Object_Position[i].y};
            // The slot's point is stored separately from the icon, and the two must agree right
            // after the build.
            EXPECT_EQ(l.Find_Slot_Position[i], slot);
            EXPECT_EQ(l.Find_Object[i]->position(), slot);
            EXPECT_EQ(l.Real_Object[i]->position(),
                      (engine::Vec2{row.Real_Object_Position[i].x * 1.25f, row.Real_Object_Position[i].y}));
            EXPECT_EQ(l.Real_Object[i]->scaleX(), 1.25f);
            EXPECT_TRUE(l.Real_Object[i]->isVisible());
        }
    }
}

TEST_F(FindList, SlotLabelsPairUpAtOnePlaceWithTheSecondHidden) {
    MemoryDriver driver;
    const level_layer& l = *layer_of(level4::createScene());
    for (int k = 1; k <= game::kSlotCount; ++k) {
        SCOPED_TRACE("slot " + std::to_string(k));
        const engine::Sprite* first = l.Object_Name[k];
        // Label k shares its slot with label k + kSlotCount, so slot 1 pairs label 1 with label 1
        // + kSlotCount.
        const engine::Sprite* second = l.Object_Name[k + game::kSlotCount];
        EXPECT_EQ(first->imageFile(), "char" + std::to_string(k) + ".png");
        EXPECT_EQ(second->imageFile(), "char" + std::to_string(k + game::kSlotCount) + ".png");
        EXPECT_EQ(first->position(), second->position());
        EXPECT_EQ(first->position().y, 51.0f);
        EXPECT_TRUE(first->isVisible());
        // The second label is hidden by its visibility flag, unlike the second icon, which stays
        // visible at zero scale.
        EXPECT_FALSE(second->isVisible());
    }
}

} // namespace
