/*
 * Converts window positions to frame positions and tracks which engine touch each held pointer
 * owns. TouchRouter expects points that windowToFrame has already mapped, and a pointer has an
 * entry in m_touches from its accepted press until its release.
 */
#include "shell/InputMapping.hpp"

#include "engine/backends/sdl/Letterbox.hpp"

#include <algorithm>

namespace shell {

FramePoint windowToFrame(engine::Vec2 windowPosition, engine::Size windowSize, engine::Size visibleSize) {
    const auto box = engine::sdl::Letterbox::fit(windowSize, visibleSize);
    const engine::Vec2 point = box.toPoint(windowPosition);
    FramePoint out;
    // Tested before clamping, since a clamped point would pass every time; the frame's edges count
    // as inside.
    out.inside =
        point.x >= 0.0f && point.x <= visibleSize.width && point.y >= 0.0f && point.y <= visibleSize.height;
    out.location = {std::clamp(point.x, 0.0f, visibleSize.width),
                    std::clamp(point.y, 0.0f, visibleSize.height)};
    return out;
}

void TouchRouter::pointerDown(std::int64_t pointer, const FramePoint& point) {
    if (!point.inside || m_touches.contains(pointer)) {
        return;
    }
    // The smallest id not in use: the mouse is touch 0, as the first finger would be.
    int id = 0;
    // With touches 0 and 2 held, the next press gets 1.
    while (std::any_of(m_touches.begin(), m_touches.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    m_touches.emplace(pointer, id);
    m_sink.touchBegan(id, point.location);
}

void TouchRouter::pointerMoved(std::int64_t pointer, const FramePoint& point) {
    if (const auto it = m_touches.find(pointer); it != m_touches.end()) {
        m_sink.touchMoved(it->second, point.location);
    }
}

void TouchRouter::pointerUp(std::int64_t pointer, const FramePoint& point) {
    if (const auto it = m_touches.find(pointer); it != m_touches.end()) {
        const int id = it->second;
        // The id is copied first because erasing invalidates the iterator.
        m_touches.erase(it);
        m_sink.touchEnded(id, point.location);
    }
}

} // namespace shell
