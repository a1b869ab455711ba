/*
 * Checks how the director runs, swaps, fades and pauses scenes. The fixture drives a whole engine
 * on in-memory services: frame() clears the draw log and takes one step, advance() passes a
 * stretch of time, and tap() sends a touch. Scenes carry a node that logs its name when drawn, so
 * the log shows what a frame put on screen, while the count of live nodes shows what has been
 * freed. replaceScene() only asks for a change; a later point in a running frame carries it out.
 */
#include "engine/core/Director.hpp"

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/CompositeActions.hpp"
#include "engine/core/FrameRate.hpp"
#include "engine/core/IntervalActions.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TouchListener.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Notes its name in a shared log each time it is drawn, so a frame shows which scene it drew.
class DrawnNode final : public engine::Node {
public:
    DrawnNode(std::string name, std::vector<std::string>& drawLog)
        : m_name(std::move(name))
        , m_drawLog(drawLog) {}
    // A const method may still append here, because the member is a reference and the log it
    // refers to is not const.
    void draw(engine::Renderer&, const engine::Affine&) const override { m_drawLog.push_back(m_name); }

private:
    std::string m_name;
    // Refers to the fixture's log without owning it, so nodes of separate scenes write to one list
    // in the order they are drawn.
    std::vector<std::string>& m_drawLog;
};

class DirectorTest : public testing::Test {
protected:
    DirectorTest() { driver.engine().setRenderer(&driver.renderer); }

    // A scene with a drawn node and `extraNodes` more nodes beneath it.
    engine::Scene* makeScene(const std::string& name, int extraNodes = 0) {
        // The extra nodes hang below the drawn node and not directly below the scene. A scene
        // therefore counts 2 + extraNodes live nodes, the figure the freeing tests rely on.
        auto* scene = engine::Scene::create();
        auto* drawn = new DrawnNode(name, drawLog);
        scene->addChild(drawn);
        for (int i = 0; i < extraNodes; ++i) {
            drawn->addChild(engine::Node::create());
        }
        return scene;
    }
    // One frame, with the draw log of that frame alone.
    void frame() {
        // Cleared before the step, so the log still holds this frame's names when the test looks
        // at it afterwards.
        drawLog.clear();
        driver.step();
    }
    engine::Director& director() { return driver.engine().director(); }

    engine::memory::MemoryDriver driver;
    std::vector<std::string> drawLog;
};

TEST_F(DirectorTest, ReplacementAskedForInAFrameIsDrawnInThatFrame) {
    engine::Scene* first = makeScene("first");
    director().runWithScene(first);
    frame();
    EXPECT_EQ(drawLog, (std::vector<std::string>{"first"}));

    engine::Scene* runningDuringCallback = nullptr;
    // With a delay of 0 the callback runs in the next frame, before that frame draws. This makes
    // the request come from inside a frame, unlike in the test below.
    first->scheduleOnce(
        "leave",
        [&](float) {
            director().replaceScene(makeScene("second"));
            runningDuringCallback = director().runningScene();
        },
        0.0);
    frame();
    EXPECT_EQ(runningDuringCallback, first) << "the rest of the frame still belongs to the old scene";
    EXPECT_NE(director().runningScene(), first);
    EXPECT_EQ(drawLog, (std::vector<std::string>{"second"}));
}

TEST_F(DirectorTest, ReplacementAskedForBetweenFramesWaitsForTheNextFrame) {
    engine::Scene* first = makeScene("first");
    director().runWithScene(first);
    frame();
    engine::Scene* second = makeScene("second");
    director().replaceScene(second);
    // The request alone changes nothing: the old scene stays the running one until a frame is
    // stepped.
    EXPECT_EQ(director().runningScene(), first);
    frame();
    EXPECT_EQ(director().runningScene(), second);
    EXPECT_EQ(drawLog, (std::vector<std::string>{"second"}));
}

TEST_F(DirectorTest, OldSceneIsReleasedWithAllItsNodesAndTimers) {
    // The count covers every live node, including any that exist before the scenes are made, so
    // only differences from this value are compared.
    const std::size_t baseline = engine::Node::liveCount();
    engine::Scene* first = makeScene("first", 5);
    director().runWithScene(first);
    int oneOffRuns = 0;
    int repeatRuns = 0;
    // Goes from the scene to its drawn node to the last extra node, so the timer and the action
    // below sit two levels down.
    engine::Node* deep = first->children().front()->children().back();
    deep->scheduleOnce(
        "pending", [&](float) { ++oneOffRuns; }, 1.0);
    first->schedule(
        "repeat", [&](float) { ++repeatRuns; }, 0.5);
    deep->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5, 90.0f)));
    driver.advance(0.25);
    // One scene, its drawn node and five extra nodes make 7. Only 0.25 s have passed, so neither
    // the 0.5 s nor the 1.0 s timer has fired before the swap.
    ASSERT_EQ(engine::Node::liveCount(), baseline + 7);

    director().replaceScene(makeScene("second"));
    frame();
    EXPECT_EQ(engine::Node::liveCount(), baseline + 2) << "only the new scene and its drawn node remain";

    // Long enough for both timers to have fired had they outlived their nodes.
    driver.advance(3.0);
    EXPECT_EQ(oneOffRuns, 0);
    EXPECT_EQ(repeatRuns, 0);
}

TEST_F(DirectorTest, LastReplacementOfAFrameWinsAndTheOthersAreFreed) {
    const std::size_t baseline = engine::Node::liveCount();
    director().runWithScene(makeScene("first"));
    frame();
    // This scene is never shown. Its 2 + 3 nodes have to go when the third takes its place in the
    // queue or at the swap, or the final count would be 5 too high.
    director().replaceScene(makeScene("second", 3));
    engine::Scene* third = makeScene("third");
    director().replaceScene(third);
    frame();
    EXPECT_EQ(director().runningScene(), third);
    EXPECT_EQ(drawLog, (std::vector<std::string>{"third"}));
    EXPECT_EQ(engine::Node::liveCount(), baseline + 2);
}

TEST_F(DirectorTest, TransitionIgnoresInputAndReleasesTheOldSceneAtItsEnd) {
    const std::size_t baseline = engine::Node::liveCount();
    int touchesOnFirst = 0;
    int touchesOnSecond = 0;
    // Captures the counter by reference, so both counters have to outlive the listeners. Returning
    // true claims the touch.
    auto listenerCounting = [](int& count) {
        auto listener = engine::TouchListener::create();
        listener->onTouchBegan = [&count](const engine::Touch&) {
            ++count;
            return true;
        };
        return listener;
    };
    engine::Scene* first = makeScene("first", 2);
    director().eventDispatcher().addListenerWithSceneGraphPriority(listenerCounting(touchesOnFirst), first);
    director().runWithScene(first);
    frame();

    engine::Scene* second = makeScene("second");
    director().eventDispatcher().addListenerWithSceneGraphPriority(listenerCounting(touchesOnSecond), second);
    director().replaceScene(second, engine::Transition{engine::TransitionKind::FadeThroughBlack, 1.0});
    frame();
    ASSERT_TRUE(director().isInTransition());
    EXPECT_EQ(director().runningScene(), second);
    EXPECT_EQ(director().outgoingScene(), first);

    // Just short of the transition's one second: it started with the first frame after the request.
    for (int i = 0; i < 58; ++i) {
        frame();
        driver.tap({10.0f, 10.0f});
    }
    // The frame that began the transition and the 58 of the loop make 59, that is 59/60 s. The
    // next frame is the sixtieth and ends it.
    EXPECT_TRUE(director().isInTransition());
    EXPECT_EQ(touchesOnFirst, 0);
    EXPECT_EQ(touchesOnSecond, 0);
    // The old scene has 2 + 2 nodes and the new one 2, and both are alive until the transition is
    // over.
    EXPECT_EQ(engine::Node::liveCount(), baseline + 4 + 2) << "the old scene lives while it is shown";

    frame();
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(director().outgoingScene(), nullptr);
    EXPECT_EQ(engine::Node::liveCount(), baseline + 2);
    // The same tap that was ignored during the transition now arrives, so the silence before came
    // from the transition and not from a listener that was badly set up.
    driver.tap({10.0f, 10.0f});
    EXPECT_EQ(touchesOnSecond, 1);
}

TEST_F(DirectorTest, StoppedAnimationNeitherTicksNorDraws) {
    engine::Scene* scene = makeScene("scene");
    auto* mover = engine::Node::create();
    scene->addChild(mover);
    director().runWithScene(scene);
    int runs = 0;
    scene->schedule(
        "tick", [&](float) { ++runs; }, 0.5);
    mover->runAction(engine::MoveTo::create(1.0, {100.0f, 0.0f}));
    driver.advance(0.25);

    director().stopAnimation();
    EXPECT_FALSE(director().isAnimating());
    const unsigned long long framesBefore = director().frameCount();
    // 120 frames are two seconds, enough to fire the 0.5 s timer and finish the move if stopped
    // time counted. The move has to stay at 25, where its first 0.25 s left it.
    for (int i = 0; i < 120; ++i) {
        frame();
        EXPECT_TRUE(drawLog.empty());
    }
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(mover->position(), (engine::Vec2{25.0f, 0.0f}));
    EXPECT_EQ(director().frameCount(), framesBefore);

    director().startAnimation();
    frame();
    EXPECT_EQ(drawLog, (std::vector<std::string>{"scene"}));
    // The time spent stopped does not count: a quarter second more reaches the timer's half second.
    driver.advance(0.25 - engine::kFrameSeconds);
    // 0.25 s before the stop, one frame after the start and 0.25 s less that frame make 0.5 s: the
    // timer fires once and the move is half way, at 50.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(mover->position(), (engine::Vec2{50.0f, 0.0f}));
}

// The app may change scenes from a life-cycle callback while it is in the background.
TEST_F(DirectorTest, ReplacementAskedForWhileStoppedIsShownWhenAnimationStarts) {
    const std::size_t baseline = engine::Node::liveCount();
    director().runWithScene(makeScene("first"));
    frame();
    director().stopAnimation();
    engine::Scene* second = makeScene("second");
    director().replaceScene(second);
    // Two frames while stopped must neither carry out the request nor lose it.
    frame();
    frame();

    director().startAnimation();
    frame();
    EXPECT_EQ(director().runningScene(), second);
    EXPECT_EQ(drawLog, (std::vector<std::string>{"second"}));
    EXPECT_EQ(engine::Node::liveCount(), baseline + 2);
}

struct Move {
    double duration;
    engine::Vec2 target;
};

struct ActionOrderCase {
    const char* name;
    friend void PrintTo(const ActionOrderCase& c, std::ostream* out) { *out << c.name; }
    Move first;
    Move second;
    double seconds;
    engine::Vec2 position;
};

// DirectorTest is already a testing::Test, so only the parameter interface is added; deriving from
// TestWithParam too would bring in that base a second time.
class DirectorActionOrder : public DirectorTest, public testing::WithParamInterface<ActionOrderCase> {};

// Two move-tos on one node from (0, 0): each frame applies them in the order they were started.
TEST_P(DirectorActionOrder, LaterStartedActionWinsEachFrame) {
    const ActionOrderCase& c = GetParam();
    engine::Scene* scene = makeScene("scene");
    auto* node = engine::Node::create();
    scene->addChild(node);
    director().runWithScene(scene);
    node->runAction(engine::MoveTo::create(c.first.duration, c.first.target));
    node->runAction(engine::MoveTo::create(c.second.duration, c.second.target));

    driver.advance(c.seconds);
    EXPECT_EQ(node->position(), c.position);
}

// While both run, the later action overwrites the whole position: at 0.5 s (50, 0) is replaced by
// (0, 50). Once the shorter one is done it stops writing, so at 1.5 s the two-second move alone
// decides: 200 x 1.5 / 2 = 150, with y back at 0 because a move-to sets both coordinates from its
// own start.
INSTANTIATE_TEST_SUITE_P(
    Director, DirectorActionOrder,
    testing::Values(
        ActionOrderCase{"SameLengthHalfWay", {1.0, {100, 0}}, {1.0, {0, 100}}, 0.5, {0, 50}},
        ActionOrderCase{"SameLengthAtTheEnd", {1.0, {100, 0}}, {1.0, {0, 100}}, 1.0, {0, 100}},
        ActionOrderCase{"SameLengthLongAfter", {1.0, {100, 0}}, {1.0, {0, 100}}, 3.0, {0, 100}},
        ActionOrderCase{
            "LongerFirstTakesOverWhenTheSecondEnds", {2.0, {200, 0}}, {1.0, {0, 100}}, 1.5, {150, 0}},
        ActionOrderCase{"LongerSecondWinsThroughout", {1.0, {0, 100}}, {2.0, {200, 0}}, 0.5, {50, 0}},
        ActionOrderCase{"LongerSecondAfterTheFirstEnds", {1.0, {0, 100}}, {2.0, {200, 0}}, 1.5, {150, 0}}),
    test_support::CaseName{});

TEST_F(DirectorTest, FinishedActionsAreDropped) {
    engine::Scene* scene = makeScene("scene");
    director().runWithScene(scene);
    scene->runAction(engine::DelayTime::create(0.5));
    // A repeat never reports that it is done, so it stays after 1.0 s while the plain delay is
    // dropped, and the count falls from 2 to 1.
    scene->runAction(engine::RepeatForever::create(engine::DelayTime::create(0.5)));
    EXPECT_EQ(scene->numberOfRunningActions(), 2u);
    driver.advance(1.0);
    EXPECT_EQ(scene->numberOfRunningActions(), 1u);
}

} // namespace
