/*
 * Drives the engine by hand through MemoryDriver, with frames, touches and drawing all triggered
 * by calls from the test. A scene is handed to the director with runWithScene first; advance or
 * step then moves time on, and the touch calls reach listeners registered for that scene. Results
 * are read back from the director's frame count, from what callbacks wrote down, or from the
 * driver's own renderer.
 */
#include "engine/backends/memory/MemoryDriver.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/core/TouchListener.hpp"
#include "tests/support/CaseName.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::memory::MemoryDriver;
using ::testing::ElementsAre;

struct AdvanceCase {
    const char* name;
    double seconds;
    unsigned long long frames;
};

class MemoryDriverAdvance : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(MemoryDriverAdvance, StepsWholeFramesOfASixtiethRoundedToTheNearest) {
    MemoryDriver driver;
    // Seconds times 60, rounded: 0.991 gives 59.46 and so 59 frames. The frame count is unsigned,
    // so a negative time has to end as 0 instead of wrapping to a huge number.
    driver.advance(GetParam().seconds);
    EXPECT_EQ(driver.engine().director().frameCount(), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Driver, MemoryDriverAdvance,
                         ::testing::Values(AdvanceCase{"OneSecond", 1.0, 60}, AdvanceCase{"AFifth", 0.2, 12},
                                           AdvanceCase{"TwoAndAHalf", 2.5, 150},
                                           AdvanceCase{"JustUnderOneRoundsDown", 0.991, 59},
                                           AdvanceCase{"Zero", 0.0, 0},
                                           AdvanceCase{"NegativeIsNone", -1.0, 0}),
                         test_support::CaseName{});

TEST(MemoryDriver, TimersRunOnTheSteppedClock) {
    MemoryDriver driver;
    engine::Scene* scene = engine::Scene::create();
    int fired = 0;
    scene->schedule(
        "tick", [&fired](float) { ++fired; }, 1.0);
    driver.engine().director().runWithScene(scene);

    // This makes 180 steps. The one-second timer is due after 60, 120 and 180 of them, so the
    // third firing falls at the very end and time lost to rounding would show as 2.
    driver.advance(3.0);

    EXPECT_EQ(fired, 3);
    EXPECT_EQ(driver.scene(), scene);
}

TEST(MemoryDriver, TapIsATouchDownAndUpAtOnePoint) {
    MemoryDriver driver;
    engine::Scene* scene = engine::Scene::create();
    std::vector<std::string> journal;
    auto listener = engine::TouchListener::create();
    listener->onTouchBegan = [&journal](const engine::Touch& t) {
        // Coordinates are cut to whole numbers because std::to_string would write a floating-point
        // 12 as "12.000000".
        journal.push_back("began " + std::to_string(t.id) + " " +
                          std::to_string(static_cast<int>(t.location.x)));
        return true;
    };
    listener->onTouchMoved = [&journal](const engine::Touch& t) {
        journal.push_back("moved " + std::to_string(static_cast<int>(t.location.x)));
    };
    listener->onTouchEnded = [&journal](const engine::Touch& t) {
        journal.push_back("ended " + std::to_string(static_cast<int>(t.location.x)));
    };
    driver.engine().director().eventDispatcher().addListenerWithSceneGraphPriority(std::move(listener),
                                                                                   scene);
    driver.engine().director().runWithScene(scene);

    // A tap gives a began and an ended with no moved between. The touch after it has id 0 again,
    // as the first one is already up.
    driver.tap({12, 34});
    driver.touchDown({1, 1});
    driver.touchMove({2, 2});
    driver.touchUp({3, 3});

    EXPECT_THAT(journal, ElementsAre("began 0 12", "ended 12", "began 0 1", "moved 2", "ended 3"));
}

TEST(MemoryDriver, DrawsAreRecordedOnlyOnceTheRendererIsAttached) {
    MemoryDriver driver;
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Sprite::create("a.png"));
    driver.engine().director().runWithScene(scene);

    // Without a renderer the frame still runs but leaves no draws behind.
    driver.step();
    EXPECT_TRUE(driver.renderer.draws().empty());

    driver.engine().setRenderer(&driver.renderer);
    driver.step();
    // One sprite gives one draw, so the frame stepped before the renderer was attached is not made
    // up for.
    EXPECT_EQ(driver.renderer.draws().size(), 1u);
}

} // namespace
