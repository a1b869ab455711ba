/*
 * Follows a found item from the touch to the end of its animations, and pins which items can be
 * found at a given moment. Items share slots in pairs: 6 takes over from 1, and 7 from 2, once the
 * first is found. Set_All_Real_Object_Touch_Action turns a raised touch flag into the mark, the
 * count and the log line that the tests read.
 */
#include "engine/core/Sprite.hpp"
#include "play_test_support.hpp"

#include <algorithm>
#include <vector>

namespace {

using namespace play_test;

class FindingAnItem : public LevelPlay {};

TEST_F(FindingAnItem, TheItemShrinksAwayItsIconPopsTurnsAndGoesAndTheSlotsSecondIconGrowsIn) {
    // Level 1 grows icon 6 to 1.2 times the ratios.
    const level_layer& l = open_and_start(1);
    // Lets the icons finish growing in, so that the scales read below come from the find.
    driver.advance(1.0);
    const engine::Sprite* item = l.Real_Object[1];
    const engine::Sprite* icon = l.Find_Object[1];
    const engine::Sprite* second = l.Find_Object[6];

    find(l, 1);
    EXPECT_EQ(item->localZOrder(), 12) << "drawn above the overlay while it shrinks";
    EXPECT_EQ(l.Hint_Object_Mark[1], 123);
    EXPECT_TRUE(l.Next_Object_Enable[1]);
    EXPECT_FALSE(l.Object_Name[1]->isVisible());
    EXPECT_TRUE(l.Object_Name[6]->isVisible());
    EXPECT_EQ(lines_equal("rightcount=1"), 1);

    // Counted from the find, the stops fall at 0.1, 0.5, 1.0, 1.8, 2.0 and 2.8 s. The second icon
    // is still at 0 at 1.8 s and at full size at 2.8 s.
    driver.advance(0.1);
    EXPECT_FLOAT_EQ(icon->scaleX(), 1.1f);
    driver.advance(0.4);
    EXPECT_FLOAT_EQ(icon->rotation(), 360.0f);
    driver.advance(0.5);
    EXPECT_EQ(item->scaleX(), 0.0f);
    EXPECT_FLOAT_EQ(icon->scaleX(), 1.1f);
    driver.advance(0.8);
    EXPECT_EQ(second->scaleX(), 0.0f);
    driver.advance(0.2);
    EXPECT_EQ(icon->scaleX(), 0.0f);
    driver.advance(0.8);
    EXPECT_FLOAT_EQ(second->scaleX(), 1.2f);
    EXPECT_FLOAT_EQ(second->scaleY(), 1.2f);
    // Nothing is removed: the found item and its icon stay in the layer at scale 0.
    EXPECT_EQ(item->parent(), &l);
    EXPECT_EQ(icon->parent(), &l);
}

TEST_F(FindingAnItem, AnItemOfASlotNotYetAdvancedIsNotFoundAndTheTouchIsAMiss) {
    const level_layer& l = open_and_start(1);
    // Taken once and tapped twice, so the slot's state is what differs between the two touches.
    const std::optional<engine::Vec2> p = point_on_item(l, 7);
    ASSERT_TRUE(p.has_value());

    driver.tap(*p);
    EXPECT_EQ(l.Is_Real_Object_Found[7], 0);
    EXPECT_EQ(Is_Level_1_Score, -5);

    find(l, 2);
    driver.tap(*p);
    EXPECT_EQ(l.Is_Real_Object_Found[7], 1);
    // From -5, items 2 and 7 add 10 each.
    EXPECT_EQ(Is_Level_1_Score, 15);
}

TEST_F(FindingAnItem, TheFindStepHandlesOnlyTheLowestJustFoundFlagAndLeavesItSet) {
    struct Case {
        const char* name;
        std::vector<int> flags;
        int handled;
    };
    // The touch road always sets exactly one flag; the step still has a rule for none and for two.
    for (const Case& c : {Case{"none", {}, 0}, Case{"two", {4, 2}, 2}}) {
        SCOPED_TRACE(c.name);
        level_layer& l = open_and_start(1);
        driver.log.clear();
        for (const int i : c.flags) {
            // Set by hand with 4 before 2, so the result shows that the lowest number wins, not
            // the first one set.
            l.Real_Object_Touch[i] = 1;
        }

        l.Set_All_Real_Object_Touch_Action();

        EXPECT_EQ(l.rightcount, c.handled == 0 ? 0 : 1);
        EXPECT_EQ(l.isRightTouch, c.handled == 0 ? 0 : 1);
        for (int i = 1; i <= game::kItemCount; ++i) {
            EXPECT_EQ(l.Hint_Object_Mark[i], i == c.handled ? 123 : 0) << i;
            const bool flagged = std::find(c.flags.begin(), c.flags.end(), i) != c.flags.end();
            EXPECT_EQ(l.Real_Object_Touch[i], flagged ? 1 : 0) << i;
        }
        EXPECT_EQ(driver.log.lines().size(), c.handled == 0 ? 0U : 1U);
    }
}

class FindingAnItemTwiceTheDesignSize : public LevelPlayTwiceTheDesignSize {};

TEST_F(FindingAnItemTwiceTheDesignSize, TheIconPopsToThePlainFactorWhileTheOtherTargetsFollowTheRatios) {
    // Level 1 grows icon 2 to 1.3 times the ratios and icon 7 to 0.8 times them.
    const level_layer& l = open_and_start(1);
    driver.advance(1.0);
    // Both ratios are 2, so icon 2 stands at 1.3 * 2 = 2.6 and icon 7 will end at 0.8 * 2 = 1.6.
    // The pop ignores the ratios, so here it shrinks the icon from 2.6 to 1.1.
    ASSERT_FLOAT_EQ(l.Find_Object[2]->scaleX(), 2.6f);

    find(l, 2);
    driver.advance(0.1);
    EXPECT_FLOAT_EQ(l.Find_Object[2]->scaleX(), 1.1f);
    EXPECT_FLOAT_EQ(l.Find_Object[2]->scaleY(), 1.1f);
    driver.advance(2.7);
    EXPECT_EQ(l.Find_Object[2]->scaleX(), 0.0f);
    EXPECT_EQ(l.Real_Object[2]->scaleX(), 0.0f);
    EXPECT_FLOAT_EQ(l.Find_Object[7]->scaleX(), 1.6f);
    EXPECT_FLOAT_EQ(l.Find_Object[7]->scaleY(), 1.6f);
}

} // namespace
