/*
 * Checks the two steps that turn window input into touches. windowToFrame scales a window
 * position, takes off the bars, flips y, clamps the result to the frame and says whether the
 * position lay on the picture. TouchRouter then turns presses, moves and releases of such points
 * into calls on a TouchSink. The router tests skip the first step: they build their points by hand
 * and read the calls back as text from a recording sink.
 */
#include "shell/InputMapping.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace shell {
namespace {

using engine::Size;
using engine::Vec2;

// The frame that the cases map into. Its y runs upwards, so window y 0 becomes 768.
constexpr Size kVisible{1024.0f, 768.0f};

struct MappingCase {
    const char* name;
    Size window;
    Vec2 windowPosition;
    Vec2 expected;
    bool inside;
};

TEST(InputMapping, WindowPositionsBecomePointsOfTheVisibleFrame) {
    const std::vector<MappingCase> cases = {
        // Same size: only y flips.
        {"top-left corner", {1024, 768}, {0, 0}, {0, 768}, true},
        {"bottom-right corner", {1024, 768}, {1024, 768}, {1024, 0}, true},
        {"a point inside", {1024, 768}, {100, 200}, {100, 568}, true},
        // Twice the size: one point is two pixels.
        {"scaled window", {2048, 1536}, {200, 400}, {100, 568}, true},
        // Wider window: bars of 512 pixels left and right.
        {"wider: picture's left edge", {2048, 768}, {512, 0}, {0, 768}, true},
        {"wider: picture's centre", {2048, 768}, {1024, 384}, {512, 384}, true},
        {"wider: on the left bar, clamped", {2048, 768}, {100, 300}, {0, 468}, false},
        {"wider: on the right bar, clamped", {2048, 768}, {2000, 768}, {1024, 0}, false},
        // Taller window: bars of 384 pixels above and below.
        {"taller: picture's top edge", {1024, 1536}, {0, 384}, {0, 768}, true},
        {"taller: picture's bottom edge", {1024, 1536}, {1024, 1152}, {1024, 0}, true},
        {"taller: on the top bar, clamped", {1024, 1536}, {300, 10}, {300, 768}, false},
        {"taller: on the bottom bar, clamped", {1024, 1536}, {300, 1500}, {300, 0}, false},
        // Wider and scaled: 3000x1200 fits the frame at 1200/768 = 1.5625, bars of 700 pixels.
        {"wider and scaled", {3000, 1200}, {700 + 512 * 1.5625f, 600}, {512, 384}, true},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // On the left bar of the 2048x768 window, x is 100 - 512 = -412 and clamps to 0, y is 768
        // - 300 = 468, and inside is false. A position exactly on the picture's edge still counts
        // as inside.
        const FramePoint point = windowToFrame(c.windowPosition, c.window, kVisible);
        EXPECT_NEAR(point.location.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(point.location.y, c.expected.y, 1e-3f);
        EXPECT_EQ(point.inside, c.inside);
    }
}

class RecordingTouches final : public TouchSink {
public:
    void touchBegan(int id, Vec2 p) override { record("began", id, p); }
    void touchMoved(int id, Vec2 p) override { record("moved", id, p); }
    void touchEnded(int id, Vec2 p) override { record("ended", id, p); }
    std::vector<std::string> calls;

private:
    // Coordinates are cut to whole numbers, so the router tests use whole-number points and can
    // compare exact text.
    void record(const char* what, int id, Vec2 p) {
        calls.push_back(std::string(what) + " " + std::to_string(id) + " " +
                        std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
    }
};

FramePoint on(float x, float y) {
    return {{x, y}, true};
}
FramePoint onBar(float x, float y) {
    return {{x, y}, false};
}

// The press decides for the whole gesture: later moves and the release stay silent even though
// they lie on the picture, because pointer 1 never became a touch.
TEST(TouchRouter, APressOnTheBarsIsDroppedWithItsMovesAndRelease) {
    RecordingTouches touches;
    TouchRouter router(touches);
    router.pointerDown(1, onBar(0, 100));
    router.pointerMoved(1, on(10, 100));
    router.pointerUp(1, on(10, 100));
    EXPECT_TRUE(touches.calls.empty());
    EXPECT_FALSE(router.isDown(1));
}

// Once pressed, a pointer keeps reporting from the bars, at the clamped location, so the sink gets
// an end for each begin. Pointer 1 shows up as touch 0 because the router hands out its own ids.
TEST(TouchRouter, APressThatSlidesOntoTheBarsStillEndsAtTheEdge) {
    RecordingTouches touches;
    TouchRouter router(touches);
    router.pointerMoved(1, on(5, 5)); // hovering, nothing pressed
    router.pointerDown(1, on(10, 20));
    router.pointerMoved(1, onBar(0, 30));
    router.pointerUp(1, onBar(0, 40));
    router.pointerUp(1, on(0, 40)); // a second release of the same press
    EXPECT_EQ(touches.calls, (std::vector<std::string>{"began 0 10,20", "moved 0 0,30", "ended 0 0,40"}));
}

// Pointer 7 takes id 0 and pointer 9 takes id 1. Releasing 7 frees id 0, which pointer 11 then
// gets, while 9 still holds 1.
TEST(TouchRouter, EachPressedPointerIsItsOwnTouchAndIdsAreReused) {
    RecordingTouches touches;
    TouchRouter router(touches);
    router.pointerDown(7, on(1, 1));
    router.pointerDown(7, on(2, 2)); // already down: not a new touch
    router.pointerDown(9, on(3, 3));
    router.pointerUp(7, on(4, 4));
    router.pointerDown(11, on(5, 5));
    EXPECT_EQ(touches.calls,
              (std::vector<std::string>{"began 0 1,1", "began 1 3,3", "ended 0 4,4", "began 0 5,5"}));
}

} // namespace
} // namespace shell
