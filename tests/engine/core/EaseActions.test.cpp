/*
 * Checks easing curves that overshoot, first as bare functions of a fraction, then as wrappers
 * around a timed move. The curve tests call each function directly at 0, 0.5 and 1. The move tests
 * wrap a MoveTo, start it on a node, step it by frames and read the position back, once on the way
 * and once at the end. The last test looks at the time an ease reports and hands back.
 */
#include "engine/core/EaseActions.hpp"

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

struct CurveCase {
    const char* name;
    // GoogleTest finds this through the argument's type and prints the name instead of the raw
    // bytes.
    friend void PrintTo(const CurveCase& c, std::ostream* out) { *out << c.name; }
    engine::EaseAction::Curve curve;
    float middle;
};

class BackCurve : public testing::TestWithParam<CurveCase> {};

TEST_P(BackCurve, StartsAtZeroAndEndsExactlyAtOne) {
    const CurveCase& c = GetParam();
    EXPECT_EQ(c.curve(0.0f), 0.0f);
    // Compared exactly, unlike the middle: a curve ending a hair below 1 would leave an eased move
    // short of its target.
    EXPECT_EQ(c.curve(1.0f), 1.0f);
}

TEST_P(BackCurve, PassesTheReferenceValueHalfWay) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve(0.5f), c.middle, 1e-4f);
}

// The in and out curves mirror each other, so their middles add up to 1: -0.0876975 + 1.0876975.
// The in-out curve crosses the half way point at 0.5.
INSTANTIATE_TEST_SUITE_P(Easing, BackCurve,
                         testing::Values(CurveCase{"BackIn", &engine::easing::backIn, -0.0876975f},
                                         CurveCase{"BackOut", &engine::easing::backOut, 1.0876975f},
                                         CurveCase{"BackInOut", &engine::easing::backInOut, 0.5f}),
                         test_support::CaseName{});

using MakeEase = std::unique_ptr<engine::EaseAction> (*)(std::unique_ptr<engine::IntervalAction>);

struct OvershootCase {
    const char* name;
    friend void PrintTo(const OvershootCase& c, std::ostream* out) { *out << c.name; }
    MakeEase make;
    // Where the move is sampled, and whether it is then short of its start or past its target.
    double sampleAt;
    bool pastTarget;
};

class BackEasedMove : public testing::TestWithParam<OvershootCase> {};

// A move from x = 0 to x = 100 over one second, in frames.
TEST_P(BackEasedMove, OvershootsOnTheWayAndEndsExactlyOnTheTarget) {
    const OvershootCase& c = GetParam();
    auto node = std::make_unique<engine::Node>();
    auto move = c.make(engine::MoveTo::create(1.0, {100.0f, 50.0f}));
    move->start(*node);

    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just below a whole
    // number loses no frame: 0.3 s at 60 frames a second gives 18.
    const int sampleFrame = static_cast<int>(c.sampleAt / kFrameSeconds + 0.5);
    for (int frame = 0; frame < sampleFrame; ++frame) {
        move->step(kFrameSeconds);
    }
    if (c.pastTarget) {
        EXPECT_GT(node->position().x, 100.0f);
    } else {
        EXPECT_LT(node->position().x, 0.0f);
    }

    // Runs until the action says it is done rather than for a fixed 60 frames, since summed frame
    // times may fall just short of one second.
    while (!move->isDone()) {
        move->step(kFrameSeconds);
    }
    EXPECT_EQ(node->position(), (engine::Vec2{100.0f, 50.0f}));
}

INSTANTIATE_TEST_SUITE_P(
    Easing, BackEasedMove,
    testing::Values(OvershootCase{"BackInPullsBackFirst", &engine::EaseBackIn::create, 0.3, false},
                    OvershootCase{"BackOutShootsPast", &engine::EaseBackOut::create, 0.7, true},
                    OvershootCase{"BackInOutPullsBackFirst", &engine::EaseBackInOut::create, 0.15, false},
                    OvershootCase{"BackInOutShootsPastAtTheEnd", &engine::EaseBackInOut::create, 0.85, true}),
    test_support::CaseName{});

TEST(EaseAction, LastsAsLongAsItsInnerActionAndHandsBackTheRest) {
    auto node = std::make_unique<engine::Node>();
    auto move = engine::EaseBackOut::create(engine::MoveTo::create(0.5, {10.0f, 0.0f}));
    EXPECT_DOUBLE_EQ(move->duration(), 0.5);
    move->start(*node);
    // A step past the end returns the unused time: 0.75 - 0.5 = 0.25. All three are exact in
    // binary.
    EXPECT_DOUBLE_EQ(move->step(0.75), 0.25);
    EXPECT_EQ(node->position(), (engine::Vec2{10.0f, 0.0f}));
}

} // namespace
