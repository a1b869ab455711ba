/*
 * Runs the title and level-select screens on an in-memory driver and checks what they have in
 * common: scaling to the visible size, the mascot's entrance, the claiming of touches and the
 * logging of touch moves. Parameterised cases supply the size, point or expected text, and
 * run_screen starts the screen and returns it with its own type. Time moves only when a test
 * advances or steps the driver, so the order of the advance calls decides which moment of an
 * animation is seen. A separate test covers a screen whose init fails.
 */
#include "game/kit/scene_frame.hpp"

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Sprite.hpp"
#include "engine/core/TouchListener.hpp"
#include "game/menus/home.hpp"
#include "game/menus/level_screen.hpp"
#include "game/state/game_state.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::memory::MemoryDriver;

// Gives the first child of the scene just started, or null if that child is not a Screen. The
// pointer stays owned by the scene.
template <typename Screen>
Screen* run_screen(MemoryDriver& driver) {
    driver.engine().director().runWithScene(Screen::createScene());
    return dynamic_cast<Screen*>(driver.scene()->children().front());
}

// Expected values for one visible size. The ratios are the size divided by 1024 by 768, so
// 1024x600 gives 1 and 600 / 768 = 0.78125.
struct Frame_Case {
    const char* name;
    engine::Size visible;
    float ratio_x;
    float ratio_y;
    engine::Vec2 mascot_start;
    engine::Vec2 mascot_rest;
};

class SceneFrameRatios : public ::testing::TestWithParam<Frame_Case> {
protected:
    void SetUp() override { reset_game_state_for_new_process(); }
};

TEST_P(SceneFrameRatios, MascotStartsOffScreenPulsesAndSlidesInAfterTheTitleScreenDelay) {
    const Frame_Case& c = GetParam();
    // Built inside the test and not in the fixture, because the visible size is a constructor
    // argument that changes with the case.
    MemoryDriver driver{c.visible};
    home* screen = run_screen<home>(driver);
    ASSERT_NE(screen, nullptr);

    // Exact comparison is fine here: 2, 1 and 0.78125 are all represented exactly as floats.
    EXPECT_EQ(screen->SCALE_RATIO_X, c.ratio_x);
    EXPECT_EQ(screen->SCALE_RATIO_Y, c.ratio_y);
    EXPECT_FLOAT_EQ(screen->Mascot->position().x, c.mascot_start.x);
    EXPECT_FLOAT_EQ(screen->Mascot->position().y, c.mascot_start.y);

    // The first pulse step runs while the mascot still waits beyond the right edge.
    driver.advance(0.2);
    EXPECT_FLOAT_EQ(screen->Mascot->scaleX(), game::timesRatio(1.2, c.ratio_x));
    EXPECT_FLOAT_EQ(screen->Mascot->scaleY(), game::timesRatio(1.2, c.ratio_y));
    // Brings the total to 2.4 seconds, at which point the mascot still has its starting x.
    driver.advance(2.2);
    EXPECT_FLOAT_EQ(screen->Mascot->position().x, c.mascot_start.x);

    // At 3.4 seconds the slide has ended, so both coordinates are compared with the resting point.
    driver.advance(1.0);
    EXPECT_FLOAT_EQ(screen->Mascot->position().x, c.mascot_rest.x);
    EXPECT_FLOAT_EQ(screen->Mascot->position().y, c.mascot_rest.y);
}

// The second case has different ratios for x and y, which would expose a swap of the two. Its y
// follows from the first case: 1206 / 2 = 603, and 603 * 0.78125 = 471.09375.
INSTANTIATE_TEST_SUITE_P(
    VisibleSizes, SceneFrameRatios,
    ::testing::Values(
        Frame_Case{"size_2048x1536", {2048, 1536}, 2.0f, 2.0f, {2200, 1206}, {1868, 1206}},
        Frame_Case{"size_1024x600", {1024, 600}, 1.0f, 0.78125f, {1100, 471.09375f}, {934, 471.09375f}}),
    test_support::CaseName{});

// Its init refuses, which forces the factory down its failure path.
struct failing_screen : engine::Layer {
    bool init() override { return false; }
};

TEST(SceneFrameFactory, FailedBuildFreesTheScreenAndGivesAnEmptyScene) {
    MemoryDriver driver;
    // Taken after the driver is built, so nodes the driver may own are already counted and the
    // later comparison concerns the screen alone.
    const std::size_t baseline = engine::Node::liveCount();

    failing_screen* screen = game::createScreen<failing_screen>();
    EXPECT_EQ(screen, nullptr);
    EXPECT_EQ(engine::Node::liveCount(), baseline);

    // The null from the failed build is passed on deliberately: sceneWithLayer must accept it and
    // still return a scene, which the director can then run and step.
    engine::Scene* scene = game::sceneWithLayer(screen);
    EXPECT_TRUE(scene->children().empty());
    driver.engine().director().runWithScene(scene);
    driver.step();
    EXPECT_EQ(driver.scene(), scene);
}

// Which screen, where the touch begins.
struct Claim_Case {
    const char* name;
    bool on_level_select;
    engine::Vec2 point;
};

class ScreensClaimEveryTouch : public ::testing::TestWithParam<Claim_Case> {
protected:
    void SetUp() override { reset_game_state_for_new_process(); }
    MemoryDriver driver;
};

TEST_P(ScreensClaimEveryTouch, ATouchNeverReachesAListenerBehindTheScreen) {
    const Claim_Case& c = GetParam();
    if (c.on_level_select) {
        run_screen<level_screen>(driver);
    } else {
        run_screen<home>(driver);
    }
    // Lets the screen run for a second before the extra listener is added and the touch is sent.
    driver.advance(1.0);

    bool reached_behind = false;
    auto behind = engine::TouchListener::create();
    // Captures a local by reference, so no touch may be sent through the driver once this test
    // body has ended. Returning true would claim the touch if it ever got this far.
    behind->onTouchBegan = [&reached_behind](const engine::Touch&) {
        reached_behind = true;
        return true;
    };
    // Attached to the scene, the parent of the screen, which ranks it behind the screen's own
    // listeners.
    driver.engine().director().eventDispatcher().addListenerWithSceneGraphPriority(std::move(behind),
                                                                                   driver.scene());
    driver.tap(c.point);
    driver.step();
    EXPECT_FALSE(reached_behind);
}

// The points cover bare background as well as buttons, including a dimmed one, because a touch
// must be claimed even where nothing reacts to it.
INSTANTIATE_TEST_SUITE_P(Touches, ScreensClaimEveryTouch,
                         ::testing::Values(Claim_Case{"title_background", false, {700, 330}},
                                           Claim_Case{"title_sound_button", false, {79, 67}},
                                           Claim_Case{"title_play_button", false, {518, 224}},
                                           Claim_Case{"level_select_background", true, {512, 620}},
                                           Claim_Case{"level_select_page_button", true, {857, 135}},
                                           Claim_Case{"level_select_dimmed_page_button", true, {178, 135}}),
                         test_support::CaseName{});

struct Move_Case {
    const char* name;
    bool on_level_select;
    const char* line;
};

class TouchMoveLog : public ::testing::TestWithParam<Move_Case> {
protected:
    void SetUp() override { reset_game_state_for_new_process(); }
    MemoryDriver driver;
};

TEST_P(TouchMoveLog, LogsTheRawTouchPointInTheScreensText) {
    const Move_Case& c = GetParam();
    if (c.on_level_select) {
        run_screen<level_screen>(driver);
    } else {
        run_screen<home>(driver);
    }
    // Discards what starting the screen logged, so the single line counted below comes from the
    // touch.
    driver.log.clear();
    driver.touchDown({5.2f, 600.7f});
    driver.touchMove({5.2f, 600.7f});
    driver.touchUp({5.2f, 600.7f});
    // Stops the test when the count is wrong, since front() on an empty list is undefined.
    ASSERT_EQ(driver.log.lines().size(), 1u);
    EXPECT_EQ(driver.log.lines().front(), c.line);
}

// Coordinates are rounded and padded to three characters: 5.2 becomes "  5" and 600.7 becomes
// "601". The text is matched to the letter, spelling and spaces included.
INSTANTIATE_TEST_SUITE_P(
    Screens, TouchMoveLog,
    ::testing::Values(Move_Case{"title", false, "Toched Ended...:Point(SCALE_RATIO_X*  5,SCALE_RATIO_Y*601)"},
                      Move_Case{"level_select", true, "Point(SCALE_RATIO_X*  5,SCALE_RATIO_Y*601)"}),
    test_support::CaseName{});

} // namespace
