/*
 * Follows a level layer from bare construction through creation and the start of play to
 * destruction. It checks the fields the layer begins with, the entry point of each level, the
 * fallback for an unknown number, and the timers that begin play. A shared helper lists the fields
 * that must still be zero, and it is applied both to a built level and to a layer constructed on
 * its own. The lifetime tests compare engine::Node::liveCount and the number of log lines before
 * and after a scene goes away.
 */
#include "game/level/level_layer.hpp"

#include "engine/core/ParticleSystem.hpp"
#include "engine/core/Sprite.hpp"
#include "level_test_support.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <string>

namespace {

using engine::memory::MemoryDriver;
using level_test::layer_of;
using level_test::run_level;

class LevelLayer : public ::testing::Test {
protected:
    void SetUp() override { reset_game_state_for_new_process(); }
    MemoryDriver driver;
};

// The fields the build step leaves alone start at 0, false or null; element 0 of the numbered arrays is
// never touched.
void expect_fields_the_build_leaves_alone_zero(const level_layer& layer) {
    EXPECT_FALSE(layer.isSettingOpen);
    EXPECT_EQ(layer.Hint_Value, 0);
    EXPECT_EQ(layer.rightcount, 0);
    EXPECT_EQ(layer.isRightTouch, 0);
    // Runs from 0 to kItemCount inclusive: the arrays have one element more than there are items,
    // and the unused element 0 must be zero too.
    for (int i = 0; i <= game::kItemCount; ++i) {
        EXPECT_EQ(layer.Is_Real_Object_Found[i], 0);
        EXPECT_EQ(layer.Real_Object_Touch[i], 0);
        EXPECT_EQ(layer.Hint_Object_Mark[i], 0);
    }
    for (int s = 0; s <= game::kSlotCount; ++s) {
        EXPECT_FALSE(layer.Next_Object_Enable[s]);
    }
    EXPECT_EQ(layer.Score_Popup_Label, nullptr);
    EXPECT_EQ(layer.Nagative_Score_Label, nullptr);
    // Level 7 fills this field with its second effect, so this helper does not suit that level.
    EXPECT_EQ(layer.Bg_Particle_2, nullptr);
    EXPECT_EQ(layer.Find_Slot_Position[0], engine::Vec2{});
    EXPECT_EQ(layer.Find_Object[0], nullptr);
    EXPECT_EQ(layer.Real_Object[0], nullptr);
    EXPECT_EQ(layer.Object_Name[0], nullptr);
}

// What is expected of one level straight after creation. The last two flags say whether
// Extra_Object and Bg_Particle are non-null.
struct Record_Case {
    int level;
    int time_count;
    bool has_overlay;
    bool has_effect;
};

TEST_F(LevelLayer, RecordRightAfterCreation) {
    // The three levels cover both time limits, 60 and 35, and three combinations of overlay and
    // effect.
    const Record_Case cases[] = {
        {1, 60, true, true},
        {3, 60, false, false},
        {10, 35, true, false},
    };
    for (const Record_Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        level_layer* layer = layer_of(game::createLevelScene(c.level));
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->Level_Number, c.level);
        EXPECT_EQ(layer->Time_Count, c.time_count);
        EXPECT_TRUE(layer->isGamePause);
        for (int i = 1; i <= game::kItemCount; ++i) {
            EXPECT_NE(layer->Real_Object[i], nullptr);
            EXPECT_NE(layer->Find_Object[i], nullptr);
            EXPECT_NE(layer->Object_Name[i], nullptr);
        }
        EXPECT_EQ(layer->Extra_Object != nullptr, c.has_overlay);
        EXPECT_EQ(layer->Bg_Particle != nullptr, c.has_effect);
        expect_fields_the_build_leaves_alone_zero(*layer);
    }
}

TEST_F(LevelLayer, ConstructionAloneZeroesThoseFieldsWhateverTheStorageHeld) {
    // The screen factory does not clear the storage it gets; the fields' own initialisers have to.
    alignas(level_layer) std::array<std::byte, sizeof(level_layer)> storage;
    // Fills the storage with a non-zero pattern, so a field that the constructor skips would hold
    // neither 0 nor null.
    storage.fill(std::byte{0xA5});
    // Placement new builds the layer inside the array and allocates no memory for the object
    // itself, hence the alignment required of the storage.
    level_layer* layer = new (storage.data()) level_layer();
    expect_fields_the_build_leaves_alone_zero(*layer);
    // The array owns the bytes, so the destructor is called by hand and the layer must not be
    // deleted.
    layer->~level_layer();
}

TEST_F(LevelLayer, EachEntryPointOpensItsOwnLevel) {
    // The order matters: the counter below starts at 1 and takes the position in this table as the
    // expected level.
    engine::Scene* (*const entry_points[])() = {
        &level1::createScene, &level2::createScene,  &level3::createScene, &level4::createScene,
        &level5::createScene, &level6::createScene,  &level7::createScene, &level8::createScene,
        &level9::createScene, &level10::createScene,
    };
    int level = 1;
    for (auto* entry_point : entry_points) {
        level_layer* layer = layer_of(entry_point());
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->screenName(), "level_layer");
        EXPECT_EQ(layer->screenLevel(), level);
        EXPECT_EQ(layer->Level_Bg->imageFile(), "level" + std::to_string(level) + "bg.png");
        ++level;
    }
}

TEST_F(LevelLayer, AnUnknownLevelNumberOpensLevelOne) {
    // One past the last level. The call still returns a playable scene, and the bad number is
    // reported through the log's diagnostics.
    level_layer* layer = layer_of(game::createLevelScene(11));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Level_Number, 1);
    EXPECT_FALSE(driver.log.diagnostics().empty());
}

TEST_F(LevelLayer, EveryCreationLogsHintsZeroWhateverHintsIs) {
    // A value other than 0, so that a line printing the global would read "HINTS 7" and be caught
    // below.
    HINTS = 7;
    for (int level = 1; level <= 10; ++level) {
        run_level(driver, level);
        driver.step();
    }
    const auto& lines = driver.log.lines();
    // The driver is shared by the whole loop and its log accumulates, so ten creations leave ten
    // such lines.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "HINTS 0"), 10);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "HINTS 7"), 0);
}

TEST_F(LevelLayer, StartOfPlayCountsFromTheMomentTheSceneRuns) {
    // Built but held outside the running scene: frames go by and nothing of the scene moves.
    auto holder = std::make_unique<engine::Node>();
    engine::Scene* waiting = game::createLevelScene(1);
    holder->addChild(waiting);
    level_layer* idle = layer_of(waiting);
    // Three seconds is well past the one-second delay, so a timer counting from creation would
    // have fired by now.
    driver.advance(3.0);
    EXPECT_TRUE(idle->isScheduled("touch_screen"));
    EXPECT_EQ(idle->Find_Object[1]->scaleX(), 0.0f);
    EXPECT_EQ(idle->Mascot->position().x, 1100.0f);
    // Lets go of the waiting scene before another level runs; idle must not be used from here on.
    holder.reset();

    level_layer* layer = run_level(driver, 1);
    // At 0.9 seconds the timer is still pending and at 1.1 it is gone, which places the start of
    // play about one second after the scene runs.
    driver.advance(0.9);
    EXPECT_TRUE(layer->isScheduled("touch_screen"));
    driver.advance(0.2);
    EXPECT_FALSE(layer->isScheduled("touch_screen"));
}

TEST_F(LevelLayer, DestroyingTheSceneWithTimersPendingRunsNoneOfThem) {
    driver.engine().director().runWithScene(engine::Scene::create());
    driver.step();
    // Counted with one empty scene running. Each round below ends in the same state, so equal
    // counts mean that the level's nodes were freed.
    const std::size_t baseline = engine::Node::liveCount();

    // Before the first frame, within the first second, and after the start of play.
    for (const double seconds : {0.0, 0.5, 1.5}) {
        SCOPED_TRACE(seconds);
        driver.engine().director().replaceScene(game::createLevelScene(1));
        driver.step();
        driver.advance(seconds);
        // Taken while the level still exists, so a line logged during or after its removal raises
        // the count.
        const std::size_t lines_before = driver.log.lines().size();
        driver.engine().director().replaceScene(engine::Scene::create());
        driver.step();
        EXPECT_EQ(engine::Node::liveCount(), baseline);
        // Longer than the one-second start delay, so a timer that outlived its layer would have
        // time to fire.
        driver.advance(3.0);
        EXPECT_EQ(driver.log.lines().size(), lines_before);
    }
}

} // namespace
