/*
 * Runs the interval actions on a plain node, with no engine, and compares everything they may
 * change. One table runs each action to its end with three step sizes and expects the same result;
 * the other takes a single step and checks the value part of the way. Both set the node's look,
 * start the action, step it and read the look back. A last test follows one colour channel frame
 * by frame through its wrap past 255.
 */
#include "engine/core/IntervalActions.hpp"

#include "engine/core/FrameRate.hpp"
#include "engine/core/Node.hpp"
#include "tests/support/CaseName.hpp"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

using engine::kFrameSeconds;

// Everything an interval action may change on a node, compared as a whole so that an action that
// touches more than it should is caught too.
struct Look {
    engine::Vec2 position{};
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
    std::uint8_t opacity = 255;
    engine::Color3B color{};

    // Compares member by member and exactly, with no tolerance for the floats, so expected values
    // must be reached to the bit.
    friend bool operator==(const Look&, const Look&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Look& l) {
        // The int casts matter: a stream would print std::uint8_t as a character.
        return out << "pos (" << l.position.x << ", " << l.position.y << ") scale (" << l.scaleX << ", "
                   << l.scaleY << ") rot " << l.rotation << " opacity " << int{l.opacity} << " color ("
                   << int{l.color.r} << ", " << int{l.color.g} << ", " << int{l.color.b} << ")";
    }
};

// The values are listed in the order of Look's members, and the braces fill them by position.
// Swapping scaleX and scaleY in either place would compile and mix up the axes.
Look lookOf(const engine::Node& node) {
    return {node.position(), node.scaleX(), node.scaleY(), node.rotation(), node.opacity(), node.color()};
}

// The counterpart of lookOf: it writes every member, so a case's start does not depend on a new
// node's defaults. A field added to Look belongs in both functions and in the printer.
void apply(engine::Node& node, const Look& look) {
    node.setPosition(look.position);
    node.setScale(look.scaleX, look.scaleY);
    node.setRotation(look.rotation);
    node.setOpacity(look.opacity);
    node.setColor(look.color);
}

using MakeAction = std::function<std::unique_ptr<engine::IntervalAction>()>;

// `make` builds a fresh action on each call, because one case is run several times and an action
// carries its progress.
struct EndCase {
    const char* name;
    friend void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }
    Look start;
    MakeAction make;
    Look end;
};

// Runs the action to its end in steps of dt and returns what the node looks like then.
Look runToEnd(const EndCase& c, double dt) {
    auto node = std::make_unique<engine::Node>();
    apply(*node, c.start);
    auto action = c.make();
    action->start(*node);
    // One second more than the action needs. An action that never finishes then fails the check
    // below instead of looping forever, and rounding in the summed steps has room. A step of 100 s
    // enters the loop at t = 0 and leaves it after one pass.
    const double total = action->duration() + 1.0;
    for (double t = 0.0; t < total && !action->isDone(); t += dt) {
        action->step(dt);
    }
    // EXPECT rather than ASSERT, which can't be used in a function that returns a value.
    EXPECT_TRUE(action->isDone());
    return lookOf(*node);
}

const Look kPlain{};

// Takes the look by value and changes the copy, so kPlain stays as it is for the other cases.
Look with(Look look, const std::function<void(Look&)>& change) {
    change(look);
    return look;
}

class IntervalEnd : public testing::TestWithParam<EndCase> {};

TEST_P(IntervalEnd, EndsInTheSameStateWhateverTheStepSize) {
    const EndCase& c = GetParam();
    EXPECT_EQ(runToEnd(c, kFrameSeconds), c.end) << "in frames of 1/60 s";
    // Sevenths of a second don't divide the durations evenly, so the last step runs past the end:
    // a 0.3 s move is finished by the third step, at about 0.43 s. The surplus must not carry the
    // node beyond its target.
    EXPECT_EQ(runToEnd(c, 1.0 / 7.0), c.end) << "in steps of 1/7 s";
    EXPECT_EQ(runToEnd(c, 100.0), c.end) << "in one large step";
}

// Each row is a start, an action and an end. The actions named "To" give the end itself: a scale
// of 3 taken to 2 ends at 2, not at 6. Those named "By" add to the start: 10 degrees plus 30 makes
// 40. Values a row leaves alone must come out as they went in.
INSTANTIATE_TEST_SUITE_P(
    Actions, IntervalEnd,
    testing::Values(
        EndCase{"MoveToIsAbsolute",
                with(kPlain,
                     [](Look& l) {
                         l.position = {10.0f, 20.0f};
                     }),
                [] {
                    // Starting from (10, 20), a relative move would end at (130.5, -20.25)
                    // instead.
                    return engine::MoveTo::create(0.3, {120.5f, -40.25f});
                },
                with(kPlain,
                     [](Look& l) {
                         l.position = {120.5f, -40.25f};
                     })},
        EndCase{"MoveToFromAFractionLandsExactly",
                with(kPlain,
                     [](Look& l) {
                         // Fractions like these have no exact float form, so start plus difference
                         // may round to a neighbour of the target. The end must be the target
                         // itself.
                         l.position = {0.1f, 0.7f};
                     }),
                [] {
                    return engine::MoveTo::create(0.7, {0.3f, 0.2f});
                },
                with(kPlain,
                     [](Look& l) {
                         l.position = {0.3f, 0.2f};
                     })},
        EndCase{"ScaleToUniform", with(kPlain, [](Look& l) { l.scaleX = 3.0f, l.scaleY = 2.0f; }),
                [] { return engine::ScaleTo::create(0.2, 0.5f); },
                with(kPlain, [](Look& l) { l.scaleX = 0.5f, l.scaleY = 0.5f; })},
        EndCase{"ScaleToPerAxisIsAbsoluteNotAFactor",
                with(kPlain, [](Look& l) { l.scaleX = 3.0f, l.scaleY = 3.0f; }),
                [] { return engine::ScaleTo::create(1.0, 2.0f, 0.25f); },
                with(kPlain, [](Look& l) { l.scaleX = 2.0f, l.scaleY = 0.25f; })},
        EndCase{"ScaleToFromZero", with(kPlain, [](Look& l) { l.scaleX = 0.0f, l.scaleY = 0.0f; }),
                [] { return engine::ScaleTo::create(1.0, 0.85f, 0.6f); },
                with(kPlain, [](Look& l) { l.scaleX = 0.85f, l.scaleY = 0.6f; })},
        EndCase{"RotateByAddsClockwiseDegrees", with(kPlain, [](Look& l) { l.rotation = 10.0f; }),
                [] { return engine::RotateBy::create(0.5, 30.0f); },
                with(kPlain, [](Look& l) { l.rotation = 40.0f; })},
        EndCase{"RotateByNegative", kPlain, [] { return engine::RotateBy::create(0.5, -2.0f); },
                with(kPlain, [](Look& l) { l.rotation = -2.0f; })},
        EndCase{"FadeOutFromTheCurrentOpacity", with(kPlain, [](Look& l) { l.opacity = 128; }),
                [] { return engine::FadeOut::create(0.4); }, with(kPlain, [](Look& l) { l.opacity = 0; })},
        EndCase{"TintTo", kPlain,
                [] {
                    return engine::TintTo::create(0.4, {200, 90, 150});
                },
                with(kPlain,
                     [](Look& l) {
                         l.color = {200, 90, 150};
                     })},
        EndCase{"TintByWrapsEachChannel",
                with(kPlain,
                     [](Look& l) {
                         l.color = {200, 90, 150};
                     }),
                [] { return engine::TintBy::create(1.0, 250, 210, 110); },
                with(kPlain,
                     [](Look& l) {
                         // Each sum is taken modulo 256: 200 + 250 = 450 gives 194, 90 + 210 = 300
                         // gives 44, and 150 + 110 = 260 gives 4.
                         l.color = {194, 44, 4};
                     })},
        EndCase{"TintByNegativeWrapsBelowZero",
                with(kPlain,
                     [](Look& l) {
                         l.color = {5, 5, 5};
                     }),
                [] { return engine::TintBy::create(1.0, -10, 0, -261); },
                with(kPlain,
                     [](Look& l) {
                         // Below zero the channel comes back in from the top: 5 - 10 = -5 gives
                         // 251. 5 - 261 = -256 is a full turn and gives 0, and a change of 0 keeps
                         // the 5.
                         l.color = {251, 5, 0};
                     })},
        EndCase{"DelayChangesNothing",
                with(kPlain,
                     [](Look& l) {
                         l.position = {3.0f, 4.0f};
                     }),
                [] { return engine::DelayTime::create(1.0); },
                with(kPlain,
                     [](Look& l) {
                         l.position = {3.0f, 4.0f};
                     })},
        EndCase{"ZeroDurationMoveToJumps", kPlain, [] { return engine::MoveTo::create(0.0, {5.0f, 6.0f}); },
                with(kPlain,
                     [](Look& l) {
                         // With no duration there is no fraction to divide out. The jump may
                         // happen in start() or in the first step, since the node is read once
                         // isDone() holds; an action already done after start() is never stepped.
                         l.position = {5.0f, 6.0f};
                     })}),
    test_support::CaseName{});

// Like EndCase, but stopped after `elapsed` seconds, which must be less than the action's
// duration.
struct MidwayCase {
    const char* name;
    friend void PrintTo(const MidwayCase& c, std::ostream* out) { *out << c.name; }
    Look start;
    MakeAction make;
    double elapsed;
    Look expected;
};

class IntervalMidway : public testing::TestWithParam<MidwayCase> {};

TEST_P(IntervalMidway, ChangesLinearlyWithTime) {
    const MidwayCase& c = GetParam();
    auto node = std::make_unique<engine::Node>();
    apply(*node, c.start);
    auto action = c.make();
    action->start(*node);
    // A single step from the start, so the expected value is start plus change times elapsed /
    // duration.
    action->step(c.elapsed);
    EXPECT_FALSE(action->isDone());
    EXPECT_EQ(lookOf(*node), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, IntervalMidway,
    testing::Values(MidwayCase{"MoveTo",
                               with(kPlain,
                                    [](Look& l) {
                                        l.position = {0.0f, 100.0f};
                                    }),
                               [] {
                                   return engine::MoveTo::create(1.0, {100.0f, 0.0f});
                               },
                               0.25,
                               with(kPlain,
                                    [](Look& l) {
                                        // A quarter of the way on both axes: x rises from 0 to 25
                                        // while y falls from 100 to 75.
                                        l.position = {25.0f, 75.0f};
                                    })},
                    MidwayCase{"ScaleTo", kPlain, [] { return engine::ScaleTo::create(1.0, 2.0f, 0.0f); },
                               0.5, with(kPlain, [](Look& l) { l.scaleX = 1.5f, l.scaleY = 0.5f; })},
                    MidwayCase{"RotateBy", with(kPlain, [](Look& l) { l.rotation = 90.0f; }),
                               [] { return engine::RotateBy::create(2.0, -180.0f); }, 0.5,
                               with(kPlain, [](Look& l) { l.rotation = 45.0f; })},
                    MidwayCase{"FadeOut", with(kPlain, [](Look& l) { l.opacity = 200; }),
                               [] { return engine::FadeOut::create(1.0); }, 0.25,
                               with(kPlain, [](Look& l) { l.opacity = 150; })},
                    MidwayCase{"TintToEachChannelFromItsStart",
                               with(kPlain,
                                    [](Look& l) {
                                        l.color = {0, 100, 255};
                                    }),
                               [] {
                                   return engine::TintTo::create(1.0, {200, 100, 55});
                               },
                               0.5,
                               with(kPlain,
                                    [](Look& l) {
                                        // Half way, with each channel on its own path: 0 to 200
                                        // gives 100, 100 stays, and 255 to 55 gives 155.
                                        l.color = {100, 100, 155};
                                    })},
                    // 200 + 125 runs past 255 and shows as 69; 5 - 5 reaches 0 without wrapping.
                    MidwayCase{"TintByWrapsMidway",
                               with(kPlain,
                                    [](Look& l) {
                                        l.color = {200, 5, 5};
                                    }),
                               [] { return engine::TintBy::create(1.0, 250, 0, -10); }, 0.5,
                               with(kPlain,
                                    [](Look& l) {
                                        l.color = {69, 5, 0};
                                    })}),
    test_support::CaseName{});

// The end value 194 lies just below the start of 200, so it can't tell a climb through the wrap
// from a short slide downwards. Watching every frame does: 250 units over 60 frames is about 4.2 a
// frame.
TEST(TintBy, RunsThroughLowValuesAfterPassing255) {
    auto node = std::make_unique<engine::Node>();
    node->setColor({200, 0, 0});
    auto tint = engine::TintBy::create(1.0, 250, 0, 0);
    tint->start(*node);

    bool wrapped = false;
    int previous = 200;
    while (!tint->isDone()) {
        tint->step(kFrameSeconds);
        // Held as an int so that it compares directly with the previous frame's value.
        const int red = node->color().r;
        // Between frames the channel climbs by a few units, except once, where it wraps to the bottom.
        if (red < previous) {
            EXPECT_FALSE(wrapped) << "wraps only once";
            // The first value after the wrap is less than one frame's climb above 0, so 10 leaves
            // some slack. A slow slide from 200 to 194 would fail here.
            EXPECT_LT(red, 10);
            wrapped = true;
        }
        previous = red;
    }
    // Without this, a channel that never fell during the run would pass the checks inside the loop
    // unnoticed.
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(node->color().r, 194);
}

} // namespace
