/*
 * Checks the actions built from other actions: Sequence runs its members one after another, Spawn
 * runs them together, and RepeatForever starts its action again each time it ends. What joins them
 * is the time step() returns: a member's unused time goes to the next member or the next cycle, so
 * a long step must land where many short ones do. The tests start an action on a fresh node, step
 * it by hand or through runFrames, and read the node's position, rotation, scale or colour.
 */
#include "engine/core/CompositeActions.hpp"

#include "engine/core/FrameRate.hpp"
#include "engine/core/IntervalActions.hpp"
#include "engine/core/Node.hpp"
#include "tests/support/CaseName.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

using engine::kFrameSeconds;

// Steps an action in frames for `seconds` (rounded to whole frames).
void runFrames(engine::Action& action, double seconds) {
    // Rounds because the division may land just under a whole number, and cutting off the fraction
    // would lose a frame. For 2.4 s this gives 144 frames.
    const long frames = std::lround(seconds / kFrameSeconds);
    for (long i = 0; i < frames; ++i) {
        action.step(kFrameSeconds);
    }
}

// The second move changes only y, since the first one leaves x at 100. The position therefore
// tells which member ran and how far it got.
std::unique_ptr<engine::Sequence> twoMoves() {
    return engine::Sequence::create(engine::MoveTo::create(0.5, {100.0f, 0.0f}),
                                    engine::MoveTo::create(0.5, {100.0f, 100.0f}));
}

struct SequenceStepCase {
    const char* name;
    friend void PrintTo(const SequenceStepCase& c, std::ostream* out) { *out << c.name; }
    double dt;
    engine::Vec2 position;
    bool done;
    double leftover;
};

class SequenceStep : public testing::TestWithParam<SequenceStepCase> {};

// Two half-second moves, (0, 0) -> (100, 0) -> (100, 100), given one step.
TEST_P(SequenceStep, StartsTheNextMemberWithTheTimeLeftOver) {
    const SequenceStepCase& c = GetParam();
    auto node = std::make_unique<engine::Node>();
    auto sequence = twoMoves();
    sequence->start(*node);

    // With dt 0.75 the first move uses 0.5 and the remaining 0.25 is half of the second, which
    // gives (100, 50). A step of exactly 0.5 ends the first move, but not the sequence.
    EXPECT_DOUBLE_EQ(sequence->step(c.dt), c.leftover);
    EXPECT_EQ(node->position(), c.position);
    EXPECT_EQ(sequence->isDone(), c.done);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, SequenceStep,
    testing::Values(SequenceStepCase{"WithinTheFirst", 0.25, {50.0f, 0.0f}, false, 0.0},
                    SequenceStepCase{"EndOfTheFirst", 0.5, {100.0f, 0.0f}, false, 0.0},
                    SequenceStepCase{"HalfWayThroughTheSecond", 0.75, {100.0f, 50.0f}, false, 0.0},
                    SequenceStepCase{"EndOfTheSecond", 1.0, {100.0f, 100.0f}, true, 0.0},
                    SequenceStepCase{"BeyondTheEnd", 1.25, {100.0f, 100.0f}, true, 0.25}),
    test_support::CaseName{});

TEST(Sequence, LastsTheSumOfItsMembers) {
    EXPECT_DOUBLE_EQ(twoMoves()->duration(), 1.0);
}

TEST(Sequence, MembersWithoutDurationEndInTheStepThatReachesThem) {
    auto node = std::make_unique<engine::Node>();
    // The move uses the whole 0.5 s, so the tint and the turn are reached with no time left. They
    // must still run in this step; waiting for the next one would show them a frame late.
    auto sequence = engine::Sequence::create(engine::MoveTo::create(0.5, {100.0f, 0.0f}),
                                             engine::TintTo::create(0.0, engine::colors::red),
                                             engine::RotateBy::create(0.0, 90.0f));
    sequence->start(*node);
    sequence->step(0.5);
    EXPECT_TRUE(sequence->isDone());
    EXPECT_EQ(node->color(), engine::colors::red);
    EXPECT_EQ(node->rotation(), 90.0f);
}

TEST(Sequence, EndsTheSameInFramesAndInOneStep) {
    auto framed = std::make_unique<engine::Node>();
    auto stepped = std::make_unique<engine::Node>();
    // Makes a new sequence for each node, because an action keeps its own progress and cannot
    // serve two runs at once.
    auto make = [] {
        return engine::Sequence::create(
            engine::TintTo::create(0.4, {200, 90, 150}), engine::TintBy::create(1.0, 250, 210, 110),
            engine::MoveTo::create(0.3, {0.1f, 0.2f}), engine::RotateBy::create(0.7, 33.3f));
    };
    auto a = make();
    auto b = make();
    a->start(*framed);
    b->start(*stepped);
    runFrames(*a, 2.4);
    // The members last 0.4 + 1.0 + 0.3 + 0.7 = 2.4 s, so this one step has to pass its time
    // through all four.
    b->step(2.4);

    ASSERT_TRUE(a->isDone());
    ASSERT_TRUE(b->isDone());
    EXPECT_EQ(framed->color(), stepped->color());
    // The tint-by adds to (200, 90, 150) and wraps at 256 without clamping: 200 + 250 - 256 = 194,
    // 90 + 210 - 256 = 44, 150 + 110 - 256 = 4.
    EXPECT_EQ(framed->color(), (engine::Color3B{194, 44, 4}));
    EXPECT_EQ(framed->position(), stepped->position());
    EXPECT_EQ(framed->rotation(), stepped->rotation());
}

struct SpawnStepCase {
    const char* name;
    friend void PrintTo(const SpawnStepCase& c, std::ostream* out) { *out << c.name; }
    double dt;
    engine::Vec2 position;
    float rotation;
    bool done;
    double leftover;
};

class SpawnStep : public testing::TestWithParam<SpawnStepCase> {};

// A half-second move to (100, 0) together with a one-second turn by 90 degrees.
TEST_P(SpawnStep, RunsItsMembersTogetherUntilTheLongestEnds) {
    const SpawnStepCase& c = GetParam();
    auto node = std::make_unique<engine::Node>();
    auto spawn = engine::Spawn::create(engine::MoveTo::create(0.5, {100.0f, 0.0f}),
                                       engine::RotateBy::create(1.0, 90.0f));
    // The longest member counts, not the sum, which would be 1.5.
    EXPECT_DOUBLE_EQ(spawn->duration(), 1.0);
    spawn->start(*node);

    // At 1.25 the move alone would have 0.75 s over, but the turn only 0.25, and the smaller
    // leftover is the one returned. At 0.75 the move rests at its target while the turn is at 0.75
    // x 90 = 67.5.
    EXPECT_DOUBLE_EQ(spawn->step(c.dt), c.leftover);
    EXPECT_EQ(node->position(), c.position);
    EXPECT_EQ(node->rotation(), c.rotation);
    EXPECT_EQ(spawn->isDone(), c.done);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, SpawnStep,
    testing::Values(SpawnStepCase{"BothRunning", 0.25, {50.0f, 0.0f}, 22.5f, false, 0.0},
                    SpawnStepCase{"ShorterMemberEnded", 0.75, {100.0f, 0.0f}, 67.5f, false, 0.0},
                    SpawnStepCase{"LongestMemberEnds", 1.0, {100.0f, 0.0f}, 90.0f, true, 0.0},
                    SpawnStepCase{
                        "LeftoverIsMeasuredAgainstTheLongest", 1.25, {100.0f, 0.0f}, 90.0f, true, 0.25}),
    test_support::CaseName{});

TEST(Spawn, LeftoverAfterTheLongestMemberStartsTheNextMemberOfASequence) {
    auto node = std::make_unique<engine::Node>();
    auto sequence = engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(0.5, {100.0f, 0.0f}), engine::DelayTime::create(1.0)),
        engine::MoveTo::create(0.5, {100.0f, 100.0f}));
    sequence->start(*node);
    // The first half second ended the move, the delay ran on; its end leaves 0.25 s for the second move.
    sequence->step(0.5);
    sequence->step(0.75);
    EXPECT_EQ(node->position(), (engine::Vec2{100.0f, 50.0f}));
}

TEST(RepeatForever, WobbleCompletesOneCycleASecondAndReturnsToItsStart) {
    auto node = std::make_unique<engine::Node>();
    auto wobble = engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateBy::create(0.5, -2.0f), engine::RotateBy::create(0.5, 2.0f)));
    wobble->start(*node);

    // Ten seconds are 600 frames, so ten cycles of one second. Each turn starts from the rotation
    // the last one left and rounding can add up, hence the tolerance instead of an exact 0.
    runFrames(*wobble, 10.0);
    EXPECT_EQ(wobble->cycles(), 10);
    EXPECT_FALSE(wobble->isDone());
    EXPECT_NEAR(node->rotation(), 0.0f, 1e-4f);
}

// A mascot's pulse: five quick scale-tos and a rest, one cycle every 2.0 s, each ending at 1.2.
std::unique_ptr<engine::RepeatForever> pulse() {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.2, 1.2f), engine::ScaleTo::create(0.2, 0.95f),
                                 engine::ScaleTo::create(0.2, 1.2f), engine::ScaleTo::create(0.2, 0.95f),
                                 engine::ScaleTo::create(0.2, 1.2f), engine::DelayTime::create(1.0)));
}

struct PulseCase {
    const char* name;
    friend void PrintTo(const PulseCase& c, std::ostream* out) { *out << c.name; }
    double seconds;
    long cycles;
    float scale;
};

class Pulse : public testing::TestWithParam<PulseCase> {};

TEST_P(Pulse, RepeatsItsTwoSecondCycle) {
    const PulseCase& c = GetParam();
    auto node = std::make_unique<engine::Node>();
    // A start other than 1.2 tells the first cycle from the later ones: 0.1 s is half of the first
    // scale-to, and half way from 0.5 to 1.2 is 0.85.
    node->setScale(0.5f);
    auto action = pulse();
    action->start(*node);

    runFrames(*action, c.seconds);
    EXPECT_EQ(action->cycles(), c.cycles);
    EXPECT_NEAR(node->scaleX(), c.scale, 1e-5f);
    EXPECT_EQ(node->scaleX(), node->scaleY());
}

// At 2.3 s the second cycle is 0.3 s old: its first scale-to took 0.2, and 0.1 is half of the
// next, so the scale is half way from 1.2 to 0.95, or 1.075. At 1.5 s the five scale-tos are over
// and the delay holds 1.2.
INSTANTIATE_TEST_SUITE_P(Actions, Pulse,
                         testing::Values(PulseCase{"FirstGrowthFromTheStartScale", 0.1, 0, 0.85f},
                                         PulseCase{"Resting", 1.5, 0, 1.2f},
                                         PulseCase{"OneCycle", 2.0, 1, 1.2f},
                                         // The first scale-to of every later cycle goes from 1.2 to 1.2.
                                         PulseCase{"LaterCyclesBeginUnchanged", 2.1, 1, 1.2f},
                                         PulseCase{"ShrinkingInTheSecondCycle", 2.3, 1, 1.075f},
                                         PulseCase{"FiveCycles", 10.0, 5, 1.2f}),
                         test_support::CaseName{});

TEST(RepeatForever, CarriesTheLeftoverIntoTheNextCycle) {
    auto node = std::make_unique<engine::Node>();
    auto shuttle = engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(0.5, {100.0f, 0.0f}), engine::MoveTo::create(0.5, {0.0f, 0.0f})));
    shuttle->start(*node);

    // One cycle takes 1.0 s and the other 0.25 goes into the next, half way through its first
    // move. The return value is 0 because an action that never ends uses all the time it is given.
    EXPECT_DOUBLE_EQ(shuttle->step(1.25), 0.0);
    EXPECT_EQ(shuttle->cycles(), 1);
    EXPECT_EQ(node->position(), (engine::Vec2{50.0f, 0.0f}));

    // Several whole cycles in one step.
    shuttle->step(3.0);
    // Three more cycles fit into 3.0 s exactly, so the count goes from 1 to 4 and the node is at
    // the same point of its cycle as before.
    EXPECT_EQ(shuttle->cycles(), 4);
    EXPECT_EQ(node->position(), (engine::Vec2{50.0f, 0.0f}));
}

TEST(RepeatForever, RestartsItsActionFromTheNodesValuesEachCycle) {
    auto node = std::make_unique<engine::Node>();
    auto spin = engine::RepeatForever::create(engine::RotateBy::create(1.0, 90.0f));
    spin->start(*node);
    runFrames(*spin, 3.0);
    EXPECT_EQ(spin->cycles(), 3);
    // Each cycle adds 90 to the rotation it finds: 3 x 90 = 270. Going back to the first starting
    // value each time would end at 90.
    EXPECT_NEAR(node->rotation(), 270.0f, 1e-3f);
}

TEST(RepeatForever, AnActionWithoutDurationRunsOnceAStep) {
    auto node = std::make_unique<engine::Node>();
    node->setColor({0, 0, 0});
    // An action that uses no time would hand back the whole step again and again, and a loop that
    // runs while time is left would not end. So it runs once and the step counts as used: five
    // steps add 1 to red five times.
    auto blink = engine::RepeatForever::create(engine::TintBy::create(0.0, 1, 0, 0));
    blink->start(*node);

    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(blink->step(kFrameSeconds), 0.0);
    }
    EXPECT_EQ(blink->cycles(), 5);
    EXPECT_EQ(node->color(), (engine::Color3B{5, 0, 0}));
}

} // namespace
