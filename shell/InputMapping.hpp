#pragma once

#include "engine/base/Geometry.hpp"

#include <cstdint>
#include <map>

namespace shell {

// A pointer position mapped into the visible frame.
struct FramePoint {
    // Origin bottom-left, y up, clamped into the frame.
    engine::Vec2 location{};
    // Whether the pointer really was on the picture, not on a letterbox bar.
    bool inside = false;
};

// A window position (pixels from the top-left corner, y down) to the visible frame, through the same
// letterbox the renderer draws with.
[[nodiscard]] FramePoint windowToFrame(engine::Vec2 windowPosition, engine::Size windowSize,
                                       engine::Size visibleSize);

// Where engine touches go (the engine in the shell, a recorder in tests).
class TouchSink {
public:
    virtual ~TouchSink() = default;
    virtual void touchBegan(int id, engine::Vec2 location) = 0;
    virtual void touchMoved(int id, engine::Vec2 location) = 0;
    virtual void touchEnded(int id, engine::Vec2 location) = 0;
};

// Turns pointer presses (the mouse, each finger) into engine touches. A press that begins on a
// letterbox bar is dropped with its moves and release: the player pressed beside the game. A press
// that began on the picture keeps being delivered when it slides onto a bar, clamped to the frame's edge,
// so that whoever claimed the touch always sees it end.
class TouchRouter {
public:
    explicit TouchRouter(TouchSink& sink)
        : m_sink(sink) {}

    void pointerDown(std::int64_t pointer, const FramePoint& point);
    void pointerMoved(std::int64_t pointer, const FramePoint& point);
    void pointerUp(std::int64_t pointer, const FramePoint& point);
    [[nodiscard]] bool isDown(std::int64_t pointer) const { return m_touches.contains(pointer); }

private:
    TouchSink& m_sink;
    // Pointer -> engine touch id, while pressed.
    std::map<std::int64_t, int> m_touches;
};

} // namespace shell
