/*
 * Checks what an interval action promises to whoever steps it: start() binds it to a node, and
 * each step() takes a time in seconds, moves the action on and returns the part of that time it
 * did not need. Composite actions can build on that returned time. Two parameterised suites cover
 * when an action is done and what it hands back, and two single tests cover stepping after the end
 * and starting again.
 */
#include "engine/core/Action.hpp"

#include "engine/core/FrameRate.hpp"
#include "engine/core/IntervalActions.hpp"
#include "engine/core/Node.hpp"
#include "tests/support/CaseName.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

using engine::kFrameSeconds;

// The stepping contract shared by every interval action, seen through a delay (which changes nothing)
// and a move-to (whose position shows how far it got).
struct FinishCase {
    const char* name;
    // GoogleTest finds this friend by the argument's type and prints the name in a failure instead
    // of the raw bytes of the case.
    friend void PrintTo(const FinishCase& c, std::ostream* out) { *out << c.name; }
    double duration;
    double dt;
    int stepsToFinish;
};

class IntervalFinish : public testing::TestWithParam<FinishCase> {};

TEST_P(IntervalFinish, IsDoneOnTheStepThatReachesItsDurationAndNotBefore) {
    const FinishCase& c = GetParam();
    auto node = std::make_unique<engine::Node>();
    auto delay = engine::DelayTime::create(c.duration);
    delay->start(*node);
    // Starts at 1, so one step fewer than stepsToFinish is made here, and the action must still be
    // running after each. For a count of 1 the loop does not run and the first step has to finish
    // the action, even with a dt of 0.
    for (int i = 1; i < c.stepsToFinish; ++i) {
        delay->step(c.dt);
        ASSERT_FALSE(delay->isDone()) << "after step " << i;
    }
    delay->step(c.dt);
    EXPECT_TRUE(delay->isDone());
}

INSTANTIATE_TEST_SUITE_P(Actions, IntervalFinish,
                         testing::Values(
                             // Twelve frames add up to 0.2 s only up to rounding.
                             FinishCase{"TwelveFramesOfAFifth", 0.2, kFrameSeconds, 12},
                             FinishCase{"SixtyFramesOfASecond", 1.0, kFrameSeconds, 60},
                             FinishCase{"TwoQuarterSteps", 0.5, 0.25, 2},
                             FinishCase{"OneLargeStep", 0.5, 10.0, 1},
                             FinishCase{"ZeroDurationAtOnce", 0.0, kFrameSeconds, 1},
                             FinishCase{"ZeroDurationWithAZeroStep", 0.0, 0.0, 1}),
                         test_support::CaseName{});

struct LeftoverCase {
    const char* name;
    friend void PrintTo(const LeftoverCase& c, std::ostream* out) { *out << c.name; }
    double duration;
    double dt;
    // What dt leaves beyond the duration, and 0 while the action still runs: 0.75 - 0.5 = 0.25.
    double leftover;
};

class IntervalLeftover : public testing::TestWithParam<LeftoverCase> {};

TEST_P(IntervalLeftover, HandsBackTheTimeItDidNotUse) {
    const LeftoverCase& c = GetParam();
    auto node = std::make_unique<engine::Node>();
    auto move = engine::MoveTo::create(c.duration, {100.0f, 0.0f});
    move->start(*node);
    EXPECT_DOUBLE_EQ(move->step(c.dt), c.leftover);
}

INSTANTIATE_TEST_SUITE_P(Actions, IntervalLeftover,
                         testing::Values(LeftoverCase{"StillRunning", 0.5, 0.3, 0.0},
                                         LeftoverCase{"EndsExactly", 0.5, 0.5, 0.0},
                                         LeftoverCase{"EndsWithinTheStep", 0.5, 0.75, 0.25},
                                         LeftoverCase{"ZeroDurationUsesNothing", 0.0, 0.1, 0.1}),
                         test_support::CaseName{});

TEST(IntervalAction, StepAfterTheEndChangesNothingAndHandsBackEverything) {
    auto node = std::make_unique<engine::Node>();
    auto move = engine::MoveTo::create(0.5, {100.0f, 0.0f});
    move->start(*node);
    move->step(0.5);
    // Puts the node away from the target, so a finished action that wrote (100, 0) once more would
    // be noticed.
    node->setPosition(7.0f, 8.0f);

    EXPECT_DOUBLE_EQ(move->step(0.25), 0.25);
    EXPECT_EQ(node->position(), (engine::Vec2{7.0f, 8.0f}));
}

TEST(IntervalAction, StartingAgainBeginsFromTheNodesCurrentValues) {
    auto node = std::make_unique<engine::Node>();
    auto move = engine::MoveTo::create(1.0, {100.0f, 0.0f});
    move->start(*node);
    move->step(1.0);
    node->setPosition(300.0f, 0.0f);

    move->start(*node);
    EXPECT_FALSE(move->isDone());
    move->step(0.5);
    // Half way from 300 to 100 is 200. Had the action kept its first starting point, 0, the node
    // would be at 50.
    EXPECT_EQ(node->position(), (engine::Vec2{200.0f, 0.0f}));
}

} // namespace
