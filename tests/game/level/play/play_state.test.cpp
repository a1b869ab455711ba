#include "engine/core/Label.hpp"
#include "play_test_support.hpp"

namespace {

using namespace play_test;

class PlayState : public LevelPlay {
protected:
    static bool hud_items_enabled(const level_layer& l) {
        return l.Sound_Item->isEnabled() && l.Level_Item->isEnabled() && l.Hint_Item->isEnabled() &&
               l.Pause_Item->isEnabled();
    }
};

TEST_F(PlayState, APauseInTheFirstSecondLeavesThePanelOverTheSearchUntilResume) {
    const level_layer& l = open(1);
    pause(l);
    EXPECT_TRUE(l.isGamePause);
    EXPECT_FALSE(hud_items_enabled(l));
    EXPECT_EQ(l.Resume_Button->position(), placed(l, 510, 418));

    driver.advance(Start_Of_Play);
    // Panel over search: the start of play runs anyway, with the panel and the disabled items left.
    EXPECT_FALSE(l.isGamePause);
    EXPECT_FALSE(hud_items_enabled(l));
    EXPECT_TRUE(l.isScheduled("Show_time"));
    EXPECT_TRUE(l.Panel_Back->isVisible());

    find(l, 1);
    EXPECT_EQ(Is_Level_1_Score, 10) << "touches are searched under the panel";

    // The resume button is searched first: finding nothing there is a miss, then it resumes.
    tap_node(l.Resume_Button);
    EXPECT_EQ(Is_Level_1_Score, 5);
    EXPECT_TRUE(hud_items_enabled(l));
    EXPECT_FALSE(l.Panel_Back->isVisible());
    EXPECT_EQ(l.Resume_Button->position(), placed(l, 1512, 403));
    EXPECT_EQ(l.Pause_Panel->position(), placed(l, 1526, 484));
    EXPECT_EQ(l.Home_Button->position(), placed(l, 1512, 280));

    // One countdown, once a second.
    const int left = l.Time_Count;
    driver.advance(3.0);
    EXPECT_EQ(l.Time_Count, left - 3);
    EXPECT_TRUE(l.isScheduled("Show_time"));
}

TEST_F(PlayState, TheHintCounterShowsTheHintsLeftFromTheFirstFrame) {
    engine::Scene* scene = create_level_scene(1);
    const auto& l = dynamic_cast<const level_layer&>(*scene->children().front());
    EXPECT_EQ(l.Hint_Label->string(), "00");
    driver.engine().director().replaceScene(scene);
    driver.step();
    EXPECT_EQ(l.Hint_Label->string(), "3");
    EXPECT_EQ(l.Hint_Value, 3);
}

} // namespace
