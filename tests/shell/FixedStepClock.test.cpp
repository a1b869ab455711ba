/*
 * Checks how FixedStepClock turns elapsed seconds into whole steps, keeping the remainder for the
 * next call and capping what a long stall can run.
 */
#include "shell/FixedStepClock.hpp"

#include "engine/core/FrameRate.hpp"

#include <gtest/gtest.h>

namespace shell {
namespace {

constexpr double kStep = FixedStepClock::kStep;

TEST(FixedStepClock, WholeStepsRunAndTheRestWaits) {
    FixedStepClock clock;
    EXPECT_EQ(clock.advance(kStep * 0.5), 0);
    // 0.5 and 0.75 make 1.25 steps: one runs, 0.25 stays pending.
    EXPECT_EQ(clock.advance(kStep * 0.75), 1);
    EXPECT_NEAR(clock.pending(), kStep * 0.25, 1e-12);
    EXPECT_EQ(clock.advance(-1.0), 0);
}

TEST(FixedStepClock, SixtyFramesOfASixtiethAreSixtySteps) {
    FixedStepClock clock;
    int steps = 0;
    for (int frame = 0; frame < 600; ++frame) {
        steps += clock.advance(engine::kFrameSeconds);
    }
    EXPECT_EQ(steps, 600);
}

TEST(FixedStepClock, AStallRunsAFewStepsAndDropsTheRest) {
    FixedStepClock clock;
    EXPECT_EQ(clock.advance(2.0), FixedStepClock::kMaxStepsPerFrame);
    // The surplus is dropped, not spread over later frames.
    EXPECT_LT(clock.pending(), kStep);
    clock.reset();
    EXPECT_EQ(clock.advance(kStep), 1);
}

} // namespace
} // namespace shell
