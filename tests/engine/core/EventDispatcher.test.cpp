/*
 * Drives touches through an in-memory engine and checks which listeners hear them, in what order
 * and how each touch ends. Listeners are attached to nodes and write their callbacks to a shared
 * journal, which each test compares as a whole, so an extra or missing callback fails as well as a
 * wrong order. Touches enter through the driver, or through the engine when a test needs finger
 * numbers. Removed nodes and scene changes take effect over frames, so where a test calls step()
 * matters.
 */
#include "engine/core/EventDispatcher.hpp"

#include "engine/backends/memory/MemoryDriver.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/TouchListener.hpp"
#include "tests/support/CaseName.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Vec2;
using engine::memory::MemoryDriver;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr Vec2 kPoint{10, 10};

// The driver is a member and so exists before SetUp runs, which lets SetUp create a scene and hand
// it to the director.
class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = engine::Scene::create();
        driver.engine().director().runWithScene(scene);
    }

    engine::EventDispatcher& dispatcher() { return driver.engine().director().eventDispatcher(); }

    // A node under `parent` whose listener writes "<name> began" and so on to the journal.
    Node* listeningNode(Node* parent, const std::string& name, int z = 0, bool claims = true,
                        bool swallows = true) {
        Node* node = Node::create();
        parent->addChild(node, z);
        listen(node, name, claims, swallows);
        return node;
    }

    void listen(Node* node, const std::string& name, bool claims = true, bool swallows = true) {
        auto listener = engine::TouchListener::create();
        listener->setSwallowTouches(swallows);
        // The lambdas copy the name, because they are called long after this function's reference
        // argument has gone. The value returned here is the claim: true asks for the rest of the
        // touch, false declines it.
        listener->onTouchBegan = [this, name, claims](const engine::Touch&) {
            journal.push_back(name + " began");
            return claims;
        };
        listener->onTouchMoved = [this, name](const engine::Touch& t) {
            // The x coordinate is cut to a whole number to keep the entries short: a move to (20,
            // 10) is written as "moved 20".
            journal.push_back(name + " moved " + std::to_string(static_cast<int>(t.location.x)));
        };
        listener->onTouchEnded = [this, name](const engine::Touch&) { journal.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](const engine::Touch&) {
            journal.push_back(name + " cancelled");
        };
        dispatcher().addListenerWithSceneGraphPriority(std::move(listener), node);
    }

    MemoryDriver driver;
    engine::Scene* scene = nullptr;
    std::vector<std::string> journal;
};

// Drawing goes below, parent, middle, middle's child, above, top: a negative z puts a child behind
// its parent, and between equal z the later one is in front. Touches are asked in the reverse of
// that. Every listener declines, so none can stop the touch before the last one is asked, and no
// "ended" follows.
TEST_F(EventDispatcherTest, FrontMostListenerIsAskedFirstInDrawingOrder) {
    Node* parent = listeningNode(scene, "parent", 0, false);
    listeningNode(parent, "below", -1, false);
    Node* middle = listeningNode(parent, "middle", 0, false);
    listeningNode(middle, "middle's child", 0, false);
    listeningNode(parent, "above", 0, false);
    listeningNode(parent, "top", 5, false);

    driver.tap(kPoint);

    EXPECT_THAT(journal, ElementsAre("top began", "above began", "middle's child began", "middle began",
                                     "parent began", "below began"));
}

struct ClaimCase {
    const char* name;
    bool frontClaims;
    bool frontSwallows;
    bool backClaims;
    std::vector<std::string> journal;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const ClaimCase& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class EventDispatcherClaims : public EventDispatcherTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(EventDispatcherClaims, ClaimedTouchStopsAtASwallowingListenerAndEndsAtEveryClaimer) {
    const ClaimCase& c = GetParam();
    // Both nodes have z 0, so the one added second is in front and is asked first.
    listeningNode(scene, "back", 0, c.backClaims, true);
    listeningNode(scene, "front", 0, c.frontClaims, c.frontSwallows);

    driver.touchDown(kPoint);
    driver.touchMove({20, 10});
    driver.touchUp({20, 10});

    EXPECT_THAT(journal, ElementsAreArray(c.journal));
}

// Swallowing counts only together with a claim. In the third case the front would swallow but
// declines, so the back is still asked and gets the move and the end. In the second the front
// claims without swallowing, and both follow the touch to its end, front first.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, EventDispatcherClaims,
    ::testing::Values(
        ClaimCase{"SwallowedByTheFront", true, true, true, {"front began", "front moved 20", "front ended"}},
        ClaimCase{
            "SharedWhenTheFrontDoesNotSwallow",
            true,
            false,
            true,
            {"front began", "back began", "front moved 20", "back moved 20", "front ended", "back ended"}},
        ClaimCase{"PassedOnWhenTheFrontDeclines",
                  false,
                  true,
                  true,
                  {"front began", "back began", "back moved 20", "back ended"}},
        ClaimCase{"UnclaimedGoesNowhereAfterItsStart", false, true, false, {"front began", "back began"}}),
    test_support::CaseName{});

TEST_F(EventDispatcherTest, SecondFingerIsIgnoredWhileTheFirstIsDown) {
    listeningNode(scene, "screen");
    auto& engine = driver.engine();

    // Calls the engine directly to give finger numbers, here 0 and 1.
    engine.touchBegan(0, kPoint);
    engine.touchBegan(1, {30, 30});
    engine.touchMoved(1, {40, 40});
    engine.touchEnded(1, {40, 40});
    // Finger 1 has lifted by now, but that must not release the touch finger 0 still holds.
    EXPECT_TRUE(dispatcher().isTouchDown());
    engine.touchMoved(0, {50, 10});
    engine.touchEnded(0, {50, 10});
    EXPECT_FALSE(dispatcher().isTouchDown());
    // Once the first has lifted, any finger may begin.
    engine.touchBegan(1, {30, 30});
    engine.touchEnded(1, {30, 30});

    EXPECT_THAT(journal, ElementsAre("screen began", "screen moved 50", "screen ended", "screen began",
                                     "screen ended"));
}

TEST_F(EventDispatcherTest, ListenersOfNodesOutsideTheRunningSceneAreNotAsked) {
    auto heldAside = std::make_unique<Node>();
    // This node has a listener but never joins a scene.
    listen(heldAside.get(), "aside");
    Node* removed = listeningNode(scene, "removed");
    // No frame runs between the removal and the tap, so the listener must be left out because its
    // node is outside the scene, not because the node has been destroyed.
    removed->removeFromParent();
    listeningNode(scene, "running", 0, false);

    driver.tap(kPoint);

    EXPECT_THAT(journal, ElementsAre("running began"));
}

TEST_F(EventDispatcherTest, ClaimOfADestroyedNodeIsForgotten) {
    Node* button = listeningNode(scene, "button");
    driver.touchDown(kPoint);
    // Removed while its listener holds the claim. The journal shows neither a cancel nor an end
    // for it.
    button->removeFromParent();
    // The node goes at the end of the frame.
    driver.step();

    driver.touchMove({20, 10});
    driver.touchUp({20, 10});
    // A new touch can begin only if the old one no longer counts as held, so "next began" also
    // shows that the dispatcher is free again.
    listeningNode(scene, "next");
    driver.tap(kPoint);

    EXPECT_THAT(journal, ElementsAre("button began", "next began", "next ended"));
}

TEST_F(EventDispatcherTest, DisablingCancelsTheHeldTouchAndDropsTouchesUntilEnabled) {
    listeningNode(scene, "screen");
    driver.touchDown(kPoint);

    // The cancel comes from this call, not from the lift that follows: the lift and the tap after
    // it are both dropped, and the journal holds a single "screen cancelled" before the next
    // start.
    dispatcher().setEnabled(false);
    driver.touchUp(kPoint);
    driver.tap(kPoint);
    dispatcher().setEnabled(true);
    driver.tap(kPoint);

    EXPECT_THAT(journal, ElementsAre("screen began", "screen cancelled", "screen began", "screen ended"));
}

TEST_F(EventDispatcherTest, TouchesDuringASceneTransitionAreDropped) {
    listeningNode(scene, "old");
    engine::Scene* next = engine::Scene::create();
    // Registered before its scene runs, so this listener must stay silent until the transition has
    // finished.
    listeningNode(next, "new");
    driver.touchDown(kPoint);
    driver.engine().director().replaceScene(
        next, engine::Transition{engine::TransitionKind::FadeThroughBlack, 1.0});
    driver.step();

    // The held touch ends as cancelled; nothing new starts until the transition is over.
    driver.touchUp(kPoint);
    driver.tap(kPoint);
    // Covers the full 1.0 s of the transition, so the next tap reaches the new scene and no longer
    // the old one.
    driver.advance(1.0);
    driver.tap(kPoint);

    EXPECT_THAT(journal, ElementsAre("old began", "old cancelled", "new began", "new ended"));
}

TEST_F(EventDispatcherTest, WithoutARunningSceneTouchesGoNowhere) {
    // Drops the scene started by SetUp; the `scene` pointer is not used after this.
    driver.engine().director().releaseScenes();

    driver.tap(kPoint);

    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(dispatcher().isTouchDown());
}

} // namespace
